import QtQuick
import Divoziz.Foundation

// A Match action: its icon and title in a black capsule ringed in gold, dimmed while disabled.
MouseArea {
    id: button
    property string title: ""
    property string icon: ""

    readonly property real dim: enabled ? 1 : 0.35

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 38
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "black"
        border.width: 1
        border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b,
                              button.dim)
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: 15
            weight: 1.3
            name: button.icon
            color: Qt.rgba(1, 1, 1, button.dim)
        }
        Text {
            objectName: "actionTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            color: Qt.rgba(1, 1, 1, button.dim)
            font.family: Theme.serif
            font.pixelSize: 14
            font.bold: true
        }
    }
}
