pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The player's hidden hand at a Classic table, one tile button each in hand order; while the
// player may discard, a tap throws that tile. Tiles slide aside as others come and go.
Row {
    id: hand
    // The hidden hand as the table maps give it.
    property var tiles: []
    property real tileSize: 80
    // Positions marked as just drawn, as the hint's pick, and ringed as the winning tile (-1:
    // none).
    property int drawnIndex: -1
    property int hintIndex: -1
    property int ringIndex: -1
    property bool interactive: false
    property real renderScale: 1

    signal discard(int code)

    spacing: 0.13 * tileSize

    TileListModel {
        id: concealed
    }
    onTilesChanged: concealed.sync(tiles)
    Component.onCompleted: concealed.sync(tiles)

    Repeater {
        model: concealed
        delegate: Item {
            id: slot
            required property int index
            required property int code
            required property string assetName
            required property string displayName
            objectName: "handTile:" + index
            width: hand.tileSize * 0.74
            height: hand.tileSize

            // Below the tile, whose own pointer area only follows the hover.
            MouseArea {
                objectName: "handTileButton"
                anchors.fill: parent
                enabled: hand.interactive
                cursorShape: Qt.PointingHandCursor
                onClicked: hand.discard(slot.code)
            }
            RectangularGlow {
                visible: slot.index === hand.ringIndex
                anchors.fill: tile
                glowRadius: 8
                spread: 0.2
                cornerRadius: 0.12 * hand.tileSize + glowRadius
                color: Theme.imperialGold
            }
            SoloTileView {
                id: tile
                assetName: slot.assetName
                displayName: slot.displayName
                role: "floater"
                drawn: slot.index === hand.drawnIndex
                hinted: slot.index === hand.hintIndex
                interactive: hand.interactive
                size: hand.tileSize
                renderScale: hand.renderScale
            }
            Rectangle {
                objectName: "winningRing"
                visible: slot.index === hand.ringIndex
                anchors.fill: tile
                radius: 0.12 * hand.tileSize
                color: "transparent"
                border.color: Theme.imperialGold
                border.width: 4
            }
        }
    }

    move: Transition {
        NumberAnimation { property: "x"; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 0.75 }
    }
    add: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 }
    }
}
