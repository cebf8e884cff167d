pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The player's own panel at the four-player table: "YOU" with the seat's wind, a win mark and
// its sets, and the hidden hand whose tiles are discarded by a tap.
TablePanel {
    id: area
    required property var game
    property bool showHint: false
    property real tileSize: 80
    property real renderScale: 1

    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property var own: hasMatch ? table.seats[0] : { concealed: [], melds: [] }
    readonly property bool playersMove: game.canLocalDiscard || game.localClaimOptions.win !== undefined
    readonly property bool winner: hasMatch && table.phase === "over" && table.result.isWin
                                   && table.result.seat === 0

    function position(code, last) {
        if (code === undefined)
            return -1
        const tiles = own.concealed
        let found = -1
        for (let i = 0; i < tiles.length; ++i) {
            if (tiles[i].code === code) {
                found = i
                if (!last)
                    break
            }
        }
        return found
    }

    height: column.implicitHeight + 16
    radius: 14
    thickness: 0.55
    border.color: Qt.rgba(0.2, 0.78, 0.35, playersMove ? 0.9 : 0.25)
    border.width: 1.5

    Column {
        id: column
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 6
        Row {
            objectName: "youRow"
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("classic-tables", "YOU")
                color: Theme.systemGreen
                font.family: Theme.serif
                font.pixelSize: 14
                font.weight: Font.Black
            }
            Text {
                objectName: "winMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: area.winner
                text: qsTranslate("classic-tables", "WIN 胡")
                color: Theme.systemRed
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.Black
            }
            Text {
                objectName: "seatLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: area.game.seatLabels[0] || ""
                color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.9)
                font.family: Theme.serif
                font.pixelSize: 12
                font.bold: true
            }
            Row {
                visible: area.own.melds.length > 0
                spacing: 8
                Repeater {
                    model: area.own.melds
                    delegate: TableMeldView {
                        required property var modelData
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        meld: modelData
                        tileSize: 0.5 * area.tileSize
                        renderScale: area.renderScale
                    }
                }
            }
        }
        TableHandRow {
            objectName: "handRow"
            tiles: area.own.concealed
            tileSize: area.tileSize
            drawnIndex: area.position(area.hasMatch && area.table.lastDrawn ? area.table.lastDrawn.code : undefined, true)
            hintIndex: area.showHint ? area.position(area.game.hintTile.code, false) : -1
            ringIndex: area.winner && area.table.winningTile ? area.position(area.table.winningTile.code, false) : -1
            interactive: area.game.canLocalDiscard
            renderScale: area.renderScale
            onDiscard: (code) => area.game.playLocal("discard", [code])
        }
    }
}
