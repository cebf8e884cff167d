import QtQuick
import Divoziz.Foundation

// One seat's discards at a Classic table, in the order thrown, in rows as wide as the river lets
// them; a tile thrown grows in. The last tile wears the ring in its colour while `lastRinged`.
Rectangle {
    id: river
    property var tiles: []
    property real tileSize: 36
    // The grid's place in the river: its margin at the left and right, and its top.
    property real sideInset: 0
    property real topInset: 0
    property bool lastRinged: false
    property color ringColor: Theme.imperialGold
    property bool strong: true
    property string badge: ""
    property real renderScale: 1

    readonly property real cellWidth: 0.74 * tileSize + 3
    readonly property int columns: Math.max(1, Math.floor((width - 2 * sideInset + 3) / (cellWidth + 3)))
    readonly property real gridHeight: grid.implicitHeight

    radius: 10

    TileListModel {
        id: discards
    }
    onTilesChanged: discards.sync(tiles)
    Component.onCompleted: discards.sync(tiles)

    Grid {
        id: grid
        objectName: "riverGrid"
        x: river.sideInset
        y: river.topInset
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
                ringed: river.lastRinged && index === discards.count - 1
                ringColor: river.ringColor
                strong: river.strong
                badge: river.badge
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
