import QtQuick
import Divoziz.Foundation

// A capsule with an Orb price on it, as on the lost hand's "Extend +8": its symbol and title in
// white and the price in a dark pill. Disabled, it is drawn faded and takes no clicks.
Item {
    id: button
    property string icon: ""
    property string title: ""
    property int cost: 0
    property color tint: Theme.systemGreen
    property bool live: true

    signal clicked()

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 18
    opacity: live ? 1 : 0.55

    Rectangle {
        objectName: "orbButtonCapsule"
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(button.tint.r, button.tint.g, button.tint.b, button.live ? 0.9 : 0.35)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: button.icon
            color: "white"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 15
            font.bold: true
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: pill.implicitWidth + 14
            height: pill.implicitHeight + 4
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.35)
            Row {
                id: pill
                anchors.centerIn: parent
                spacing: 3
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(button.cost)
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.Black
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🔵"
                    font.pixelSize: 11
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.live
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
