pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// What a Fog of War lays over a board: a dim veil, three faint clouds drifting with the phase and
// the bobbing caption. It takes no pointer input, so a fogged player still plays blind.
Item {
    id: fog
    // π × seconds on the wall clock: two boards fogged at once drift in step.
    property real phase: 0

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    // Each cloud is blurred once, in a picture of its own, and only moved afterwards.
    Repeater {
        model: 3
        delegate: SymbolIcon {
            required property int index
            objectName: "fogCloud"
            width: 60 + 20 * index
            height: width
            name: "cloud.fog.fill"
            color: Qt.rgba(1, 1, 1, 0.12 - 0.02 * index)
            x: 0.3 * fog.width * Math.sin(2 * index + fog.phase) - 0.15 * fog.width
            y: 0.2 * fog.height * Math.cos(1.5 * index + 0.8 * fog.phase) - 0.1 * fog.height
            layer.enabled: true
            layer.effect: FastBlur { radius: 12 }
        }
    }
    Text {
        id: caption
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4 * Math.sin(1.2 * fog.phase)
        text: qsTranslate("duel", "FOG OF WAR")
        color: Qt.rgba(1, 1, 1, 0.5)
        font.family: Theme.serif
        font.pixelSize: 18
        font.weight: Font.Black
        layer.enabled: true
        layer.effect: FastBlur { radius: 2 }
    }
}
