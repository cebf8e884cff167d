import QtQuick
import Divoziz.Foundation
import Divoziz.Connect
import "internal/TileLook.js" as Look

// The face of one tile: background, bevel and face drawn as one picture at the tile's size and
// pixel ratio, then the state overlays (selected, the bot's focus, hint, covered, hovered).
Item {
    id: face

    required property int environment
    property string val: ""
    property string tileId: ""
    property bool isSelected: false
    property bool isEmpty: false
    property bool isHinted: false
    property bool isCovered: false
    property bool isHovering: false
    property bool isBotFocus: false
    property real fontSize: 0
    property string fontName: "YuWeiLiShuFT"
    property string backgroundName: "tile_bg_01"
    property real flashOpacity: 1.0
    // Set by the tile once its size is final; no picture is painted before.
    property bool ready: true
    // The board's batch draws the face picture and the covered darkening; the overlays above
    // them are still drawn here.
    property bool drawnByLayer: false
    readonly property string textureAssetName: "dynasty_iron_texture"
    readonly property real ratio: Screen.devicePixelRatio

    readonly property real w: Look.saneWidth(width)
    readonly property real h: Look.saneHeight(height)
    readonly property real radius: Look.cornerRadius(width)
    readonly property bool neon: environment === Look.neonDynasty

    opacity: isEmpty ? 0 : 1

    Image {
        objectName: "facePicture"
        anchors.fill: parent
        visible: !face.drawnByLayer
        smooth: true
        cache: true
        source: !face.ready ? "" : TileArt.tileUrl(face.environment, face.backgroundName, face.fontName, face.fontSize, face.val,
                                face.w, face.h, face.ratio)
    }

    // The selection, the bot's focus and the hint exist only while one of them shows: a board
    // holds hundreds of tiles, and most never carry any.
    Loader {
        anchors.fill: parent
        active: face.isSelected || face.isBotFocus || face.isHinted
        sourceComponent: Item {
            // Selected: an outline over a light fill of the selection colour.
            Rectangle {
                objectName: "selectionOverlay"
                anchors.fill: parent
                visible: face.isSelected
                radius: face.radius
                color: Qt.alpha(face.neon ? Look.cyan : Theme.lacquerRed, 0.2)
                border.color: face.neon ? Look.cyan : Theme.lacquerRed
                border.width: Look.selectionWidth(face.w)
            }

            // The bot's next pick: a glowing gold outline over a gold fill.
            Image {
                objectName: "botFocusOverlay"
                readonly property real margin: TileArt.glowMargin("focus", face.w)
                visible: face.isBotFocus
                x: -margin
                y: -margin
                width: face.w + 2 * margin
                height: face.h + 2 * margin
                source: visible && face.ready ? TileArt.glowUrl("focus", face.environment, face.w, face.h, face.ratio) : ""
            }

            // The hint: a wide glowing outline pulsing between full and 0.3 opacity while shown.
            Image {
                id: hintOverlay
                objectName: "hintOverlay"
                readonly property real margin: TileArt.glowMargin("hint", face.w)
                visible: face.isHinted
                x: -margin
                y: -margin
                width: face.w + 2 * margin
                height: face.h + 2 * margin
                opacity: face.flashOpacity
                source: visible && face.ready ? TileArt.glowUrl("hint", face.environment, face.w, face.h, face.ratio) : ""

                SequentialAnimation on opacity {
                    running: face.isHinted && face.visible
                    loops: Animation.Infinite
                    alwaysRunToEnd: false
                    NumberAnimation { from: 1.0; to: 0.3; duration: 600; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 0.3; to: 1.0; duration: 600; easing.type: Easing.InOutQuad }
                    onRunningChanged: if (!running) hintOverlay.opacity = Qt.binding(() => face.flashOpacity)
                }
            }
        }
    }

    // Covered: darkened.
    Rectangle {
        objectName: "coveredOverlay"
        anchors.fill: parent
        visible: face.isCovered && !face.drawnByLayer
        radius: face.radius
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    // Hovered: a white outline on top.
    Rectangle {
        objectName: "hoverOverlay"
        anchors.fill: parent
        visible: face.isHovering
        radius: face.radius
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.6)
        border.width: 2
    }
}
