import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.ClassicTables

// One of the Classic table screens, or the four-player lobby, over the managers the test gives,
// counting what the screen asks of its host.
Item {
    id: root
    width: 1280
    height: 720

    property var duel: null
    property var four: null
    property var spectate: null
    // "duel", "four" or "fourLobby".
    property string screen: "duel"
    property bool withShop: true
    property int exits: 0
    property int lobbyReturns: 0
    property int blocked: 0
    property int shops: 0
    property int bursts: 0
    property int starts: 0
    property int cancels: 0
    property alias vm: board

    DivozizViewModel {
        id: board
        boardShape: 1
    }
    ParticleBridge {
        id: bridge
        onWinSubject: root.bursts += 1
    }

    Loader {
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: root.screen === "duel" ? duelScreen
                                                : root.screen === "four" ? fourScreen : fourLobby
    }
    Component {
        id: duelScreen
        SoloDuelView {
            duel: root.duel
            vm: board
            particleBridge: bridge
            spectate: root.spectate
            onExit: () => root.exits += 1
            onBackToLobby: () => root.lobbyReturns += 1
            onShop: root.withShop ? () => root.shops += 1 : null
            onBlockedByOrbs: () => root.blocked += 1
        }
    }
    Component {
        id: fourScreen
        SoloFourView {
            game: root.four
            vm: board
            particleBridge: bridge
            onExit: () => root.exits += 1
            onShop: root.withShop ? () => root.shops += 1 : null
            onBlockedByOrbs: () => root.blocked += 1
        }
    }
    Component {
        id: fourLobby
        SoloFourLobbyView {
            game: root.four
            onStart: () => root.starts += 1
            onCancel: () => root.cancels += 1
        }
    }
}
