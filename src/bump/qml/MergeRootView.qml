import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// The whole Bump mode as the shell sees it. It owns the game and the bot for as long as Bump is
// open, cross-fades between the home screen and the play screen, lays the tutorial over both
// before a player's first game and whenever help is asked for, prepares the merge notes and the
// tile pictures, and, when opened from Watch Bot Play, goes straight to a Classic 4×4 game
// played by the bot.
//
// The shell hears `exit` (back to the main menu), `shop` (open the shop) and `newGame` (change
// the room: at every new game, and every 240 s while the bot plays).
Item {
    id: root
    objectName: "bumpRoot"
    property bool autoStartBot: false
    signal exit()
    signal shop()
    signal newGame()

    property bool playing: false
    property bool showTutorial: false
    readonly property MergeGameModel model: MergeGameModel {
        objectName: "bumpModel"
    }
    readonly property MergeAutoPlayController autoPlay: MergeAutoPlayController {
        objectName: "bumpBot"
    }

    // Begins a player's game: { kind: "classic" | "zen" | "journey", side, level }.
    function start(mode) {
        if (mode.kind === "journey")
            model.newJourney(mode.level)
        else if (mode.kind === "zen")
            model.newZen(mode.side)
        else
            model.newClassic(mode.side)
        playing = true
        if (!MergeScreenSettings.tutorialSeen)
            showTutorial = true
    }
    function exitToHome() {
        autoPlay.stop()
        MergeProgress.flush()
        playing = false
    }
    function showHelp() {
        showTutorial = true
    }
    function finishTutorial() {
        MergeScreenSettings.tutorialSeen = true
        showTutorial = false
    }
    function appear() {
        if (!autoStartBot || playing)
            return
        model.newClassic(autoPlay.firstSize)
        // The play screen shows at once.
        playing = true
        playScreen.settle()
        homeScreen.settle()
        autoPlay.start(model, true)
    }
    function disappear() {
        autoPlay.stop()
        MergeProgress.flush()
    }

    // The shell's room change follows every new game of the model, the bot's included.
    Connections {
        target: root.model
        function onRoomChangeRequested() { root.newGame() }
    }
    Component.onCompleted: {
        appear()
        warmUp.start()
    }
    Component.onDestruction: disappear()

    // The notes and the large tile pictures are prepared once the screen is up, so the first
    // frame waits for neither; the pictures are painted off the main thread.
    Timer {
        id: warmUp
        interval: 0
        onTriggered: {
            MergeSound.warmUp()
            MergeTileCache.warm()
        }
    }

    // 1. A veil over the shell's backdrop.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.28)
    }

    // 2. The home screen or the play screen, cross-fading: the one coming in fades in over the
    // other, which goes once it is covered.
    FadingLoader {
        id: homeScreen
        objectName: "bumpHomeLayer"
        anchors.fill: parent
        shown: !root.playing
        heldBy: playScreen
        duration: 350
        sourceComponent: MergeHomeView {
            onExitRequested: root.exit()
            onStartRequested: (mode) => root.start(mode)
            onHelpRequested: root.showHelp()
        }
    }
    FadingLoader {
        id: playScreen
        objectName: "bumpPlayLayer"
        anchors.fill: parent
        shown: root.playing
        heldBy: homeScreen
        duration: 350
        sourceComponent: MergePlayView {
            model: root.model
            autoPlay: root.autoPlay
            onHomeRequested: root.exitToHome()
            onShopRequested: root.shop()
            onHelpRequested: root.showHelp()
        }
    }

    // 3. The tutorial, over both, while the bot is not playing. It shows at once and fades out.
    FadingLoader {
        id: tutorial
        objectName: "bumpTutorialLayer"
        anchors.fill: parent
        z: 50
        shown: root.showTutorial && !root.autoPlay.isActive
        fadesIn: false
        sourceComponent: MergeTutorialView {
            onDone: root.finishTutorial()
        }
    }
}
