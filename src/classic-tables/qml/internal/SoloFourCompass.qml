pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The middle of the four-player table: each seat's wind where it sits, the seat to move lit, and
// what is left of the live wall as a count and a bar that turns red at 8.
Column {
    id: compass
    required property var game
    // Seat winds by seat, empty before a deal.
    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property int live: hasMatch ? Math.max(0, table.live) : 0
    readonly property int capacity: hasMatch ? Math.max(1, table.wallBudget) : 1
    readonly property bool low: live <= 8
    readonly property var windChars: ["東", "南", "西", "北"]

    spacing: 6

    component WindBadge: Rectangle {
        required property int seat
        readonly property bool lit: compass.game.isInProgress && compass.table.turn === seat
        objectName: "windBadge:" + seat
        width: 28
        height: 28
        radius: 8
        color: lit ? Theme.imperialGold : Qt.rgba(0, 0, 0, 0.45)
        Text {
            anchors.centerIn: parent
            text: compass.hasMatch ? compass.windChars[(seat - compass.table.dealer + 4) % 4] : ""
            color: parent.lit ? "black" : Qt.rgba(1, 1, 1, 0.8)
            font.family: Theme.serif
            font.pixelSize: 20
            font.weight: Font.Black
        }
    }

    WindBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        seat: 2
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        WindBadge { seat: 3 }
        Item { width: 28; height: 28 }
        WindBadge { seat: 1 }
    }
    WindBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        seat: 0
    }
    Text {
        objectName: "wallCount"
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format(qsTranslate("classic-tables", "WALL · %lld"), [compass.live])
        color: compass.low ? Theme.systemRed : Qt.rgba(1, 1, 1, 0.9)
        font.family: Theme.monospace
        font.pixelSize: 13
        font.bold: true
    }
    Rectangle {
        objectName: "wallBar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 90
        height: 6
        radius: 3
        color: Qt.rgba(1, 1, 1, 0.15)
        Rectangle {
            objectName: "wallBarFill"
            width: 90 * Math.min(1, compass.live / compass.capacity)
            height: 6
            radius: 3
            visible: width > 0
            color: compass.low ? Theme.systemRed : Theme.imperialGold
        }
    }
}
