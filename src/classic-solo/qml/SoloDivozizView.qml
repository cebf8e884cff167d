import QtQuick
import Divoziz.Foundation
import Divoziz.Scenery
import Divoziz.ClassicSolo
import "internal"

// The Classic Solo screen: one Solo hand on the table felt, with the progress strip, the wall
// and the hand in a board canvas that scales with the window; the top bar; at the bottom the
// action bar (Hint, Extend, Bot Play) or, while the Solo bot plays, the Watch Bot bar; and the
// result card after a won hand or an exhausted wall. The screen owns its Solo bot.
Item {
    id: screen
    objectName: "soloScreen"

    required property SoloGameModel game
    // The Connect model: the felt's room, the rank title and experience, the room rotation.
    required property var vm
    // Where the win bursts go; none sends nothing.
    property ParticleBridge particleBridge: null
    // Start Watch Bot Play as soon as the screen is shown.
    property bool autoStartBot: false
    // Whether the way back and the way to the shop are offered (through `exit` and `shop`).
    property bool canExit: true
    property bool canShop: true
    property var economy: EconomyManager
    property var autoSettings: AutoPlaySettings

    // Leave the screen (the Back button and MAIN MENU); open the Orb shop.
    signal exit()
    signal shop()

    // View state.
    property bool showHint: false
    property bool showResult: false
    property bool celebrating: false

    readonly property SoloAutoPlayController autoPlay: SoloAutoPlayController {
        objectName: "soloBot"
    }
    readonly property bool botActive: autoPlay.isActive
    readonly property bool chromeHidden: AppEnvironment.recordingChromeHidden && botActive
    readonly property real tileSize: SoloLook.handTileHeight(game.groups)
    readonly property real canvasScale: SoloLook.canvasScale(width, height, botActive)
    readonly property real bottomReserve: SoloLook.bottomReserve(botActive)
    readonly property bool won: game.stateName === "won"
    readonly property bool hintShown: showHint && game.recommendedDiscardID !== ""
                                      && game.hand.count > 0
                                      && game.hand.rowOf(game.recommendedDiscardID) >= 0

    // The step that opens the result card belongs to the hand that scheduled it: any change of
    // the hand's state (a new hand, an Extend) before it runs makes it stale.
    property int stateSerial: 0

    function newGameAction() {
        showHint = false
        game.newGame()
    }
    function hintAction() {
        if (game.buyHint())
            showHint = true
    }
    function extendAction() {
        game.buyExtend()
    }
    function botPlayAction() {
        if (autoPlay.isActive)
            autoPlay.stop()
        else
            autoPlay.start(game, false)
    }
    function celebrate(point) {
        if (!particleBridge)
            return
        particleBridge.winSubject(point)
        repeatBurst.point = point
        repeatBurst.restart()
    }
    function handleStateChange() {
        stateSerial += 1
        switch (game.stateName) {
        case "playing":
            celebrating = false
            showResult = false
            break
        case "won":
            celebrating = true
            winStep.serial = stateSerial
            winStep.restart()
            break
        case "lost":
            lossStep.serial = stateSerial
            lossStep.restart()
            break
        }
    }

    Timer {
        id: winStep
        objectName: "winStep"
        property int serial: -1
        interval: 1200
        onTriggered: if (serial === screen.stateSerial) {
            screen.celebrating = false
            screen.showResult = true
        }
    }
    Timer {
        id: lossStep
        objectName: "lossStep"
        property int serial: -1
        interval: 400
        onTriggered: if (serial === screen.stateSerial)
            screen.showResult = true
    }
    Timer {
        id: repeatBurst
        property point point
        interval: 450
        onTriggered: if (screen.particleBridge)
            screen.particleBridge.winSubject(point)
    }

    Connections {
        target: screen.game
        function onStateChanged() { screen.handleStateChange() }
        function onDrawsUsedChanged() { screen.showHint = false }
        // Each hand moves the felt on to the next room, never to the Snow Temple.
        function onNewGameStarting() {
            if (screen.vm)
                screen.vm.advanceRoomExcluding(["Snow Temple"])
        }
    }

    Component.onCompleted: {
        if (game.hand.count === 0 || game.stateName !== "playing")
            game.newGame()
        if (autoStartBot)
            autoPlay.start(game, true)
    }
    Component.onDestruction: autoPlay.stop()

    // 1. The felt.
    SoloFelt {
        anchors.fill: parent
        vm: screen.vm
    }

    // The board canvas is drawn into a picture of its own and composed as one layer over the
    // felt: the frames in which only the weather falls take it as it is, and a change on it draws
    // it again. (Shown while the canvas is.)
    Item {
        id: restingContent
        anchors.fill: parent
        visible: !screen.showResult
        layer.enabled: visible
    }

    // 2. The board canvas, on a fixed design area scaled to the window. It leaves as the result
    // card comes (its picture fades out, below) and fades back in when the card goes.
    Item {
        id: canvas
        objectName: "boardCanvas"
        parent: restingContent
        visible: !screen.showResult
        width: SoloLook.designWidth
        height: SoloLook.designHeight
        x: (screen.width - width) / 2
        y: SoloLook.topReserve + (screen.height - SoloLook.topReserve - screen.bottomReserve) / 2 - height / 2
        scale: screen.canvasScale

        Column {
            anchors.centerIn: parent
            width: SoloLook.handRowWidth
            spacing: 14

            SoloPanel {
                objectName: "progressStrip"
                width: parent.width
                height: progress.implicitHeight + 36
                radius: 14
                thickness: 0.55
                SoloProgressPanel {
                    id: progress
                    x: 18
                    y: 18
                    width: parent.width - 36
                    height: implicitHeight
                    game: screen.game
                    renderScale: screen.canvasScale
                }
            }

            SoloWallView {
                objectName: "wallStrip"
                anchors.horizontalCenter: parent.horizontalCenter
                remaining: screen.game.drawsLeft
                tailGone: screen.game.tailTaken
                handTileH: screen.tileSize
                availW: SoloLook.handRowWidth
                capacity: screen.game.drawBudget
                backStyle: screen.game.backStyleName
                tileHOverride: SoloLook.wallTileHeight
                renderScale: screen.canvasScale
            }

            Column {
                width: parent.width
                spacing: 6
                SoloKongArea {
                    objectName: "kongArea"
                    anchors.horizontalCenter: parent.horizontalCenter
                    game: screen.game
                    tile: screen.tileSize
                    interactive: !screen.botActive
                    renderScale: screen.canvasScale
                }
                SoloHandRow {
                    objectName: "handRow"
                    width: parent.width
                    height: implicitHeight
                    game: screen.game
                    tile: screen.tileSize
                    showHint: screen.showHint
                    focusTileID: screen.autoPlay.focusTileID
                    celebrating: screen.celebrating
                    interactive: !screen.botActive
                    renderScale: screen.canvasScale
                    onCelebrate: centre => screen.celebrate(centre)
                }
            }
        }
    }

    // The board's last picture, fading out over the felt as the card fades in. From the end of
    // a hand until the card comes, the canvas is drawn through it, so that the picture is the
    // one the player saw last.
    ShaderEffectSource {
        id: boardGhost
        objectName: "boardGhost"
        readonly property bool armed: screen.game.stateName !== "playing" || ghostFade.running
        x: canvas.x
        y: canvas.y
        width: canvas.width
        height: canvas.height
        scale: canvas.scale
        sourceItem: armed ? canvas : null
        hideSource: armed
        live: !screen.showResult
        textureSize: Qt.size(Math.ceil(width * scale * Screen.devicePixelRatio),
                             Math.ceil(height * scale * Screen.devicePixelRatio))
        visible: armed && opacity > 0
        NumberAnimation {
            id: ghostFade
            target: boardGhost
            property: "opacity"
            from: 1
            to: 0
            duration: 480
            easing.type: Easing.OutCubic
        }
        Connections {
            target: screen
            function onShowResultChanged() {
                if (screen.showResult) {
                    ghostFade.restart()
                    canvasFade.stop()
                    canvas.opacity = 0
                } else {
                    ghostFade.stop()
                    boardGhost.opacity = 1
                    canvasFade.restart()
                }
            }
        }
    }
    // The canvas comes back with the same spring.
    SpringNumber {
        id: canvasFade
        target: canvas
        property: "opacity"
        from: 0
        to: 1
        response: 0.4
        dampingFraction: 1.0
    }

    // 3. The result card: it fades in and, when the hand goes back to play, out again.
    FadingLoader {
        objectName: "resultOverlay"
        anchors.fill: parent
        shown: screen.showResult
        // The card reads the hand: after PLAY AGAIN it would tell the new one as it fades.
        freezesAsItGoes: true
        // The canvas's spring (response 0.4 s, fully damped) as a curve.
        duration: 480
        easingType: Easing.OutCubic
        sourceComponent: SoloResultCard {
            game: screen.game
            economy: screen.economy
            // Clear of the top bar's panels, with the same room below.
            fitMargin: 6 + 60 + 8
            onPlayAgain: screen.newGameAction()
            onMenu: if (screen.canExit) screen.exit()
        }
    }

    // 4. The top bar.
    SoloTopBar {
        objectName: "soloTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 6
        vm: screen.vm
        economy: screen.economy
        showsBack: screen.canExit && !screen.showResult
        showsShop: screen.canShop
        showsNewGame: !screen.showResult
        opacity: screen.chromeHidden ? 0 : 1
        enabled: !screen.chromeHidden
        Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }
        onBack: screen.exit()
        onShop: screen.shop()
        onNewGame: screen.newGameAction()
    }

    // 5. The bottom area: the Watch Bot bar while the bot plays, else the hint and action bars.
    SoloPanel {
        objectName: "watchBotPanel"
        visible: screen.botActive
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        width: watchBar.implicitWidth + 48
        height: 90
        radius: 20
        opacity: screen.chromeHidden ? 0 : 1
        enabled: !screen.chromeHidden
        Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }
        // Made only while the bot plays.
        Loader {
            id: watchBar
            anchors.centerIn: parent
            active: screen.botActive
            sourceComponent: SoloWatchBotBar {
                game: screen.game
                autoPlay: screen.autoPlay
                autoSettings: screen.autoSettings
            }
        }
    }
    Column {
        objectName: "bottomControls"
        visible: !screen.botActive && !screen.showResult
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 8
        // A bought hint fades in; it goes at once with the next draw.
        SoloHintPanel {
            id: hintPanel
            objectName: "hintPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.hintShown
            game: screen.game
            onVisibleChanged: if (visible) hintFade.restart()
            NumberAnimation {
                id: hintFade
                target: hintPanel
                property: "opacity"
                from: 0
                to: 1
                duration: 350
                easing.type: Easing.InOutQuad
            }
        }
        SoloActionBar {
            objectName: "actionBar"
            anchors.horizontalCenter: parent.horizontalCenter
            game: screen.game
            autoPlay: screen.autoPlay
            economy: screen.economy
            showHint: screen.showHint
            onHintRequested: screen.hintAction()
            onExtendRequested: screen.extendAction()
            onBotPlayRequested: screen.botPlayAction()
        }
    }
}
