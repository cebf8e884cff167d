import QtQuick
import Divoziz.ClassicSolo

// What the Solo screen, its hand row and its bot bar bind to.
Item {
    id: root
    property alias game: game
    property alias autoPlay: autoPlay
    readonly property int handCount: game.hand.count
    readonly property int wallCount: game.wallCount
    readonly property int drawsLeft: game.drawsLeft
    readonly property int groups: game.groups
    readonly property string stateName: game.stateName
    readonly property string recommended: game.recommendedDiscardID
    readonly property string status: autoPlay.statusLabel
    readonly property bool botActive: autoPlay.isActive
    readonly property string focusId: autoPlay.focusTileID
    property string firstTileId: ""

    SoloGameModel { id: game }
    SoloAutoPlayController { id: autoPlay }

    Repeater {
        id: row
        model: game.hand
        delegate: Item {
            required property string tileId
            required property int code
            required property string role
            required property bool isDrawn
            required property bool isRecommended
        }
    }

    function deal() {
        game.difficulty = 0
        game.mode = 1
        game.newGame()
        firstTileId = game.hand.get(0).tileId
    }
    function throwRecommended() {
        return game.discard(game.recommendedDiscardID)
    }
    function startBot() {
        return autoPlay.start(game, false)
    }
}
