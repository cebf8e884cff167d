import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicSolo

// The heaviest Classic Solo screen: a full Classic hand, the Easy wall's two rows of stacks and
// the hint panel open, on the felt with its weather and the particle overlay.
Item {
    id: scene
    width: 1280
    height: 720

    SoloGameModel { id: soloModel }
    DivozizViewModel {
        id: connectModel
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    SoloDivozizView {
        id: screen
        anchors.fill: parent
        game: soloModel
        vm: connectModel
        particleBridge: bridge
    }
    NativeParticleOverlay {
        anchors.fill: parent
        bridge: bridge
        z: 200
    }

    function deal() {
        connectModel.applyRoomBackground()
        soloModel.mode = 1
        soloModel.difficulty = 0
        soloModel.newGame()
        screen.showHint = true
    }
}
