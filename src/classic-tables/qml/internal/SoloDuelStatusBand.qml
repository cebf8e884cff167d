import QtQuick
import Divoziz.Foundation

// Between the rivers and the player's hand at the two-player table: what to do now, the last
// thing that happened, and the claim, draw, kong and win buttons of the moment. While two bots
// play, which bot is to move and, after the hand, who won it.
TableStatusRow {
    id: band
    required property var duel
    property bool showHint: false

    readonly property var table: duel.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property string stateName: duel.stateName
    readonly property var options: hasMatch ? table.decideOptions : ({ win: false, chows: [], pung: false, kong: false })
    readonly property bool liveDiscard: hasMatch && table.lastDiscard !== undefined
                                        && table.lastDiscard.code !== undefined

    statusText: statusLine()
    mine: duel.isMyTurn
    eventText: duel.lastEvent
    eventShown: stateName === "racing"
    actions: currentActions()
    phaseKey: hasMatch ? table.phase : ""
    onChosen: (kind, tiles) => band.duel.playLocalMove(kind, tiles)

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
    // The buttons of the moment.
    function currentActions() {
        if (duel.canDecide) {
            const suggested = showHint ? duel.suggestedDecision : ({})
            return claimActions(options, table.lastDiscard, suggested,
                                { name: "draw", kind: "draw", tiles: [], text: qsTranslate("classic-tables", "Draw"),
                                  color: Theme.systemGreen, emphasised: suggested.kind === "draw" })
        }
        return duel.canDiscard ? ownTurnActions(table.moverComplete, table.selfKongs) : []
    }
}
