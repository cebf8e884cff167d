import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicTables

// The four-player table mid-hand: the three bot seats with their hidden hands and sets, four
// rivers, the compass, the player's hand with the hint on, on the felt with its weather and the
// particle overlay.
Item {
    id: scene
    width: 1280
    height: 720

    required property var game
    // Draws only the felt and its weather, for scale.
    property bool feltOnly: false

    DivozizViewModel {
        id: connectModel
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    SoloFourView {
        id: screen
        anchors.fill: parent
        game: scene.game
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
        if (feltOnly)
            hide(screen)
    }
    // The table canvas, wherever it lies under the screen.
    function hide(item) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === "tableCanvas")
                item.children[i].opacity = 0
            else
                hide(item.children[i])
        }
    }
}
