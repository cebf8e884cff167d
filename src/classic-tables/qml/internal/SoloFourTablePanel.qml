pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The four-player table on its felt: the bot seats left, across and right with their tags,
// hidden hands and sets, and in the middle the four rivers around the compass. Seat 0, the
// player, sits below it.
Rectangle {
    id: panel
    required property var game
    property real renderScale: 1

    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property bool revealed: game.stateName === "finished"
    readonly property var claim: game.localClaimOptions
    readonly property bool claimUsable: claim.win === true || (claim.chows !== undefined && claim.chows.length > 0)
                                        || claim.pung === true || claim.kong === true

    function seat(s) {
        return hasMatch ? table.seats[s] : { concealed: [], melds: [], river: [] }
    }
    function isWinner(s) {
        return hasMatch && table.phase === "over" && table.result.isWin && table.result.seat === s
    }
    // The first position of the winning tile in the winner's hidden hand; -1 for any other seat.
    function winningIndex(s) {
        if (!isWinner(s) || !table.winningTile || table.winningTile.code === undefined)
            return -1
        const tiles = seat(s).concealed
        for (let i = 0; i < tiles.length; ++i) {
            if (tiles[i].code === table.winningTile.code)
                return i
        }
        return -1
    }
    function riverLive(s) {
        return hasMatch && table.phase === "claim" && table.lastThrower === s
                && table.lastDiscard && table.lastDiscard.code !== undefined
    }

    radius: 24
    color: Qt.rgba(0.04, 0.30, 0.18, 0.7)
    border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.4)
    border.width: 2

    component SeatTag: SoloFourSeatTag {
        required property int seat
        name: panel.game.seatName(seat)
        label: panel.game.seatLabels[seat] || ""
        onTurn: panel.game.isInProgress && panel.table.turn === seat
        thinking: panel.game.thinkingSeat === seat
        winner: panel.isWinner(seat)
    }
    component SideSeat: Column {
        id: side
        required property int seat
        objectName: "seat:" + seat
        width: 128
        spacing: 6
        SeatTag {
            anchors.horizontalCenter: parent.horizontalCenter
            seat: side.seat
            vertical: true
        }
        Column {
            objectName: "seatHand"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            Repeater {
                model: panel.seat(side.seat).concealed
                delegate: SoloFourRevealedTile {
                    required property int index
                    required property var modelData
                    tile: modelData
                    size: 36
                    sideways: true
                    revealed: panel.revealed
                    ringed: index === panel.winningIndex(side.seat)
                    renderScale: panel.renderScale
                }
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: panel.seat(side.seat).melds
                delegate: TableMeldView {
                    required property var modelData
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    meld: modelData
                    tileSize: 28
                    hideConcealed: !panel.revealed
                    renderScale: panel.renderScale
                }
            }
        }
    }

    Row {
        x: 10
        y: 10
        width: parent.width - 20
        height: parent.height - 20

        SideSeat {
            seat: 3
        }
        Column {
            id: middle
            width: parent.width - 256
            height: parent.height
            spacing: 4

            // The seat across.
            Column {
                objectName: "seat:2"
                width: parent.width
                height: 102
                spacing: 4
                SeatTag {
                    anchors.horizontalCenter: parent.horizontalCenter
                    seat: 2
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    Row {
                        visible: panel.seat(2).melds.length > 0
                        spacing: 8
                        Repeater {
                            model: panel.seat(2).melds
                            delegate: TableMeldView {
                                required property var modelData
                                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                meld: modelData
                                tileSize: 42
                                hideConcealed: !panel.revealed
                                renderScale: panel.renderScale
                            }
                        }
                    }
                    Row {
                        objectName: "seatHand"
                        spacing: 3.996
                        Repeater {
                            model: panel.seat(2).concealed
                            delegate: SoloFourRevealedTile {
                                required property int index
                                required property var modelData
                                tile: modelData
                                size: 54
                                revealed: panel.revealed
                                ringed: index === panel.winningIndex(2)
                                renderScale: panel.renderScale
                            }
                        }
                    }
                }
            }

            // The rivers around the compass.
            Item {
                objectName: "tableCentre"
                width: parent.width
                height: parent.height - 102 - 4
                SoloFourRiver {
                    objectName: "river:2"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    tiles: panel.seat(2).river
                    live: panel.riverLive(2)
                    strong: live && panel.claimUsable
                    renderScale: panel.renderScale
                }
                SoloFourRiver {
                    objectName: "river:0"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    tiles: panel.seat(0).river
                    live: panel.riverLive(0)
                    strong: live && panel.claimUsable
                    renderScale: panel.renderScale
                }
                SoloFourRiver {
                    objectName: "river:3"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    tiles: panel.seat(3).river
                    live: panel.riverLive(3)
                    strong: live && panel.claimUsable
                    renderScale: panel.renderScale
                }
                SoloFourRiver {
                    objectName: "river:1"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    tiles: panel.seat(1).river
                    live: panel.riverLive(1)
                    strong: live && panel.claimUsable
                    renderScale: panel.renderScale
                }
                SoloFourCompass {
                    objectName: "compass"
                    anchors.centerIn: parent
                    game: panel.game
                }
            }
        }
        SideSeat {
            seat: 1
        }
    }
}
