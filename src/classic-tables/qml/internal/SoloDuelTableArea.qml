pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The two-player table on its design canvas, top to bottom 8 apart: the opponent's strip, the
// wall with both rivers, the status band and the player's own hand, whose tiles are discarded by
// a tap.
Column {
    id: area
    required property var duel
    property bool showHint: false
    property real handTileHeight: 92
    property real renderScale: 1
    // The room is a dark one (the Neon Dynasty's night): the band and the rivers are drawn so
    // that they still stand out from the felt.
    property bool darkRoom: false

    readonly property var table: duel.table
    readonly property int localSeat: duel.localSeat
    readonly property var own: table.seats ? table.seats[localSeat] : null
    readonly property var other: table.seats ? table.seats[1 - localSeat] : null
    readonly property bool racing: duel.stateName === "racing"
    readonly property bool watching: duel.spectating
    readonly property bool opponentToMove: racing && table.turn === 1 - localSeat
    readonly property bool liveDiscard: table.lastDiscard !== undefined && table.lastDiscard.code !== undefined
    readonly property bool takeOffered: duel.canDecide && liveDiscard
    readonly property bool myDiscardLive: table.turn === 1 - localSeat && liveDiscard && racing
    readonly property bool online: duel.duelModeName === "online"

    // The first position of a tile code in a list of tiles; -1 when absent.
    function firstIndex(tiles, code) {
        if (code === undefined || !tiles)
            return -1
        for (let i = 0; i < tiles.length; ++i) {
            if (tiles[i].code === code)
                return i
        }
        return -1
    }

    spacing: 8

    // 1. The opponent's strip.
    Rectangle {
        objectName: "opponentStrip"
        width: area.width
        height: strip.implicitHeight + 16
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.55)
        border.color: Qt.rgba(Theme.lacquerRed.r, Theme.lacquerRed.g, Theme.lacquerRed.b,
                              area.opponentToMove ? 0.9 : 0.4)
        border.width: 1.5

        Column {
            id: strip
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 5
            Row {
                spacing: 10
                Text {
                    objectName: "opponentName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(area.duel.opponentName).substring(0, 64).toUpperCase()
                    textFormat: Text.PlainText
                    color: Theme.lacquerRed
                    font.family: Theme.serif
                    font.pixelSize: 17
                    font.weight: Font.Black
                }
                Text {
                    objectName: "opponentLevel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: area.duel.duelModeName === "bot" && !area.watching
                    text: L10n.format(qsTranslate("classic-tables", "Lv.%lld %@"),
                                      [area.duel.botLevel, BotLevels.levelName(area.duel.botLevel)])
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: Theme.serif
                    font.pixelSize: 12
                    font.bold: true
                }
                Text {
                    objectName: "opponentThinking"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: area.opponentToMove
                    text: area.online ? qsTranslate("classic-tables", "their turn")
                                      : qsTranslate("classic-tables", "thinking…")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.family: Theme.serif
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
            Row {
                spacing: 14
                Row {
                    visible: area.other !== null && area.other.melds.length > 0
                    spacing: 8
                    Repeater {
                        model: area.other ? area.other.melds : []
                        delegate: TableMeldView {
                            required property var modelData
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            meld: modelData
                            tileSize: 52
                            hideConcealed: !area.watching
                            renderScale: area.renderScale
                        }
                    }
                }
                Row {
                    objectName: "opponentHand"
                    spacing: 0.074 * 52
                    Repeater {
                        model: area.other ? area.other.concealed : []
                        delegate: Item {
                            required property var modelData
                            width: 0.74 * 52
                            height: 52
                            SoloTileBack {
                                visible: !area.watching
                                w: 0.74 * 52
                                h: 52
                                style: "jade"
                                renderScale: area.renderScale
                            }
                            SoloTileView {
                                visible: area.watching
                                assetName: visible ? modelData.assetName : ""
                                displayName: modelData.displayName
                                size: 52
                                renderScale: area.renderScale
                            }
                        }
                    }
                }
            }
        }
    }

    // 2. The wall and both rivers.
    Rectangle {
        objectName: "middleBand"
        width: area.width
        height: middle.implicitHeight + 16
        radius: 14
        // On a dark room a black band would not stand out from the felt: it is lifted a little
        // instead, with a light edge in every room.
        color: area.darkRoom ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(0, 0, 0, 0.28)
        border.color: Qt.rgba(1, 1, 1, 0.14)
        border.width: 1

        Column {
            id: middle
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            SoloWallView {
                objectName: "tableWall"
                anchors.horizontalCenter: parent.horizontalCenter
                remaining: area.table.wallLeft || 0
                tailGone: area.table.tailTaken || 0
                handTileH: area.handTileHeight
                availW: 1160
                capacity: area.table.wallBudget || 0
                backStyle: "jade"
                tileHOverride: 52
                renderScale: area.renderScale
            }
            Row {
                width: parent.width
                spacing: 8
                SoloDuelRiver {
                    objectName: "opponentRiver"
                    width: (parent.width - 8) / 2
                    tiles: area.other ? area.other.river : []
                    caption: L10n.format(qsTranslate("classic-tables", "%@'s discards"),
                                         [area.duel.opponentDisplayName])
                    mark: area.takeOffered ? "take" : ""
                    darkRoom: area.darkRoom
                    renderScale: area.renderScale
                }
                SoloDuelRiver {
                    objectName: "ownRiver"
                    width: (parent.width - 8) / 2
                    tiles: area.own ? area.own.river : []
                    caption: qsTranslate("classic-tables", "Your discards")
                    mark: area.myDiscardLive ? "live" : ""
                    darkRoom: area.darkRoom
                    renderScale: area.renderScale
                }
            }
        }
    }

    // 3. What to do now.
    SoloDuelStatusBand {
        objectName: "statusBand"
        width: area.width
        duel: area.duel
        showHint: area.showHint
        renderScale: area.renderScale
    }

    // 4. The player's hand.
    TablePanel {
        objectName: "ownHand"
        width: area.width
        height: ownColumn.implicitHeight + 16
        radius: 14
        thickness: 0.55
        border.color: Qt.rgba(0.2, 0.78, 0.35, area.duel.isMyTurn ? 0.9 : 0.25)
        border.width: 1.5

        Column {
            id: ownColumn
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 6
            Row {
                spacing: 10
                Text {
                    objectName: "ownLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: area.watching ? qsTranslate("classic-tables", "BOT A")
                                        : qsTranslate("classic-tables", "YOU")
                    color: Theme.systemGreen
                    font.family: Theme.serif
                    font.pixelSize: 14
                    font.weight: Font.Black
                }
                Row {
                    visible: area.own !== null && area.own.melds.length > 0
                    spacing: 8
                    Repeater {
                        model: area.own ? area.own.melds : []
                        delegate: TableMeldView {
                            required property var modelData
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            meld: modelData
                            tileSize: 0.5 * area.handTileHeight
                            renderScale: area.renderScale
                        }
                    }
                }
            }
            TableHandRow {
                objectName: "handRow"
                tiles: area.own ? area.own.concealed : []
                tileSize: area.handTileHeight
                drawnIndex: area.firstIndex(tiles, area.table.lastDrawn ? area.table.lastDrawn.code : undefined)
                hintIndex: area.showHint ? area.firstIndex(tiles, area.duel.suggestedDiscard.code) : -1
                interactive: area.duel.canDiscard
                renderScale: area.renderScale
                onDiscard: (code) => area.duel.playLocalMove("discard", [code])
            }
        }
    }
}
