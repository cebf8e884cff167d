pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// One seat's discards at the four-player table, eight a row; the last one rings while the other
// seats answer it: gold and strong when the player may use it, white and light otherwise.
TableRiver {
    property bool live: false

    tileSize: 26
    sideInset: 6
    topInset: 6
    lastRinged: live
    ringColor: strong ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.75)
    strong: false

    width: 230
    height: Math.max(3 * tileSize + 14, gridHeight + 10)
    color: Qt.rgba(0, 0, 0, 0.22)
}
