import QtQuick
import Divoziz.Foundation

// A seat's name at the four-player table with its wind, a win mark and "thinking…": a column
// for the side seats, a row for the seat across.
Rectangle {
    id: tag
    property string name: ""
    property string label: ""
    property bool onTurn: false
    property bool thinking: false
    property bool winner: false
    property bool vertical: false

    width: content.width + 20
    height: content.height + 8
    radius: height / 2
    color: Qt.rgba(0, 0, 0, onTurn ? 0.65 : 0.4)
    border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.95)
    border.width: onTurn ? 1.5 : 0

    Grid {
        id: content
        anchors.centerIn: parent
        columns: tag.vertical ? 1 : 4
        rowSpacing: 1
        columnSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter
        Text {
            objectName: "seatName"
            text: tag.name.toUpperCase()
            color: tag.onTurn ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.85)
            font.family: Theme.serif
            font.pixelSize: 15
            font.weight: Font.Black
        }
        Text {
            objectName: "seatLabel"
            text: tag.label
            color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.85)
            font.family: Theme.serif
            font.pixelSize: 11
            font.bold: true
        }
        Text {
            objectName: "winMark"
            visible: tag.winner
            text: qsTranslate("classic-tables", "WIN 胡")
            color: Theme.systemRed
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.Black
        }
        Text {
            objectName: "thinkingMark"
            visible: tag.thinking
            text: qsTranslate("classic-tables", "thinking…")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
