import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.Duel
import Divoziz.Shell

// The game models of one main window, made once, in this order, and living as long as the root
// view. Screens, sheets and the modes' entries are made from them.
QtObject {
    readonly property DivozizViewModel vm: DivozizViewModel {
        objectName: "connectModel"
        boardShape: 1  // the landscape board of the main window
    }
    readonly property ParticleBridge particleBridge: ParticleBridge {}
    readonly property AutoPlayController autoPlay: AutoPlayController {
        objectName: "autoPlay"
    }
    readonly property MouseIdleWatcher mouseIdle: MouseIdleWatcher {}
}
