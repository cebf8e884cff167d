import QtQuick
import Divoziz.Foundation

// Between the four-player table and the player's hand: what the player may do now, the latest
// event, and the moves that are not plain discards (win, run, pung, kong, pass, a kong from the
// hand). With a hint bought while answering a discard, the bots' own answer is ringed.
TableStatusRow {
    id: row
    required property var game
    property bool showHint: false

    readonly property var table: game.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property var claim: game.localClaimOptions
    readonly property bool answering: claim.win !== undefined
    readonly property bool playersMove: game.canLocalDiscard || answering

    statusText: statusLine()
    mine: playersMove
    eventText: game.lastEvent
    eventShown: game.isInProgress
    actions: currentActions()
    phaseKey: hasMatch ? table.phase : ""
    onChosen: (kind, tiles) => row.game.playLocal(kind, tiles)

    function statusLine() {
        if (!hasMatch || !game.isInProgress)
            return qsTranslate("classic-tables", "Real Divoziz for four. First to win.")
        if (answering) {
            return claim.win ? qsTranslate("classic-tables", "That tile wins it for you!")
                             : qsTranslate("classic-tables", "Take the discard to make a set, or pass")
        }
        if (game.canLocalDiscard) {
            if (table.moverComplete)
                return qsTranslate("classic-tables", "Your hand is complete: declare WIN")
            if (game.localKongOptions.length > 0)
                return qsTranslate("classic-tables", "Declare a Kong, or tap a tile to discard")
            return qsTranslate("classic-tables", "Tap a tile to discard")
        }
        if (table.turn !== 0)
            return L10n.format(qsTranslate("classic-tables", "%@ is thinking…"), [game.seatName(table.turn)])
        return qsTranslate("classic-tables", "Drawing…")
    }
    function currentActions() {
        if (answering) {
            const advice = showHint ? game.recommendedAnswer : ({})
            return claimActions(claim, table.lastDiscard, advice,
                                { name: "pass", kind: "pass", tiles: [], text: qsTranslate("classic-tables", "Pass"),
                                  color: Theme.systemGray, emphasised: advice.kind === "pass" })
        }
        return game.canLocalDiscard ? ownTurnActions(table.moverComplete, game.localKongOptions) : []
    }
}
