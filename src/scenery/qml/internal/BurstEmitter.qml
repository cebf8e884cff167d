import QtQuick
import QtQuick.Particles

// One match burst: sparks and glows thrown in every direction from a 5-point circle, emitting
// for 0.05 s; the layer is removed after 2 s, when its particles have faded.
Item {
    id: layer

    required property ParticleSystem system
    property int count: 40

    width: 5
    height: 5

    Emitter {
        id: sparks
        objectName: "burstSpark"
        anchors.fill: parent
        system: layer.system
        group: "burstSpark"
        shape: EllipseShape {}
        emitRate: 20 * Math.max(0, layer.count)
        // What 0.05 s of emission gives: the system sizes its particle buffers by this, not by
        // the rate times the life (20 times more), so the buffers stay small however many
        // bursts come and go.
        maximumEmitted: Math.ceil(0.05 * emitRate)
        enabled: layer.count > 0
        lifeSpan: 700
        lifeSpanVariation: 300
        size: 16
        sizeVariation: 8
        endSize: 7.6
        velocity: AngleDirection { angleVariation: 360; magnitude: 350; magnitudeVariation: 150 }
        acceleration: PointDirection { y: 500 }
    }

    Emitter {
        id: glows
        objectName: "burstGlow"
        anchors.fill: parent
        system: layer.system
        group: "burstGlow"
        shape: EllipseShape {}
        emitRate: 2 * Math.max(0, layer.count)
        maximumEmitted: Math.ceil(0.05 * emitRate)
        enabled: layer.count > 0
        lifeSpan: 400
        lifeSpanVariation: 100
        size: 20
        sizeVariation: 8
        endSize: 60
        velocity: AngleDirection { angleVariation: 360; magnitude: 50; magnitudeVariation: 20 }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            sparks.enabled = false
            glows.enabled = false
        }
    }
    Timer {
        interval: 2000
        running: true
        onTriggered: layer.destroy()
    }
}
