import QtQuick
import Divoziz.Foundation
import Divoziz.Duel

// The race screen over a stand-in duel manager, with the actions the root view would give it.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#2a2420"
    property alias duel: duel
    property alias screen: screen
    property var actions: []
    property bool withLobby: true
    // What the root view's recording mode says.
    property bool chromeHidden: false
    onChromeHiddenChanged: AppEnvironment.recordingChromeHidden = chromeHidden
    Component.onDestruction: AppEnvironment.recordingChromeHidden = false

    function act(name) { actions = actions.concat([name]) }

    FakeDuelManager { id: duel }

    DuelBoardView {
        id: screen
        anchors.fill: parent
        duelManager: duel
        backHandler: () => fixture.act("back")
        backToLobbyHandler: fixture.withLobby ? () => fixture.act("backToLobby") : null
        duelBlockedByOrbsHandler: () => fixture.act("blockedByOrbs")
    }
}
