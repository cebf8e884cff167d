import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicSolo
import Divoziz.ClassicTables
import Divoziz.Duel
import Divoziz.Online
import Divoziz.Shell

// The game models of one main window, made once, in this order, and living as long as the root
// view. Screens, sheets and the modes' entries are made from them.
QtObject {
    readonly property DivozizViewModel vm: DivozizViewModel {
        objectName: "connectModel"
        boardShape: 1  // the landscape board of the main window
    }
    readonly property ParticleBridge particleBridge: ParticleBridge {}
    readonly property SoloGameModel soloGame: SoloGameModel {
        objectName: "soloGame"
    }
    // The Connect Duel, with its two race boards.
    readonly property DuelManager duelManager: DuelManager {
        objectName: "duelManager"
    }
    // The Classic tables: two players (against the bot, a peer or watched), and four.
    readonly property SoloDuelManager soloDuel: SoloDuelManager {
        objectName: "soloDuel"
    }
    readonly property SoloFourManager soloFour: SoloFourManager {
        objectName: "soloFour"
    }
    // Watch Bot Play of the two-player table: two bots play on the table manager.
    readonly property SoloDuelSpectateController soloDuelSpectate: SoloDuelSpectateController {
        objectName: "soloDuelSpectate"
    }
    // The nearby transport the duel lobbies find players through.
    readonly property MultipeerManager multipeerManager: MultipeerManager {
        objectName: "multipeerManager"
    }
    readonly property AutoPlayController autoPlay: AutoPlayController {
        objectName: "autoPlay"
    }
    // Watch Bot Play of the Connect Duel: two bots race on the duel manager's boards.
    readonly property DuelSpectateController duelSpectate: DuelSpectateController {
        objectName: "duelSpectate"
    }
    readonly property MouseIdleWatcher mouseIdle: MouseIdleWatcher {}
}
