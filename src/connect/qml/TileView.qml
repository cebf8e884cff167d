import QtQuick
import Divoziz.Foundation
import Divoziz.Connect
import "internal"
import "internal/TileLook.js" as Look

// One tile on the board: the body with its environment's shadows, the face tilted a little
// towards the pointer, the press bounce on a click and the hand cursor on hover. A click on a
// live, uncovered tile is handed on at once through `tapped`.
Item {
    id: tileView

    required property int environment
    property string tileId: ""
    property string val: ""
    property bool isSelected: false
    property bool isEmpty: false
    property bool isHinted: false
    property bool isCovered: false
    property bool isBotFocus: false
    property real depth: 0
    property real fontSize: 0
    property string fontName: "YuWeiLiShuFT"
    property string backgroundName: "tile_bg_01"
    // Whether the tile draws its own body; the board draws bodies itself (see TileBody).
    property bool drawsBody: true
    // Set by a board whose layers draw this tile's body and face picture while it rests: the
    // tile view then draws only its overlays.
    property bool drawnByLayer: false
    // Off where the board takes the pointer for its tiles and hands it on (handleHover,
    // handleTap).
    property bool handlesPointer: true
    // The body's place and size as the press and hover move the face.
    readonly property real contentX: content.x
    readonly property real contentY: content.y
    readonly property real contentScale: content.scale

    signal tapped()
    // The pointer came over the tile, or left it.
    signal hoverStarted()
    signal hoverEnded()

    // View state.
    property bool isTapped: false
    property bool isHovering: false
    property real hoverX: 0
    property real hoverY: 0

    readonly property bool interactive: !isEmpty && !isCovered
    // The hover shadow's cross-fade, 0 at rest and 1 while hovered.
    property real hoverFade: isHovering ? 1 : 0
    Behavior on hoverFade { NumberAnimation { duration: 200 } }
    // Not hovered, not pressed, every spring and fade settled: drawn as it would be by a batch.
    readonly property bool atRest: !isHovering && !isTapped && hoverX === 0 && hoverY === 0
                                   && hoverFade === 0 && content.x === 0 && content.y === 0
                                   && content.scale === 1
    // Pictures load once the tile has its final size, not for every size it passes through.
    property bool ready: false
    Component.onCompleted: ready = true
    readonly property real w: Look.saneWidth(width)
    readonly property real h: Look.saneHeight(height)
    readonly property real ratio: Screen.devicePixelRatio

    Behavior on hoverX { SpringNumber { response: 0.15; dampingFraction: 0.6 } }
    Behavior on hoverY { SpringNumber { response: 0.15; dampingFraction: 0.6 } }

    function handleTap() {
        if (!interactive)
            return
        isTapped = true
        releaseTimer.restart()
        tapped()
    }

    function handleHover(active, px, py) {
        if (!interactive)
            return
        if (active) {
            if (!isHovering) {
                isHovering = true
                hoverStarted()
            }
            hoverX = px - w / 2
            hoverY = py - h / 2
        } else if (isHovering) {
            isHovering = false
            hoverX = 0
            hoverY = 0
            hoverEnded()
        }
    }

    Timer {
        id: releaseTimer
        interval: 100
        onTriggered: tileView.isTapped = false
    }

    Item {
        id: content
        width: tileView.w
        height: tileView.h
        x: tileView.isTapped ? 2 : 0
        y: tileView.isTapped ? 2 : 0
        scale: tileView.isHovering ? 1.03 : 1
        Behavior on x { SpringNumber { response: 0.1; dampingFraction: 0.8 } }
        Behavior on y { SpringNumber { response: 0.1; dampingFraction: 0.8 } }
        Behavior on scale { SpringNumber { response: 0.25; dampingFraction: 0.6 } }

        // The body, unless the board draws all bodies of a layer together beneath its faces.
        Loader {
            active: tileView.drawsBody
            sourceComponent: TileBody {
                environment: tileView.environment
                w: tileView.w
                h: tileView.h
                hovering: tileView.isHovering
                hoverFade: tileView.hoverFade
                ready: tileView.ready
            }
        }

        // A resting tile of a batched board is drawn by the batch; its face view exists only
        // for what the batch does not draw (the selection, the bot's focus, the hint), so a
        // board of hundreds of tiles keeps only a few.
        Loader {
            anchors.fill: parent
            active: !tileView.drawnByLayer || tileView.isSelected || tileView.isBotFocus
                    || tileView.isHinted
            sourceComponent: TileFaceView {
                objectName: "face"
                environment: tileView.environment
                val: tileView.val
                tileId: tileView.tileId
                isSelected: tileView.isSelected
                isEmpty: tileView.isEmpty
                isHinted: tileView.isHinted
                isCovered: tileView.isCovered
                isHovering: tileView.isHovering
                isBotFocus: tileView.isBotFocus
                fontSize: tileView.fontSize
                fontName: tileView.fontName
                backgroundName: tileView.backgroundName
                ready: tileView.ready
                drawnByLayer: tileView.drawnByLayer
                transform: [
                    Rotation {
                        origin.x: tileView.w / 2
                        origin.y: tileView.h / 2
                        axis { x: 1; y: 0; z: 0 }
                        angle: -tileView.hoverY / 8
                    },
                    Rotation {
                        origin.x: tileView.w / 2
                        origin.y: tileView.h / 2
                        axis { x: 0; y: 1; z: 0 }
                        angle: tileView.hoverX / 8
                    }
                ]
            }
        }
    }

    TileHitArea {
        objectName: "hitArea"
        interactive: tileView.interactive
        enabled: tileView.handlesPointer
        onTileTapped: tileView.handleTap()
        onTileHovered: (active, px, py) => tileView.handleHover(active, px, py)
    }
}
