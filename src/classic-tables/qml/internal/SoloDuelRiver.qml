pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// One seat's discards at the two-player table, in the order thrown, under a caption. The last
// tile is marked while it is live: gold with "TAKE?" when the player may take it, white when the
// opponent is deciding about it.
TableRiver {
    id: river
    property string caption: ""
    // "take", "live" or "" (no mark).
    property string mark: ""
    // In a dark room the river is a deeper well in the lifted band.
    property bool darkRoom: false

    tileSize: 36
    topInset: 14
    lastRinged: mark !== ""
    ringColor: mark === "take" ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.7)
    badge: mark === "take" ? qsTranslate("classic-tables", "TAKE?") : ""

    height: Math.max(tileSize * 2 + 22, 14 + gridHeight)
    color: Qt.rgba(0, 0, 0, darkRoom ? 0.5 : 0.3)
    border.color: Qt.rgba(1, 1, 1, 0.1)
    border.width: 1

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
