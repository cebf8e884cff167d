import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Match

// The header capsule: the title, the stored level (its description as a tooltip), the tiles left
// on the pile, the triples cleared of all, and the moves.
Rectangle {
    id: header
    objectName: "matchHeader"
    required property TripleMatchModel game

    width: row.implicitWidth + 36
    height: row.implicitHeight + 16
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.5)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 22
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("match", "TRIPLE MATCH")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.pixelSize: 20
            font.weight: Font.Black
        }
        Text {
            id: level
            objectName: "headerLevel"
            anchors.verticalCenter: parent.verticalCenter
            text: TripleMatchLevels.title
            color: Qt.rgba(1, 1, 1, 0.75)
            font.family: Theme.serif
            font.pixelSize: 15
            font.bold: true
            HoverHandler {
                id: levelHover
            }
            ToolTip.visible: levelHover.hovered
            ToolTip.delay: 500
            ToolTip.text: TripleMatchLevels.subtitle
        }
        Counter {
            objectName: "headerTilesLeft"
            text: L10n.format(qsTranslate("match", "Tiles left %lld"), [header.game.tilesLeft])
            color: "white"
        }
        Counter {
            objectName: "headerTriples"
            text: L10n.format(qsTranslate("match", "Triples %lld/%lld"),
                              [header.game.cleared, header.game.triples])
            color: Qt.rgba(1, 1, 1, 0.8)
        }
        Counter {
            objectName: "headerMoves"
            text: L10n.format(qsTranslate("match", "Moves %lld"), [header.game.moves])
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    component Counter: Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.monospace
        font.pixelSize: 15
        font.bold: true
    }
}
