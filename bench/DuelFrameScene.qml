import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.Duel

// The heaviest Connect Duel race screen: two largest duel boards (square, Hard, stacked) over the
// room's backdrop and weather, in either layout, optionally both fogged and frozen.
Item {
    id: scene
    width: 1280
    height: 720

    property bool pip: false
    property bool effects: false
    property alias duel: duel

    DuelManager { id: duel }
    ParticleBridge { id: bridge }

    ThemeBackgroundView {
        vm: duel.playerVM
        screenSize: Qt.size(scene.width, scene.height)
        animated: false
    }
    SakuraView {
        anchors.fill: parent
        atmosphere: duel.playerVM.currentAtmosphere
    }
    DuelBoardView {
        anchors.fill: parent
        duelManager: duel
        particleBridge: bridge
        screenSize: Qt.size(scene.width, scene.height)
    }
    NativeParticleOverlay {
        anchors.fill: parent
        bridge: bridge
        z: 200
    }

    function deal() {
        duel.usePiPLayout = scene.pip
        for (const board of [duel.playerVM, duel.botVM]) {
            board.difficulty = 2
            board.layoutType = 0
            board.is3DMode = true
            board.currentEnvironment = 0
            board.startNewGame(false, false)
            board.enterPlaying()
            if (scene.effects) {
                board.applyFogOfWar(100000)
                board.applyTileFreeze(100000)
            }
        }
        duel.playerVM.applyRoomBackground()
        MaterialSimulationManager.setBackdropPicture(duel.playerVM.currentBackground)
    }
}
