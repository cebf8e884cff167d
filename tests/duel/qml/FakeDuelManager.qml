import QtQuick
import Divoziz.Connect

// Stands in for the duel manager in the screen tests: the values the duel screens read, two real
// race boards, and a log of the operations the screens call.
QtObject {
    property string stateName: "racing"
    property int countdownNumber: 0
    property string duelModeName: "bot"
    property bool isSpectating: false
    property bool usePiPLayout: false
    property string lastWinnerName: ""
    property bool rematchTimedOut: false
    property bool wonByForfeit: false
    property string playerLabel: isSpectating ? "BOT A" : "YOU"
    property string opponentLabel: isSpectating ? "BOT B" : "BOT Lv.5"
    property string lastPowerUpSent: ""
    property string lastPowerUpSentTitle: ""
    property string lastPowerUpReceived: ""
    property string lastPowerUpReceivedTitle: ""
    // { isConnected } of an online duel, or null.
    property var transport: null
    property DivozizViewModel playerVM: DivozizViewModel { boardShape: 0 }
    property DivozizViewModel botVM: DivozizViewModel { boardShape: 0 }
    property var calls: []

    function log(name) { calls = calls.concat([name]) }
    function leaveDuel() { log("leaveDuel"); stateName = "lobby" }
    function playAgain() { log("playAgain") }
    function acceptRematch() { log("acceptRematch") }
    function declineRematch() { log("declineRematch") }

    // Both boards dealt alike, flat and easy, playing, clocks stopped.
    function deal() {
        for (const board of [playerVM, botVM]) {
            board.difficulty = 0
            board.layoutType = 0
            board.is3DMode = false
            board.startNewGame(false, false)
            board.enterPlaying()
        }
    }
}
