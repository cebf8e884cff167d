import QtQuick
import Divoziz.Duel

// The duel lobby over a stand-in nearby transport, match transport and sound service.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#2a2420"
    property alias lobby: lobby
    property alias multipeer: multipeer
    property var actions: []
    property var effects: []
    property bool shown: true

    function act(name) { actions = actions.concat([name]) }

    FakeMultipeer { id: multipeer }
    QtObject {
        id: gameCenter
        function cancelMatchmaking() { fixture.act("cancelMatchmaking") }
    }
    QtObject {
        id: sound
        function playEffect(id) { fixture.effects = fixture.effects.concat([id]) }
    }

    DuelLobbyView {
        id: lobby
        anchors.fill: parent
        visible: fixture.shown
        multipeer: multipeer
        gc: gameCenter
        sound: sound
        title: "DUEL ARENA"
        subtitle: "Choose your opponent"
        game: "connect"
        botLevel: 5
        botHandler: (level) => fixture.act("bot(" + level + ")")
        startLocalHandler: () => fixture.act("startLocal")
        cancelHandler: () => fixture.act("cancel")
    }
}
