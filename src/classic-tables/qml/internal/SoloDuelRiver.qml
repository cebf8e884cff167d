import QtQuick
import Divoziz.Foundation

// One seat's discards at the two-player table, in the order thrown, under a caption. The last
// tile is marked while it is live: gold with "TAKE?" when the player may take it, white when the
// opponent is deciding about it.
Rectangle {
    id: river
    property var tiles: []
    property string caption: ""
    // "take", "live" or "" (no mark).
    property string mark: ""
    property real renderScale: 1

    readonly property real tileHeight: 36
    readonly property real cellWidth: 0.74 * tileHeight + 3
    readonly property int columns: Math.max(1, Math.floor((width + 3) / (cellWidth + 3)))

    height: Math.max(tileHeight * 2 + 22, 14 + grid.implicitHeight)
    // In a dark room the river is a deeper well in the lifted band.
    property bool darkRoom: false
    radius: 10
    color: Qt.rgba(0, 0, 0, darkRoom ? 0.5 : 0.3)
    border.color: Qt.rgba(1, 1, 1, 0.1)
    border.width: 1

    TileListModel {
        id: discards
    }
    onTilesChanged: discards.sync(tiles)
    Component.onCompleted: discards.sync(tiles)

    Grid {
        id: grid
        objectName: "riverGrid"
        y: 14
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
                size: river.tileHeight
                cellWidth: river.cellWidth
                ringed: river.mark !== "" && index === discards.count - 1
                ringColor: river.mark === "take" ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.7)
                badge: river.mark === "take" ? qsTranslate("classic-tables", "TAKE?") : ""
                renderScale: river.renderScale
                z: ringed ? 1 : 0
            }
        }
        add: Transition {
            NumberAnimation { property: "scale"; from: 0.00001; to: 1; duration: 420; easing.type: Easing.OutBack; easing.overshoot: 0.9 }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 }
        }
    }

    Text {
        objectName: "riverCaption"
        x: 8
        y: 4
        text: river.caption.toUpperCase()
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.55)
        font.family: Theme.serif
        font.pixelSize: 10
        font.weight: Font.Black
    }
}
