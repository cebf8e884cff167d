import QtQuick
import Divoziz.Foundation

// What a Tile Freeze lays over a board: an icy veil and frame with a snowflake. The veil takes
// every click itself, so nothing reaches the frozen board.
Item {
    id: frozen

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 1, 1, 0.15)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 12
        color: "transparent"
        border.color: Qt.rgba(0, 1, 1, 0.6)
        border.width: 4
    }
    Column {
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            name: "snowflake"
            color: Qt.rgba(0, 1, 1, 0.8)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("duel", "FROZEN")
            color: "cyan"
            font.family: Theme.serif
            font.pixelSize: 14
            font.weight: Font.Black
        }
    }
    PointerShield {
        objectName: "frozenVeil"
        anchors.fill: parent
    }
}
