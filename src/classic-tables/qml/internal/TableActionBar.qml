import QtQuick
import Divoziz.Foundation

// The move buttons of a Classic table in their order, 12 apart: titled buttons and run chips.
// Each hands its move's kind and tiles back; the table decides. The bar fades in anew whenever
// the hand's phase changes.
Row {
    id: bar
    // [{ name, kind, tiles, text, color, emphasised }] with `run` (the tiles shown) for a run
    // chip.
    property var actions: []
    // Changes with the hand's phase.
    property string phaseKey: ""
    property real renderScale: 1

    signal chosen(string kind, var tiles)

    spacing: 12

    onPhaseKeyChanged: fade.restart()
    NumberAnimation {
        id: fade
        target: bar
        property: "opacity"
        from: 0.35
        to: 1
        duration: 200
        easing.type: Easing.OutQuad
    }

    Repeater {
        model: bar.actions
        delegate: Loader {
            id: slot
            required property var modelData
            objectName: "action:" + modelData.name
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            sourceComponent: modelData.run !== undefined ? runChip : titled
            readonly property bool emphasised: modelData.emphasised

            Component {
                id: titled
                TableActionButton {
                    text: slot.modelData.text
                    fill: slot.modelData.color
                    emphasised: slot.modelData.emphasised
                    onClicked: bar.chosen(slot.modelData.kind, slot.modelData.tiles)
                }
            }
            Component {
                id: runChip
                TableRunChip {
                    tiles: slot.modelData.run
                    emphasised: slot.modelData.emphasised
                    renderScale: bar.renderScale
                    onClicked: bar.chosen(slot.modelData.kind, slot.modelData.tiles)
                }
            }
        }
    }
}
