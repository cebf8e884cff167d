pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// Taking a discard as a run: "Run" and the run's three tiles on a blue capsule.
TableCapsule {
    id: chip
    // The tiles shown, in order.
    property var tiles: []
    property real renderScale: 1

    fill: Theme.systemBlue
    horizontalPadding: 12

    Row {
        spacing: 2
        Text {
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 4
            text: qsTranslate("classic-tables", "Run")
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 14
            font.weight: Font.Black
        }
        Repeater {
            model: chip.tiles
            delegate: SoloTileView {
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                assetName: modelData.assetName
                displayName: modelData.displayName
                size: 30
                renderScale: chip.renderScale
            }
        }
    }
}
