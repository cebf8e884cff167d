import QtQuick
import Divoziz.Foundation
import Divoziz.Scenery
import Divoziz.Duel

// The Connect Duel as the root view shows it: the race screen and, while two bots are watched,
// the winner's banner in the middle and the spectate bar at the bottom. Leaving (QUIT, the card's
// menu, STOP or Esc) stops the watching, leaves the duel and closes the screen.
Item {
    id: duelScreen
    objectName: "connectDuelScreen"

    required property var duelManager
    // The watched bot-versus-bot series, or null.
    property var spectate: null
    property ParticleBridge particleBridge: null
    // Close the screen; back to the duel lobby; the balance is too low for another duel.
    property var closeHandler: null
    property var backToLobbyHandler: null
    property var duelBlockedByOrbsHandler: null

    readonly property bool watching: !!spectate && spectate.isActive
    readonly property alias raceScreen: race

    function call(action) {
        if (typeof action === "function")
            action()
    }
    function leave() {
        if (spectate)
            spectate.stop()
        duelManager.leaveDuel()
        call(closeHandler)
    }

    DuelBoardView {
        id: race
        anchors.fill: parent
        duelManager: duelScreen.duelManager
        particleBridge: duelScreen.particleBridge
        backHandler: () => duelScreen.leave()
        backToLobbyHandler: () => duelScreen.call(duelScreen.backToLobbyHandler)
        duelBlockedByOrbsHandler: () => duelScreen.call(duelScreen.duelBlockedByOrbsHandler)
    }

    Item {
        objectName: "duelSpectateLayer"
        anchors.fill: parent
        visible: duelScreen.watching
        DuelSpectateBanner {
            anchors.centerIn: parent
            controller: duelScreen.spectate
        }
        DuelSpectateBar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            controller: duelScreen.spectate
            duel: duelScreen.duelManager
            stopHandler: () => duelScreen.leave()
            // In recording mode the bar fades with the resting pointer; Esc still stops.
            opacity: AppEnvironment.recordingChromeHidden ? 0 : 1
            enabled: opacity > 0.5
            Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }
        }
    }
}
