import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicTables

// The two-player table against the bot, waiting for the player with the hint on, on the felt
// with its weather and the particle overlay.
Item {
    id: scene
    width: 1280
    height: 720

    required property var duel

    DivozizViewModel {
        id: connectModel
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    SoloDuelView {
        id: screen
        anchors.fill: parent
        duel: scene.duel
        vm: connectModel
        particleBridge: bridge
    }
    NativeParticleOverlay {
        anchors.fill: parent
        bridge: bridge
        z: 200
    }

    function prepare() {
        connectModel.applyRoomBackground()
        screen.showHint = true
    }
}
