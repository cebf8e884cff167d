import QtQuick
import Divoziz.Scenery

// The live ink or glass simulation laid on the plate in one pass over the window. What comes
// from the field (the stain, the water, the bend, a bloom's rim, the glass's light and glaze) is
// soft, and is drawn at half the window's size each way; the one full-size pass then reads the
// plate texel for pixel, so it stays sharp, lays the look on it and dims it. It draws while the
// field shows anything (`visible` follows); meanwhile the plate is drawn on its own.
Item {
    id: composed

    // The plate's picture (an Image), read by the pass; it need not be shown itself.
    required property Image plate
    property alias manager: terms.manager
    property alias environment: terms.environment
    property alias isDarkMode: terms.isDarkMode
    // The veil over the whole backdrop: black at this opacity.
    property real dimming: 0

    visible: terms.fieldShown
    enabled: false

    LiquidInkView {
        id: terms
        objectName: "ink"
        // Two pictures side by side, each half the window's width and height.
        width: 2 * Math.max(1, Math.round(composed.width / 2))
        height: Math.max(1, Math.round(composed.height / 2))
        viewTerms: true
        // Read by the pass below, never shown itself.
        opacity: 0
    }

    ShaderEffect {
        objectName: "inkCompose"
        anchors.fill: parent
        blending: false
        property var plateTexture: composed.plate
        property var viewTerms: terms
        property real dimming: composed.dimming
        property real dark: composed.isDarkMode ? 1 : 0
        readonly property real pixelRatio: Screen.devicePixelRatio
        property size termsTexel: Qt.size(0.5 / Math.max(1, terms.width * pixelRatio),
                                          0.5 / Math.max(1, terms.height * pixelRatio))
        // The picture is laid as the plate lays it: scaled to cover the view, centred.
        readonly property real coverX: composed.plate.paintedWidth > 0
                                       ? composed.width / composed.plate.paintedWidth : 1
        readonly property real coverY: composed.plate.paintedHeight > 0
                                       ? composed.height / composed.plate.paintedHeight : 1
        property vector4d plateRect: Qt.vector4d(coverX, coverY, (1 - coverX) / 2,
                                                 (1 - coverY) / 2)
        fragmentShader: terms.glassLook ? "qrc:/divoziz/shaders/glassCompose.frag.qsb"
                                        : "qrc:/divoziz/shaders/inkCompose.frag.qsb"
    }
}
