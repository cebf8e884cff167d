pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.ClassicSolo

// One declared or claimed set of a seat: its tiles in their stored order on a faint plate; a
// concealed kong face down when those are hidden.
Rectangle {
    id: meldView
    // { tiles, isPung, isKong, hidden, claimed }
    property var meld: ({ tiles: [] })
    property real tileSize: 42
    property bool hideConcealed: false
    property real renderScale: 1

    readonly property bool faceDown: hideConcealed && !!meld.hidden

    width: row.implicitWidth + 6
    height: row.implicitHeight + 6
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.1)

    Row {
        id: row
        x: 3
        y: 3
        spacing: 1
        Repeater {
            model: meldView.meld.tiles || []
            delegate: Item {
                id: slot
                required property var modelData
                width: meldView.tileSize * 0.74
                height: meldView.tileSize
                SoloTileBack {
                    visible: meldView.faceDown
                    w: slot.width
                    h: slot.height
                    style: "jade"
                    renderScale: meldView.renderScale
                }
                SoloTileView {
                    visible: !meldView.faceDown
                    assetName: visible ? slot.modelData.assetName : ""
                    displayName: slot.modelData.displayName
                    size: meldView.tileSize
                    renderScale: meldView.renderScale
                }
            }
        }
    }
}
