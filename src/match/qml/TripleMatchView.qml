import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo
import Divoziz.Match
import "internal"

// The Match screen: the header with the level and the counters, the layered pile, the tray, the
// toolbar, the end card once a game is over, and QUIT. The screen owns its game, dealt from the
// stored level as it opens; leaving the screen drops the game.
Item {
    id: view
    objectName: "tripleMatchView"

    // The window's Connect model: the felt takes the room's backdrop from it.
    property var vm: null
    signal exit()

    readonly property alias game: game
    readonly property var measures: game.measures(width, height)

    // The least the screen needs.
    implicitWidth: 820
    implicitHeight: 640

    TripleMatchModel {
        id: game
    }

    // 1. The felt.
    SoloFelt {
        anchors.fill: parent
        vm: view.vm
    }

    // 2. The main column, centred between 50 points at the top and 12 at the bottom.
    Item {
        anchors.fill: parent
        anchors.topMargin: 50
        anchors.bottomMargin: 12
        Column {
            anchors.centerIn: parent
            spacing: 14
            MatchHeader {
                anchors.horizontalCenter: parent.horizontalCenter
                game: game
            }
            MatchBoard {
                id: board
                anchors.horizontalCenter: parent.horizontalCenter
                game: game
                measures: view.measures
            }
            MatchTray {
                anchors.horizontalCenter: parent.horizontalCenter
                game: game
                measures: view.measures
                board: board
            }
            MatchToolbar {
                anchors.horizontalCenter: parent.horizontalCenter
                game: game
            }
        }
    }

    // 3. The end card, while the game is over.
    Loader {
        anchors.fill: parent
        active: game.status !== "playing"
        sourceComponent: MatchEndCard {
            game: game
            onMenu: view.exit()
        }
    }

    // 4. QUIT, above the card.
    MatchQuitBar {
        x: 80
        y: 10
        onClicked: view.exit()
    }
}
