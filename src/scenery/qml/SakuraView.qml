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
        onAtmosphereChanged: clock.start = clock.now
    }

    FrameAnimation {
        id: clock
        property real now: 0
        property real start: 0
        running: weather.running && field.visible
        onTriggered: {
            now += frameTime
            if (now - start - field.elapsed >= 1 / 30)
                field.elapsed = now - start
        }
    }
}
