import QtQuick
import Divoziz.ClassicSolo
import Divoziz.ClassicTables

// What the table screens bind to: both managers and the watching controller.
Item {
    id: root
    property alias duel: duel
    property alias four: four
    readonly property string duelState: duel.stateName
    readonly property string duelWinner: duel.winnerName
    readonly property string duelMode: duel.duelModeName
    readonly property string ticker: duel.lastEvent
    readonly property string opponent: duel.opponentName
    readonly property int duelLevel: duel.botLevel
    readonly property bool myTurn: duel.isMyTurn
    readonly property bool decide: duel.canDecide
    readonly property bool discard: duel.canDiscard
    readonly property int handSize: duel.hasMatch ? duel.table.seats[duel.localSeat].concealed.length : 0
    readonly property string phase: duel.hasMatch ? duel.table.phase : ""
    readonly property string suggestion: duel.suggestedDecision.kind ?? ""
    readonly property int suggestedTile: duel.suggestedDiscard.code ?? -1
    readonly property int scoreLineCount: duel.scoreLines.length
    readonly property string label: duel.multiplierText
    readonly property bool thinking: duel.botThinking || duel.spectating || duel.rematchTimedOut
    readonly property string fourState: four.stateName
    readonly property string fourTicker: four.lastEvent
    readonly property int fourThinking: four.thinkingSeat
    readonly property int fourLive: four.hasMatch ? four.table.live : 0
    readonly property bool fourDiscard: four.canLocalDiscard
    readonly property int fourHint: four.hintTile.code ?? -1
    readonly property bool fourClaim: four.localClaimOptions.win ?? false
    readonly property int fourKongs: four.localKongOptions.length
    readonly property string fourLabel: four.multiplierText
    readonly property int watchedHands: watch.matchesPlayed + watch.winsA + watch.winsB
    readonly property bool watching: watch.isActive
    property int deals: 0

    SoloGameModel { id: solo }
    SoloDuelManager {
        id: duel
        onHandDealt: root.deals += 1
    }
    SoloFourManager { id: four }
    SoloDuelSpectateController { id: watch }

    function startBot() {
        duel.botLevel = 3
        duel.startBotMatch(solo)
    }
    function playSuggestion() {
        if (duel.canDiscard)
            duel.playLocalMove("discard", [duel.suggestedDiscard.code])
        else if (duel.canDecide)
            duel.playLocalMove(duel.suggestedDecision.kind, duel.suggestedDecision.tiles)
    }
    function startFour() {
        four.botLevel = 4
        four.newGame(0)
    }
    function discardFour() {
        four.playLocal("discard", [four.hintTile.code])
    }
    function startWatching() {
        return watch.start(duel, solo)
    }
    function stopAll() {
        watch.stop()
        duel.reset(false)
        four.stop()
    }
}
