import QtQuick

// Stands in for the Connect board model in the screen tests: the properties the screens read,
// and a log of the operations they call.
QtObject {
    property string gameStateName: "menu"
    property string currentEnvironmentName: "Wet Window"
    readonly property bool darkChrome: currentEnvironmentName === "Neon Dynasty"
    readonly property string materialTheme: "traditional"
    property string rankTitle: "Novice"
    property int totalXP: 1234
    readonly property string totalXPText: String(totalXP)
    property bool isMuted: false
    property bool isMusicMuted: false
    property int undoCount: 0
    property string activeDropdownID: ""
    property var layoutTypeNames: ["Square", "Turtle", "Fortress", "Circle", "Cross", "Butterfly", "Pyramid"]
    property var difficultyNames: ["Easy", "Medium", "Hard"]
    property var environmentNames: ["Wet Window", "Jade Pavilion", "Neon Dynasty", "Snow Temple"]
    property var tileSetNames: ["Traditional", "Dynasties", "Legend Posters", "Orvane Kingdom"]
    property int layoutType: 0
    property int difficulty: 0
    property int currentEnvironment: 0
    property int currentTileSet: 0
    readonly property string layoutTypeName: layoutTypeNames[layoutType]
    readonly property string difficultyName: difficultyNames[difficulty]
    readonly property string currentTileSetName: tileSetNames[currentTileSet]
    property bool is3DMode: false
    property bool isHardMode: false
    property int currentScore: 420
    readonly property string currentScoreText: String(currentScore)
    property int timeElapsed: 95
    property bool isNewRecord: false
    readonly property int newRecordReward: 2
    property var calls: []

    function log(name) { calls = calls.concat([name]) }
    function startNewGame(playSound, startTimer) { log("startNewGame(" + playSound + "," + startTimer + ")") }
    function enterPlaying() { log("enterPlaying"); gameStateName = "playing" }
    function returnToMenu() { log("returnToMenu"); gameStateName = "menu" }
    function toggleSoundEffects() { log("toggleSoundEffects"); isMuted = !isMuted }
    function toggleMusic() { log("toggleMusic"); isMusicMuted = !isMusicMuted }
    function shuffleBoard(free) { log("shuffleBoard(" + free + ")") }
    function undoMove() { log("undoMove") }
    function showHint() { log("showHint") }
    onCurrentEnvironmentChanged: currentEnvironmentName = environmentNames[currentEnvironment]
}
