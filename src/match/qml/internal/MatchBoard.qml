pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo
import Divoziz.Match

// The layered pile, 8.6 tile widths by 5.6 rows, anchored at its top left. Tiles are drawn in
// the pile's order (layer, then row, then column), so upper layers lie over lower ones; each sits
// up and to the left by its layer. A covered tile is dimmed and takes no clicks. A tile taken
// from the pile shrinks away and fades; one that comes back on undo grows back.
Item {
    id: board
    objectName: "matchBoard"
    required property TripleMatchModel game
    required property var measures

    readonly property real faceSize: measures.faceSize
    readonly property real faceWidth: measures.faceAspect * measures.faceSize

    // Where the face of a pile tile stands in the board, its layer's shift included.
    function faceX(x, z) {
        return x * measures.tileWidth + (measures.tileWidth - faceWidth) / 2 + measures.layerShiftX * z
    }
    function faceY(y, z) {
        return y * measures.rowHeight + measures.layerShiftY * z
    }

    width: measures.boardWidth
    height: measures.boardHeight

    Repeater {
        model: board.game.pile
        delegate: MouseArea {
            id: tile
            objectName: "pileTile:" + tileId
            required property int tileId
            required property string assetName
            required property string displayName
            required property real tileX
            required property real tileY
            required property int tileZ
            required property bool onPile
            required property bool free
            required property bool hinted
            // Grows in when dealt, shrinks away when taken.
            property bool shown: false

            x: board.faceX(tileX, tileZ)
            y: board.faceY(tileY, tileZ)
            width: board.faceWidth
            height: board.faceSize
            enabled: onPile && free && board.game.status === "playing"
            visible: opacity > 0.001
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            scale: shown && onPile ? 1 : 0.00001
            opacity: shown && onPile ? 1 : 0
            Behavior on scale { Spring {} }
            Behavior on opacity { Spring {} }
            Component.onCompleted: shown = true
            onClicked: board.game.tapTile(tileId)

            SoloTileView {
                assetName: tile.assetName
                displayName: tile.displayName
                role: "floater"
                drawn: false
                hinted: tile.hinted
                interactive: tile.free
                size: board.faceSize
            }
            Rectangle {
                objectName: "coveredShade"
                visible: !tile.free
                width: board.faceWidth
                height: board.faceSize
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.38)
            }
        }
    }

    // The spring every tile moves with.
    component Spring: SpringNumber {
        response: board.game.springResponse
        dampingFraction: board.game.springDamping
    }
}
