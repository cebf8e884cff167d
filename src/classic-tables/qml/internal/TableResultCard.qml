import QtQuick
import Divoziz.Foundation

// The result card of a hand at a Classic table: the duel's card, filled in from the table's
// manager (the hand's time, points and score lines) for the winner it shows.
DuelResultView {
    // The table manager (SoloDuelManager or SoloFourManager).
    required property var manager
    // "localPlayer", "opponent" or "tie".
    property string shownWinner: "tie"

    winner: shownWinner
    playerTime: manager.durationSeconds
    botTime: manager.durationSeconds
    playerScore: shownWinner === "localPlayer" ? manager.scorePoints : 0
    botScore: shownWinner === "opponent" ? manager.scorePoints : 0
    playerFinished: shownWinner === "localPlayer"
    opponentFinished: shownWinner === "opponent"
    showTime: false
    scoreCard: manager.scoreLines.map((line) => ({ label: line.name, value: line.value }))
    settingsTab: "Classic"
}
