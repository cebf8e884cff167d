import QtQuick
import Divoziz.Foundation

// The duel result card alone, with the actions it calls logged.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#2a2420"
    property alias card: card
    property var actions: []

    function act(name) { actions = actions.concat([name]) }

    DuelResultView {
        id: card
        anchors.fill: parent
        opponentName: "BOT Lv.5"
        playAgainHandler: () => fixture.act("playAgain")
        menuHandler: () => fixture.act("menu")
        acceptRematchHandler: () => fixture.act("accept")
        declineRematchHandler: () => fixture.act("decline")
    }
}
