import QtQuick
import Divoziz.Foundation

// Between the rivers and the player's hand at the two-player table: what to do now, the last
// thing that happened, and the claim, draw, kong and win buttons of the moment. While two bots
// play, which bot is to move and, after the hand, who won it.
TableStatusRow {
    id: band
    required property var duel
    property bool showHint: false
    property real renderScale: 1

    readonly property var table: duel.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property string stateName: duel.stateName
    readonly property var options: hasMatch ? table.decideOptions : ({ win: false, chows: [], pung: false, kong: false })
    readonly property bool liveDiscard: hasMatch && table.lastDiscard !== undefined
                                        && table.lastDiscard.code !== undefined

    statusGroup: statusGroup
    actionBar: actionBar

    // What the player is told now.
    function statusLine() {
        if (duel.spectating && hasMatch) {
            if (stateName === "finished")
                return spectateLine()
            return table.turn === duel.localSeat ? qsTranslate("classic-tables", "BOT A to move")
                                                 : qsTranslate("classic-tables", "BOT B to move")
        }
        if (stateName !== "racing" || !hasMatch)
            return qsTranslate("classic-tables", "Real Divoziz for two. First to win.")
        if (duel.canDecide) {
            if (options.win)
                return qsTranslate("classic-tables", "That tile wins it for you!")
            if (liveDiscard) {
                return options.chows.length > 0 || options.pung || options.kong
                        ? qsTranslate("classic-tables", "Take their discard to make a set, or draw from the wall")
                        : qsTranslate("classic-tables", "Nothing to take: drawing for you…")
            }
            return qsTranslate("classic-tables", "Draw to start")
        }
        if (!duel.canDiscard) {
            return duel.duelModeName === "online"
                    ? L10n.format(qsTranslate("classic-tables", "Waiting for %@…"), [duel.opponentDisplayName])
                    : L10n.format(qsTranslate("classic-tables", "%@ is thinking…"), [duel.opponentDisplayName])
        }
        if (table.moverComplete)
            return qsTranslate("classic-tables", "Your hand is complete: declare WIN")
        if (table.selfKongs.length > 0)
            return qsTranslate("classic-tables", "Declare a Kong, or tap a tile to discard")
        return qsTranslate("classic-tables", "Tap a tile to discard")
    }
    // A watched hand's end.
    function spectateLine() {
        if (!hasMatch || table.phase !== "over")
            return ""
        const result = table.result
        if (!result.isWin)
            return qsTranslate("classic-tables", "Drawn game: the wall ran out")
        const bot = result.seat === duel.localSeat ? qsTranslate("classic-tables", "BOT A")
                                                   : qsTranslate("classic-tables", "BOT B")
        return result.byDiscard
                ? L10n.format(qsTranslate("classic-tables", "%@ wins on a discard · %lld pts · next match…"), [bot, duel.scorePoints])
                : L10n.format(qsTranslate("classic-tables", "%@ wins self-drawn · %lld pts · next match…"), [bot, duel.scorePoints])
    }
    // The buttons of the moment, in their order: { name, kind, tiles, text, color, emphasised,
    // run (the tiles a run chip shows) }.
    function actions() {
        const list = []
        const suggested = showHint ? duel.suggestedDecision : ({})
        if (duel.canDecide) {
            if (options.win)
                list.push({ name: "winDiscard", kind: "winDiscard", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                            color: Theme.systemRed, emphasised: true })
            for (let i = 0; i < options.chows.length; ++i) {
                const pair = options.chows[i]
                const run = [pair[0], pair[1], table.lastDiscard].sort((a, b) => a.code - b.code)
                const codes = [pair[0].code, pair[1].code]
                const ringed = suggested.kind === "chow" && suggested.tiles.length === 2
                        && suggested.tiles.slice().sort((a, b) => a - b).join() === codes.slice().sort((a, b) => a - b).join()
                list.push({ name: "chow:" + i, kind: "chow", tiles: codes, run: run, emphasised: ringed })
            }
            if (options.pung)
                list.push({ name: "pung", kind: "pung", tiles: [], text: qsTranslate("classic-tables", "Pung"),
                            color: Theme.systemOrange, emphasised: suggested.kind === "pung" })
            if (options.kong)
                list.push({ name: "kong", kind: "kong", tiles: [], text: qsTranslate("classic-tables", "Kong"),
                            color: Theme.systemPurple, emphasised: suggested.kind === "kong" })
            list.push({ name: "draw", kind: "draw", tiles: [], text: qsTranslate("classic-tables", "Draw"),
                        color: Theme.systemGreen, emphasised: suggested.kind === "draw" })
        } else if (duel.canDiscard) {
            if (table.moverComplete)
                list.push({ name: "winSelf", kind: "winSelf", tiles: [], text: qsTranslate("classic-tables", "WIN!"),
                            color: Theme.systemRed, emphasised: true })
            for (let k = 0; k < table.selfKongs.length; ++k)
                list.push({ name: "kongSelf:" + k, kind: "kongSelf", tiles: [table.selfKongs[k].code],
                            text: qsTranslate("classic-tables", "Kong"), color: Theme.systemPurple, emphasised: false })
        }
        return list
    }

    Row {
        id: statusGroup
        objectName: "statusGroup"
        spacing: 10
        TableStatusPill {
            objectName: "statusPill"
            anchors.verticalCenter: parent.verticalCenter
            text: band.statusLine()
            mine: band.duel.isMyTurn
        }
        Text {
            objectName: "eventText"
            anchors.verticalCenter: parent.verticalCenter
            visible: band.stateName === "racing" && text !== ""
            text: band.duel.lastEvent
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    TableActionBar {
        id: actionBar
        objectName: "actionBar"
        actions: band.actions()
        phaseKey: band.hasMatch ? band.table.phase : ""
        renderScale: band.renderScale
        onChosen: (kind, tiles) => band.duel.playLocalMove(kind, tiles)
    }
}
