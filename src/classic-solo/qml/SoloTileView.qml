import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.ClassicSolo

// One face-up Classic tile: the green slab, the ivory face tilted a little towards the pointer
// with the tint and border of its role, and the lift and glow of a tile just drawn (cyan) or
// named by the hint (yellow). It holds no game state; only the pointer's hover and tilt.
Item {
    id: view

    // The tile: its face picture and its name.
    property string assetName: ""
    property string displayName: ""
    // "meld", "pair", "floater" or "bonus".
    property string role: "floater"
    property bool drawn: false
    property bool hinted: false
    // Reacts to the pointer (hover lift and tilt).
    property bool interactive: false
    // The tile's height in points.
    property real size: 42
    // How much larger than its points the tile is drawn on screen (a scaled canvas), so that its
    // pictures are painted sharp at that size.
    property real renderScale: 1

    // View state: the pointer is over the tile, and the face's tilt towards it.
    property bool hover: false
    property real tiltX: 0
    property real tiltY: 0

    readonly property real tileWidth: SoloLook.tileWidth(size)
    readonly property bool hovered: hover && interactive
    readonly property real ratio: Screen.devicePixelRatio * renderScale
    readonly property real lift: hinted ? -12 : (drawn ? -6 : 0)

    implicitWidth: tileWidth
    implicitHeight: size
    width: tileWidth
    height: size
    opacity: role === "bonus" ? 0.85 : 1
    scale: hovered ? 1.04 : 1
    z: hover ? 100 : 0

    // The pointer over the tile at (x, y) in its own points; ignored unless interactive.
    function pointerMoved(x, y) {
        if (!interactive)
            return
        hover = true
        tiltX = x - tileWidth / 2
        tiltY = y - size / 2
    }
    function pointerLeft() {
        hover = false
        tiltX = 0
        tiltY = 0
    }
    onInteractiveChanged: if (!interactive) pointerLeft()

    Behavior on scale { SpringNumber { response: 0.25; dampingFraction: 0.6 } }
    Behavior on tiltX { SpringNumber { response: view.hover ? 0.15 : 0.3; dampingFraction: 0.6 } }
    Behavior on tiltY { SpringNumber { response: view.hover ? 0.15 : 0.3; dampingFraction: 0.6 } }

    Item {
        id: body
        width: view.tileWidth
        height: view.size
        transform: Translate {
            y: view.lift
            Behavior on y { SpringNumber { response: 0.25; dampingFraction: 1.0 } }
        }

        // The glow of a drawn or hinted tile.
        Image {
            objectName: "tileGlow"
            readonly property real margin: SoloTileArt.glowMargin
            visible: source != ""
            x: -margin
            y: -margin
            width: view.tileWidth + 2 * margin
            height: view.size + 2 * margin
            source: SoloTileArt.glowUrl(view.drawn, view.hinted, view.tileWidth, view.size, view.ratio)
        }
        // The slab with its shadow; it does not turn with the face.
        Image {
            readonly property real margin: SoloTileArt.slabMargin(view.hovered)
            x: -margin
            y: -margin
            width: view.tileWidth + 2 * margin
            height: view.size + 2 * margin
            source: SoloTileArt.slabUrl(view.hovered, view.tileWidth, view.size, view.ratio)
        }
        // The face: ivory body, tint, edges, picture and border in one picture.
        Image {
            objectName: "tileFace"
            width: view.tileWidth
            height: view.size
            smooth: true
            source: view.assetName === "" ? "" : SoloTileArt.faceUrl(view.assetName, view.role, view.drawn, view.hinted,
                                        view.tileWidth, view.size, view.ratio)
            transform: [
                Rotation {
                    origin.x: view.tileWidth / 2
                    origin.y: view.size / 2
                    axis { x: 1; y: 0; z: 0 }
                    angle: -0.125 * view.tiltY
                },
                Rotation {
                    origin.x: view.tileWidth / 2
                    origin.y: view.size / 2
                    axis { x: 0; y: 1; z: 0 }
                    angle: 0.125 * view.tiltX
                }
            ]
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onPositionChanged: mouse => view.pointerMoved(mouse.x, mouse.y)
        onExited: view.pointerLeft()
    }

    ToolTip.visible: pointer.containsMouse && view.displayName !== ""
    ToolTip.delay: 600
    ToolTip.text: view.displayName
                  + (view.drawn ? qsTranslate("classic-solo", " — just drawn") : "")
                  + (view.role === "bonus" ? qsTranslate("classic-solo", " — bonus, discard it") : "")
}
