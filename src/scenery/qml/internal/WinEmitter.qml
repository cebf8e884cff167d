import QtQuick
import QtQuick.Particles

// A celebration: sparks, rising embers and glows from a 12-point circle for 0.35 s; the layer
// is removed after 3 s.
Item {
    id: layer

    required property ParticleSystem system
    // The particle buffers are sized by what the emission gives, not by the rate times the life.
    readonly property real emitSeconds: 0.35

    width: 12
    height: 12

    Emitter {
        id: sparks
        objectName: "winSpark"
        anchors.fill: parent
        system: layer.system
        group: "winSpark"
        shape: EllipseShape {}
        emitRate: 1500
        maximumEmitted: Math.ceil(layer.emitSeconds * emitRate)
        lifeSpan: 1100
        lifeSpanVariation: 400
        size: 19
        sizeVariation: 10
        endSize: 8
        velocity: AngleDirection { angleVariation: 360; magnitude: 430; magnitudeVariation: 190 }
        acceleration: PointDirection { y: 350 }
    }

    Emitter {
        id: embers
        objectName: "winEmber"
        anchors.fill: parent
        system: layer.system
        group: "winEmber"
        shape: EllipseShape {}
        emitRate: 600
        maximumEmitted: Math.ceil(layer.emitSeconds * emitRate)
        lifeSpan: 1500
        lifeSpanVariation: 500
        size: 10
        sizeVariation: 6
        velocity: AngleDirection { angleVariation: 360; magnitude: 150; magnitudeVariation: 70 }
        acceleration: PointDirection { y: -130 }
    }

    Emitter {
        id: glows
        objectName: "winGlow"
        anchors.fill: parent
        system: layer.system
        group: "winGlow"
        shape: EllipseShape {}
        emitRate: 130
        maximumEmitted: Math.ceil(layer.emitSeconds * emitRate)
        lifeSpan: 600
        lifeSpanVariation: 200
        size: 34
        sizeVariation: 12
        endSize: 82
        velocity: AngleDirection { angleVariation: 360; magnitude: 60; magnitudeVariation: 30 }
    }

    Timer {
        interval: 1000 * layer.emitSeconds
        running: true
        onTriggered: {
            sparks.enabled = false
            embers.enabled = false
            glows.enabled = false
        }
    }
    Timer {
        interval: 3000
        running: true
        onTriggered: layer.destroy()
    }
}
