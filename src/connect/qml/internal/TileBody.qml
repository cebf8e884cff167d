import QtQuick
import Divoziz.Connect

// A tile's body with its environment's shadows: the resting shadow, and the wider one of a
// hovered tile fading in over it. Drawn at the tile's place, beneath its face.
Item {
    id: body

    required property int environment
    property real w: 60
    property real h: 80
    property bool hovering: false
    // The cross-fade from the resting shadow to the hovered one, 0 to 1.
    property real hoverFade: hovering ? 1 : 0
    property bool ready: true
    readonly property real ratio: Screen.devicePixelRatio

    width: w
    height: h

    Image {
        objectName: "body"
        readonly property real margin: TileArt.bodyMargin(body.environment, false)
        x: -margin
        y: -margin
        width: body.w + 2 * margin
        height: body.h + 2 * margin
        source: body.ready ? TileArt.bodyUrl(body.environment, false, body.w, body.h, body.ratio) : ""
        opacity: 1 - body.hoverFade
    }
    // Only a tile that has been hovered makes the wider shadow at all.
    Loader {
        active: body.hoverFade > 0
        sourceComponent: Image {
            readonly property real margin: TileArt.bodyMargin(body.environment, true)
            x: -margin
            y: -margin
            width: body.w + 2 * margin
            height: body.h + 2 * margin
            source: body.ready ? TileArt.bodyUrl(body.environment, true, body.w, body.h, body.ratio)
                               : ""
            opacity: body.hoverFade
        }
    }
}
