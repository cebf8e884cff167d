import QtQuick
import Divoziz.Foundation
import "internal"

// The label and click area of every Undo and Hint button of the play screen: the symbol over the
// title and its Orb cost, "Undo (1)", dimmed and deaf while the action is not open.
Item {
    id: chip
    property string icon: ""
    // Already in the chosen language.
    property string title: ""
    property real cost: 1
    signal clicked()

    implicitWidth: Math.max(64, column.implicitWidth + 16)
    implicitHeight: column.implicitHeight + 16

    readonly property color foreground: enabled ? "white" : Qt.rgba(1, 1, 1, 0.35)

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(1, 1, 1, area.pressed ? 0.22 : 0.14)
    }
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 3
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18
            height: 18
            name: chip.icon
            color: chip.foreground
        }
        Text {
            objectName: "chipText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.format(qsTranslate("bump", "%@ (%lld)"), [chip.title, chip.cost])
            textFormat: Text.PlainText
            color: chip.foreground
            font.family: Theme.serif
            font.pixelSize: 11
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
