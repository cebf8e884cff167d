import QtQuick
import Divoziz.Foundation

// One seat's discards at the four-player table, eight a row; the last one rings while the other
// seats answer it: gold and strong when the player may use it, white and light otherwise.
Rectangle {
    id: river
    property var tiles: []
    property bool live: false
    property bool strong: false
    property real renderScale: 1

    readonly property real tileSize: 26
    readonly property real cellWidth: 0.74 * tileSize + 3
    readonly property int columns: Math.max(1, Math.floor((width - 12 + 3) / (cellWidth + 3)))

    width: 230
    height: Math.max(3 * tileSize + 14, grid.implicitHeight + 10)
    radius: 10
    color: Qt.rgba(0, 0, 0, 0.22)

    TileListModel {
        id: discards
    }
    onTilesChanged: discards.sync(tiles)
    Component.onCompleted: discards.sync(tiles)

    Grid {
        id: grid
        objectName: "riverGrid"
        x: 6
        y: 6
        columns: river.columns
        columnSpacing: 3
        rowSpacing: 3
        Repeater {
            model: discards
            delegate: TableRiverTile {
                // The tile's roles come in as the view's own face properties.
                required property int index
                required property var model
                assetName: model.assetName
                displayName: model.displayName
                size: river.tileSize
                cellWidth: river.cellWidth
                ringed: river.live && index === discards.count - 1
                ringColor: river.strong ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.75)
                strong: river.strong
                renderScale: river.renderScale
                z: ringed ? 1 : 0
            }
        }
        add: Transition {
            NumberAnimation { property: "scale"; from: 0.00001; to: 1; duration: 420; easing.type: Easing.OutBack; easing.overshoot: 0.9 }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 }
        }
    }
}
