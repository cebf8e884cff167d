import QtQuick
import Divoziz.Scenery

// The weather over a backdrop: petals, snow or rain falling, redrawn at most 30 times a second;
// nothing with the atmosphere none. It takes no pointer input.
Item {
    id: weather

    // 0 petals, 1 snow, 2 rain, 3 none
    property int atmosphere: 0
    property bool running: true
    readonly property int particleCount: field.particleCount

    enabled: false

    SakuraField {
        id: field
        objectName: "field"
        anchors.fill: parent
        atmosphere: weather.atmosphere
        visible: atmosphere !== 3
        onAtmosphereChanged: elapsed = 0
    }

    // Thirty ticks a second, each moving the weather on by the time that passed while it ran.
    // A timer rather than a frame animation: between two ticks nothing asks for a frame, so
    // the window draws no more often than the weather moves.
    Timer {
        id: clock
        property real last: 0
        interval: 1000 / 30
        repeat: true
        running: weather.running && field.visible
        onRunningChanged: last = Date.now()
        onTriggered: {
            const now = Date.now()
            // A stall (a busy machine, a suspended window) moves the weather on by one tick.
            field.elapsed += Math.min(now - last, 100) / 1000
            last = now
        }
    }
}
