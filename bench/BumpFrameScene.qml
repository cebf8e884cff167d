import QtQuick
import Divoziz.Bump

// The busiest Bump board: a full 6 x 6 board, 600 points square, in a 1280 x 720 window.
Item {
    id: scene
    width: 1280
    height: 720

    property alias game: game

    MergeGameModel { id: game }

    MergeBoardView {
        x: (scene.width - side) / 2
        y: (scene.height - side) / 2
        model: game
        side: 600
    }
}
