import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.ClassicSolo

// A bot's hidden tile at the four-player table: face down while the hand runs, face up after it,
// the winning tile ringed; at the side seats it lies a quarter turn.
Item {
    id: slot
    property var tile: ({})
    property real size: 36
    property bool revealed: false
    property bool ringed: false
    property bool sideways: false
    property real renderScale: 1

    readonly property real tileWidth: 0.74 * size

    width: sideways ? size : tileWidth
    height: sideways ? tileWidth : size

    Item {
        anchors.centerIn: parent
        width: slot.tileWidth
        height: slot.size
        rotation: slot.sideways ? 90 : 0
        SoloTileBack {
            visible: !slot.revealed
            w: slot.tileWidth
            h: slot.size
            style: "jade"
            renderScale: slot.renderScale
        }
        RectangularGlow {
            visible: slot.revealed && slot.ringed
            anchors.fill: face
            glowRadius: 6
            spread: 0.2
            cornerRadius: 0.12 * slot.size + glowRadius
            color: Theme.imperialGold
        }
        SoloTileView {
            id: face
            visible: slot.revealed
            assetName: visible && slot.tile.assetName ? slot.tile.assetName : ""
            displayName: slot.tile.displayName || ""
            size: slot.size
            renderScale: slot.renderScale
        }
        Rectangle {
            objectName: "winningRing"
            visible: slot.revealed && slot.ringed
            anchors.fill: face
            radius: 0.12 * slot.size
            color: "transparent"
            border.color: Theme.imperialGold
            border.width: 3
        }
    }
}
