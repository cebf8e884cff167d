import QtQuick
import Divoziz.Foundation
import Divoziz.Match

// The end of a game: 勝 CLEARED! with the moves, or 敗 TRAY FULL with the tiles left and, while
// an undo is left, an Undo that takes the last tile back and plays on.
ResultScreen {
    id: card
    objectName: "matchEndCard"
    required property TripleMatchModel game
    signal menu()

    readonly property bool won: game.status === "won"

    seal: won ? "勝" : "敗"
    title: won ? qsTranslate("match", "CLEARED!") : qsTranslate("match", "TRAY FULL")
    titleColor: won ? "white" : "red"
    sections: [{
        header: "",
        rows: [
            { label: qsTranslate("match", "LEVEL"), value: TripleMatchLevels.title, small: false },
            card.won ? { label: qsTranslate("match", "MOVES"),
                         value: L10n.format("%lld", [card.game.moves]), small: false }
                     : { label: qsTranslate("match", "TILES LEFT"),
                         value: L10n.format("%lld", [card.game.tilesLeft]), small: false }
        ]
    }]
    buttons: Component {
        ResultButtons {
            tab: "Match"
            lead: card.game.cardOffersUndo ? undoButton : null
            onPlayAgain: card.game.newGame()
            onMenu: card.menu()
        }
    }

    // The card lies over the whole screen: nothing under it takes a click, and nothing under it
    // keeps the pointer's hover (a tile's name would stay up over the card).
    MouseArea {
        objectName: "endCardShield"
        z: -1
        anchors.fill: parent
        hoverEnabled: true
    }

    Component {
        id: undoButton
        MatchActionButton {
            objectName: "cardUndoButton"
            title: card.game.undoTitle
            icon: "arrow.uturn.backward"
            onClicked: card.game.undoMove()
        }
    }
}
