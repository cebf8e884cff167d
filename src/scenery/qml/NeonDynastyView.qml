import QtQuick
import Divoziz.Scenery

// The neon overlay of the Neon Dynasty backdrop: a purple and blue wash lit by the iron
// texture, drifting beams of neon light and moving scan lines. Its shaders add their light to
// the backdrop beneath, so the overlay brightens and tints and never darkens.
Item {
    id: neon

    property size screenSize: Qt.size(width, height)
    // Seconds since the overlay was first shown.
    property real time: 0
    property bool running: true

    // Thirty ticks a second, as the weather moves: the light drifts slowly, and the window is
    // drawn no more often than it changes.
    Timer {
        property real last: 0
        interval: 1000 / 30
        repeat: true
        running: neon.running && neon.visible
        onRunningChanged: last = Date.now()
        onTriggered: {
            const now = Date.now()
            neon.time += Math.min(now - last, 100) / 1000
            last = now
        }
    }

    Image {
        id: iron
        visible: false
        source: SceneryArt.plateUrl("dynasty_iron_texture")
        sourceSize: Qt.size(512, 512)
    }

    // The glow is soft everywhere: it is shaded at half the resolution into a picture of its
    // own, a quarter of the work, and only when its light moves. The scan lines are drawn at
    // full resolution, and the glow's picture is added in the same pass: one pass over the
    // window for both.
    ShaderEffect {
        id: glow
        objectName: "neonGlow"
        width: Math.ceil(neon.width / 2)
        height: Math.ceil(neon.height / 2)
        property size size: neon.screenSize
        property real time: neon.time
        property var ironTexture: iron
        fragmentShader: "qrc:/divoziz/shaders/neonGlow.frag.qsb"
    }
    ShaderEffectSource {
        id: glowPicture
        width: glow.width
        height: glow.height
        visible: false
        sourceItem: glow
        hideSource: true
        smooth: true
    }

    ShaderEffect {
        objectName: "scanLine"
        anchors.fill: parent
        property size size: neon.screenSize
        property real time: neon.time
        property var glowTexture: glowPicture
        fragmentShader: "qrc:/divoziz/shaders/scanLine.frag.qsb"
    }
}
