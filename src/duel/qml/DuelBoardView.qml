import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Scenery
import "internal"

// The screen of a Connect Duel race: the heads-up bar with QUIT and the sound switch, the two
// boards, and by the duel's state the preparing, countdown and disconnect layers or the result
// card with its play-again, rematch and menu actions. Every rule of the race (countdown,
// power-ups, winner, rematch, fees) is the duel manager's and the Orb ledger's; the screen holds
// only the card's place, and draws whatever the manager publishes.
Item {
    id: screen
    objectName: "duelBoardView"

    required property var duelManager
    property ParticleBridge particleBridge: null
    // The opponent's board bursts into its own channel.
    property ParticleBridge botParticles: ParticleBridge {}
    property size screenSize: Qt.size(width, height)
    // Leave the race screen.
    property var backHandler: null
    // Back to the Connect duel lobby, or null.
    property var backToLobbyHandler: null
    // The balance is too low for another duel, or null.
    property var duelBlockedByOrbsHandler: null
    // The Orb ledger and the sound service; tests may put stand-ins in.
    property var economy: EconomyManager
    property var sound: SoundManager

    readonly property string stateName: duelManager ? duelManager.stateName : "lobby"
    readonly property bool online: !!duelManager && duelManager.duelModeName === "online"
    readonly property bool spectating: !!duelManager && duelManager.isSpectating
    readonly property bool chromeHidden: AppEnvironment.recordingChromeHidden
    readonly property alias boardArea: area

    // The result card: shown after a race, with its winner and rematch state.
    readonly property var resultMode: {
        const last = duelManager ? duelManager.lastWinnerName : ""
        switch (stateName) {
        case "finished":
            return { winner: last !== "" ? last : "tie", rematch: "idle" }
        case "rematchWaiting":
            return { winner: last !== "" ? last : "localPlayer", rematch: "waiting" }
        case "rematchReceived":
            return { winner: last !== "" ? last : "opponent", rematch: "received" }
        default:
            return null
        }
    }
    readonly property bool showsResult: resultMode !== null && !spectating
    readonly property bool soundOff: sound.isSfxMuted && sound.isMusicMuted

    function call(action) {
        if (typeof action === "function")
            action()
    }
    function transportConnected() {
        const transport = duelManager.transport
        return !!transport && !!transport.isConnected
    }
    function backOrLobby() {
        call(typeof backToLobbyHandler === "function" ? backToLobbyHandler : backHandler)
    }

    // The card's actions.
    function playAgainAction() {
        if (online && !transportConnected()) {
            duelManager.leaveDuel()
            backOrLobby()
            return
        }
        if (online && economy.orbBalance >= economy.duelFee) {
            // The fee of an online rematch is charged when it starts.
            duelManager.playAgain()
            return
        }
        if (!online && economy.payForDuel()) {
            duelManager.playAgain()
            return
        }
        duelManager.leaveDuel()
        call(backHandler)
        call(duelBlockedByOrbsHandler)
    }
    function acceptRematchAction() {
        if (economy.orbBalance < economy.duelFee) {
            duelManager.declineRematch()
            backOrLobby()
            call(duelBlockedByOrbsHandler)
            return
        }
        duelManager.acceptRematch()
    }
    function declineRematchAction() {
        duelManager.declineRematch()
        backOrLobby()
    }
    function backAction() {
        if (online)
            duelManager.declineRematch()
        call(backHandler)
    }
    function quitAction() {
        duelManager.leaveDuel()
        call(backHandler)
    }
    function toggleSoundAction() {
        // Through the sound service's own switches, so every bar shows the same state.
        sound.toggleAllSound()
    }

    // 1. The bar and the boards.
    DuelHUDView {
        id: hud
        x: 0
        y: 0
        width: screen.width
        duelManager: screen.duelManager
        backButton: Component {
            HudChromeButton {
                objectName: "quitButton"
                symbol: "chevron.left"
                symbolSize: 16
                caption: qsTranslate("duel", "QUIT")
                opacity: screen.chromeHidden ? 0 : 1
                enabled: !screen.chromeHidden
                Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }
                onClicked: screen.quitAction()
            }
        }
        muteButton: Component {
            HudChromeButton {
                objectName: "soundButton"
                symbol: screen.soundOff ? "speaker.slash.fill" : "speaker.wave.2.fill"
                symbolSize: 14
                opacity: screen.chromeHidden ? 0 : 1
                enabled: !screen.chromeHidden
                Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }
                onClicked: screen.toggleSoundAction()
            }
        }
    }
    DuelBoardArea {
        id: area
        x: 0
        y: hud.height
        width: screen.width
        height: screen.height - hud.height
        duelManager: screen.duelManager
        particleBridge: screen.particleBridge
        botParticles: screen.botParticles
        screenSize: screen.screenSize
    }

    // 2. Preparing the match; it takes every click.
    Item {
        objectName: "preparingOverlay"
        anchors.fill: parent
        visible: opacity > 0
        opacity: screen.stateName === "matchmaking" ? 1 : 0
        // A layer fading out no longer holds the clicks.
        enabled: screen.stateName === "matchmaking"
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.85)
        }
        PointerShield {
            anchors.fill: parent
        }
        Column {
            anchors.centerIn: parent
            spacing: 16
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.parent.visible
                width: 64
                height: 64
                palette.dark: Theme.imperialGold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("duel", "Preparing match...")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 18
                font.bold: true
            }
        }
    }

    // 3. The countdown; it takes every click.
    Item {
        objectName: "countdownOverlay"
        anchors.fill: parent
        visible: opacity > 0
        opacity: screen.stateName === "countdown" ? 1 : 0
        // A layer fading out no longer holds the clicks.
        enabled: screen.stateName === "countdown"
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.7)
        }
        PointerShield {
            anchors.fill: parent
        }
        Text {
            id: countdownNumber
            objectName: "countdownNumber"
            anchors.centerIn: parent
            property int number: screen.duelManager ? screen.duelManager.countdownNumber : 0
            text: number > 0 ? L10n.format(qsTranslate("duel", "%lld"), [number]) : ""
            color: Theme.imperialGold
            font.family: Theme.serif
            font.pixelSize: 120
            font.weight: Font.Black
            scale: 1.2
            // Each new number springs in.
            onNumberChanged: if (number > 0) pop.restart()
            SequentialAnimation {
                id: pop
                NumberAnimation { target: countdownNumber; property: "scale"; to: 1.5; duration: 60 }
                NumberAnimation {
                    target: countdownNumber; property: "scale"; to: 1.2; duration: 390
                    easing.type: Easing.OutBack; easing.overshoot: 1.5
                }
            }
        }
        Text {
            anchors.horizontalCenter: countdownNumber.horizontalCenter
            anchors.verticalCenter: countdownNumber.verticalCenter
            anchors.verticalCenterOffset: 5
            z: -1
            text: countdownNumber.text
            scale: countdownNumber.scale
            color: Qt.rgba(0, 0, 0, 0.6)
            font: countdownNumber.font
        }
    }

    // 4. The opponent is gone for now.
    DisconnectOverlay {
        anchors.fill: parent
        visible: opacity > 0
        opacity: screen.stateName === "disconnected" ? 1 : 0
        enabled: screen.stateName === "disconnected"
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    // 5. The result card; a new race builds a fresh one.
    Loader {
        id: resultLoader
        objectName: "resultLoader"
        anchors.fill: parent
        active: screen.showsResult
        sourceComponent: Item {
            PointerShield {
                anchors.fill: parent
            }
            DuelResultView {
                anchors.fill: parent
                winner: screen.resultMode ? screen.resultMode.winner : "tie"
                playerTime: screen.duelManager.playerVM.timeElapsed
                botTime: screen.duelManager.botVM.timeElapsed
                playerScore: screen.duelManager.playerVM.currentScore
                botScore: screen.duelManager.botVM.currentScore
                playerFinished: true
                opponentFinished: true
                showTime: true
                opponentName: screen.duelManager.opponentLabel
                isOnline: screen.online
                // A race the peer left is the player's, by forfeit.
                customSubtitle: screen.resultMode && screen.resultMode.winner === "localPlayer"
                                && screen.duelManager.wonByForfeit
                                ? qsTranslate("duel", "Your opponent left the race.") : null
                rematchState: screen.resultMode ? screen.resultMode.rematch : "idle"
                rematchTimedOut: screen.duelManager.rematchTimedOut
                playAgainHandler: () => screen.playAgainAction()
                acceptRematchHandler: () => screen.acceptRematchAction()
                declineRematchHandler: () => screen.declineRematchAction()
                menuHandler: () => screen.backAction()
                settingsTab: "Connect"
                overlayStyle: false
            }
        }
    }
}
