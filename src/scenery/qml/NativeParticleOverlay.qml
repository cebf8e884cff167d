import QtQuick
import QtQuick.Particles
import Divoziz.Scenery
import "internal"

// The particle layer over the whole window: sparks for every match and fireworks for a win,
// asked for through a ParticleBridge. Every click passes through it.
Item {
    id: overlay

    property ParticleBridge bridge: null
    // Layers alive now (each request adds one; it removes itself when its particles are gone).
    readonly property int layerCount: layers.children.length

    enabled: false

    function emitBurst(count, x, y) {
        burstLayer.createObject(layers, { system: system, count: count, x: x - 2.5, y: y - 2.5 })
    }

    function celebrate(x, y) {
        winLayer.createObject(layers, { system: system, x: x - 6, y: y - 6 })
    }

    Connections {
        target: overlay.bridge
        function onEmitSubject(point, count) { overlay.emitBurst(count, point.x, point.y) }
        function onWinSubject(point) { overlay.celebrate(point.x, point.y) }
    }

    Component { id: burstLayer; BurstEmitter {} }
    Component { id: winLayer; WinEmitter {} }

    // Rests while no layer is alive (a layer goes once its particles have faded): a running
    // system asks for a frame at every tick, even with nothing to draw.
    ParticleSystem {
        id: system
        anchors.fill: parent
        paused: overlay.layerCount === 0
    }

    Item {
        id: layers
        anchors.fill: parent
    }

    // Particle looks. Spin is in degrees a second; opacity falls over a life as the table says.
    ImageParticle {
        system: system
        groups: ["burstSpark"]
        source: SceneryArt.particleUrl("spark")
        colorTable: SceneryArt.fadeUrl(1 - 1.2 * 0.7)
    }
    ImageParticle {
        system: system
        groups: ["burstGlow"]
        source: SceneryArt.particleUrl("glow")
        colorTable: SceneryArt.fadeUrl(0)
    }
    ImageParticle {
        system: system
        groups: ["winSpark"]
        source: SceneryArt.particleUrl("spark")
        colorTable: SceneryArt.fadeUrl(0)
        rotationVelocity: 344
        rotationVelocityVariation: 229
    }
    ImageParticle {
        system: system
        groups: ["winEmber"]
        source: SceneryArt.particleUrl("spark")
        colorTable: SceneryArt.fadeUrl(0)
        rotationVelocity: 745
        rotationVelocityVariation: 401
    }
    ImageParticle {
        system: system
        groups: ["winGlow"]
        source: SceneryArt.particleUrl("glow")
        colorTable: SceneryArt.fadeUrl(0)
    }
}
