import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Scenery
import Divoziz.ClassicSolo
import "internal"

// The Classic two-player table: a hand against the bot, against a peer, or between two bots the
// user watches. It keeps no game state: it draws the table manager's hand on a 1240 × 640 design
// canvas scaled to the window, the state overlays, the result card and the chrome, and turns the
// player's taps into moves.
Item {
    id: view
    objectName: "soloDuelView"

    // The table manager (SoloDuelManager).
    required property var duel
    // The Connect model: the felt's room, moved on at every new hand.
    required property var vm
    property ParticleBridge particleBridge: null
    // Leave the screen; back to the Classic duel lobby; the shop (absent: no "Get Orbs"); a
    // next hand refused for want of Orbs.
    property var onExit: null
    property var onBackToLobby: null
    property var onShop: null
    property var onBlockedByOrbs: null
    // The watching driver (SoloDuelSpectateController) while two bots play, or null.
    property var spectate: null
    property var sound: SoundManager
    property var economy: EconomyManager
    property bool chromeHidden: AppEnvironment.recordingChromeHidden

    // View state.
    property bool showHint: false
    property bool resultVisible: false

    readonly property var table: duel.table
    readonly property bool hasMatch: table.seats !== undefined
    readonly property int groups: hasMatch ? table.groups : 3
    readonly property real handTileHeight: Math.min(92, 1184 / ((3 * groups + 2) * 0.74 * 1.16))
    // The design canvas is 640 high; a table taller than that (a large wall) is fitted whole.
    readonly property real designHeight: Math.max(640, tableArea.implicitHeight)
    readonly property real tableScale: Math.max(0.3, Math.min(width / 1240,
                                                              Math.max(120, height - 64 - 28) / designHeight))
    readonly property bool online: duel.duelModeName === "online"
    readonly property int fee: economy.duelFee

    // The result card's outcome and rematch controls, from the table's state; null: no card.
    readonly property var resultContext: {
        switch (duel.stateName) {
        case "finished":
            return { winner: duel.winnerName, rematch: "idle" }
        case "rematchWaiting":
            return { winner: duel.lastWinnerName !== "" ? duel.lastWinnerName : "localPlayer", rematch: "waiting" }
        case "rematchReceived":
            return { winner: duel.lastWinnerName !== "" ? duel.lastWinnerName : "opponent", rematch: "received" }
        default:
            return null
        }
    }
    // What the hint button may do now.
    readonly property bool hintEnabled: duel.isMyTurn && !showHint && economy.orbBalance >= economy.hintCost
                                        && !(hasMatch && table.moverComplete)
    // Whatever the hint showed belongs to one move.
    readonly property string moveKey: hasMatch ? table.turnsPlayed + ":" + table.phase : ""
    onMoveKeyChanged: showHint = false

    function call(action) {
        if (typeof action === "function")
            action()
    }
    function leave(quit) {
        if (spectate)
            spectate.stop()
        duel.reset(quit)
        call(onExit)
    }
    function hintAction() {
        economy.spendForHint()
        sound.playEffect(6)
        showHint = true
    }
    // How the hand ended, for the card; null while it has not.
    function resultTitle() {
        if (!hasMatch || table.phase !== "over")
            return null
        const result = table.result
        if (!result.isWin)
            return qsTranslate("classic-tables", "The wall ran out. A draw.")
        const name = result.seat === duel.localSeat ? qsTranslate("classic-tables", "You")
                                                    : duel.opponentDisplayName
        return result.byDiscard
                ? L10n.format(qsTranslate("classic-tables", "%@ won on a discard"), [name])
                : L10n.format(qsTranslate("classic-tables", "%@ completed the hand"), [name])
    }
    function playAgain() {
        if (online) {
            if (!duel.transportConnected) {
                duel.reset(false)
                call(onBackToLobby)
            } else if (economy.orbBalance >= fee) {
                duel.requestRematch()
            } else {
                duel.reset(true)
                call(onExit)
                call(onBlockedByOrbs)
            }
            return
        }
        if (economy.payForDuel()) {
            duel.startNextBotHand()
        } else {
            duel.reset(false)
            call(onExit)
            call(onBlockedByOrbs)
        }
    }
    function acceptFromResult() {
        if (economy.orbBalance >= fee) {
            duel.acceptRematch()
        } else {
            duel.declineRematch()
            call(onBackToLobby)
            call(onBlockedByOrbs)
        }
    }
    function declineFromResult() {
        duel.declineRematch()
        call(onBackToLobby)
    }
    function menuFromResult() {
        if (online)
            duel.declineRematch()
        duel.reset(false)
        call(onExit)
    }
    function stateChanged() {
        switch (duel.stateName) {
        case "finished":
            if (resultVisible || duel.spectating)
                return
            handEnd.begin(duel.winnerName === "localPlayer", Qt.point(0.5 * width, 0.7 * height))
            break
        case "rematchWaiting":
        case "rematchReceived":
            break
        default:
            resultVisible = false
            showHint = false
        }
    }

    Connections {
        target: view.duel
        function onStateChanged() { view.stateChanged() }
    }
    TableHandEnd {
        id: handEnd
        manager: view.duel
        vm: view.vm
        particleBridge: view.particleBridge
        lossPause: 900
        onRevealed: view.resultVisible = true
    }

    // The felt.
    SoloFelt {
        anchors.fill: parent
        vm: view.vm
    }

    // The table is drawn into a picture of its own and composed as one layer over the
    // felt: the frames in which only the weather falls take it as it is, and a change on it draws
    // it again. (Shown while the canvas is.)
    Item {
        id: restingContent
        anchors.fill: parent
        visible: view.hasMatch && !view.resultVisible
        layer.enabled: visible
    }

    // The table area on its design canvas.
    Item {
        id: canvas
        objectName: "tableCanvas"
        parent: restingContent
        visible: view.hasMatch && !view.resultVisible
        width: 1240
        height: view.designHeight
        x: (view.width - width) / 2
        y: 64 + (view.height - 64 - 28 - height) / 2
        scale: view.tableScale
        SoloDuelTableArea {
            id: tableArea
            objectName: "tableArea"
            x: 28
            width: 1184
            anchors.verticalCenter: parent.verticalCenter
            duel: view.duel
            showHint: view.showHint
            handTileHeight: view.handTileHeight
            renderScale: view.tableScale
            darkRoom: !!view.vm && view.vm.darkChrome
        }
    }

    // The state overlays.
    Rectangle {
        objectName: "preparingOverlay"
        anchors.fill: parent
        visible: opacity > 0
        opacity: view.duel.stateName === "matchmaking" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        color: Qt.rgba(0, 0, 0, 0.85)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        Column {
            anchors.centerIn: parent
            spacing: 16
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                scale: 1.4
                palette.dark: Theme.imperialGold
            }
            Text {
                text: qsTranslate("classic-tables", "Preparing match...")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 18
                font.bold: true
            }
        }
    }
    DisconnectOverlay {
        anchors.fill: parent
        visible: opacity > 0
        opacity: view.duel.stateName === "disconnected" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    // The result card: it fades in, and out again when the next hand begins.
    FadingLoader {
        objectName: "resultLayer"
        anchors.fill: parent
        shown: view.resultVisible && !view.duel.spectating && view.resultContext !== null
        // The card reads the table, which deals the next hand as the card goes.
        freezesAsItGoes: true
        duration: 300
        sourceComponent: TableResultCard {
            manager: view.duel
            shownWinner: view.resultContext ? view.resultContext.winner : "tie"
            rematchState: view.resultContext ? view.resultContext.rematch : "idle"
            customSubtitle: view.resultTitle()
            opponentName: view.duel.opponentName
            isOnline: view.online
            rematchTimedOut: view.duel.rematchTimedOut
            playAgainHandler: () => view.playAgain()
            acceptRematchHandler: () => view.acceptFromResult()
            declineRematchHandler: () => view.declineFromResult()
            menuHandler: () => view.menuFromResult()
            overlayStyle: false
            // Clear of the top bar, with the same room below.
            fitMargin: 6 + 60 + 8
        }
    }

    // The chrome.
    TableTopBar {
        objectName: "tableTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 6
        economy: view.economy
        sound: view.sound
        showsShop: typeof view.onShop === "function"
        opacity: view.chromeHidden ? 0 : 1
        enabled: !view.chromeHidden
        onQuit: view.leave(true)
        onShop: view.call(view.onShop)
    }
    SoloDuelSpectateBar {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        visible: view.duel.spectating
        spectate: view.spectate
        onStop: view.leave(false)
    }
    TableHintButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        visible: !view.duel.spectating && !view.resultVisible
        active: view.hintEnabled
        onRequested: view.hintAction()
    }
}
