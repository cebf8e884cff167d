import QtQuick
import Divoziz.Foundation
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicSolo

// The Solo screen as the root view shows it: over its own models, with the particle overlay, and
// counting what it asks of its owner.
Item {
    id: fixture
    width: 1280
    height: 720

    property alias game: soloModel
    property alias vm: connectModel
    property bool autoStartBot: false
    property bool showScreen: false
    property int exits: 0
    property int shops: 0
    property int bursts: 0
    readonly property var screen: loader.item
    // Recording mode's wish that the chrome hide (the root view's environment entry).
    property bool chromeHidden: false
    onChromeHiddenChanged: AppEnvironment.recordingChromeHidden = chromeHidden
    Component.onDestruction: AppEnvironment.recordingChromeHidden = false

    SoloGameModel { id: soloModel }
    DivozizViewModel {
        id: connectModel
        boardShape: 1
    }
    ParticleBridge {
        id: bridge
        onWinSubject: fixture.bursts += 1
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: fixture.showScreen
        sourceComponent: SoloDivozizView {
            game: soloModel
            vm: connectModel
            particleBridge: bridge
            autoStartBot: fixture.autoStartBot
            onExit: fixture.exits += 1
            onShop: fixture.shops += 1
        }
    }
    NativeParticleOverlay {
        anchors.fill: parent
        bridge: bridge
        z: 200
    }
}
