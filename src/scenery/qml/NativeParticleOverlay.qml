import QtQuick
import Divoziz.Scenery

// The particle layer over the whole window: sparks for every match and fireworks for a win,
// asked for through a ParticleBridge. Every click passes through it.
//
// The particles are drawn by an item of our own rather than Qt Quick Particles: an
// ImageParticle that fades through a colour table (the only way it fades with age) crashes the
// software GL driver that virtual machines and machines without a GPU driver draw with.
Item {
    id: overlay

    property ParticleBridge bridge: null
    // Layers alive now (each request adds one; it removes itself when its particles are gone).
    readonly property int layerCount: emitter.layerCount

    enabled: false

    function emitBurst(count, x, y) { emitter.emitBurst(count, x, y) }
    function celebrate(x, y) { emitter.celebrate(x, y) }

    Connections {
        target: overlay.bridge
        function onEmitSubject(point, count) { overlay.emitBurst(count, point.x, point.y) }
        function onWinSubject(point) { overlay.celebrate(point.x, point.y) }
    }

    NativeEmitterView {
        id: emitter
        objectName: "emitter"
        anchors.fill: parent
    }
}
