import QtQuick
import Divoziz.Match

// Undo, Hint, Shuffle and New game, each with what is left of its allowance.
Row {
    id: toolbar
    required property TripleMatchModel game
    spacing: 14

    MatchActionButton {
        objectName: "matchUndoButton"
        title: toolbar.game.undoTitle
        icon: "arrow.uturn.backward"
        enabled: toolbar.game.canUndo
        onClicked: toolbar.game.undoMove()
    }
    MatchActionButton {
        objectName: "matchHintButton"
        title: toolbar.game.hintTitle
        icon: "lightbulb.fill"
        enabled: toolbar.game.canHint
        onClicked: toolbar.game.showHint()
    }
    MatchActionButton {
        objectName: "matchShuffleButton"
        title: toolbar.game.shuffleTitle
        icon: "shuffle"
        enabled: toolbar.game.canShuffle
        onClicked: toolbar.game.shuffleBoard()
    }
    MatchActionButton {
        objectName: "matchNewGameButton"
        title: qsTranslate("match", "New game")
        icon: "arrow.clockwise"
        onClicked: toolbar.game.newGame()
    }
}
