import QtQuick
import Divoziz.Connect
import Divoziz.Duel
import Divoziz.Foundation

// What the heads-up display and the settings sheet bind to.
Item {
    id: root
    property alias autoPlay: autoPlay
    property alias board: board
    readonly property string status: autoPlay.statusText
    readonly property bool active: autoPlay.isActive
    readonly property bool between: autoPlay.isBetweenBoards
    readonly property int cleared: autoPlay.boardsCleared
    readonly property int abandoned: autoPlay.boardsAbandoned
    readonly property int speed: autoPlay.settings.speed
    readonly property string grandmaster: BotLevels.levelName(9)

    DivozizViewModel { id: board }
    AutoPlayController { id: autoPlay }

    function startOnBoard() {
        board.startNewGame(false, true)
        board.enterPlaying()
        autoPlay.start(board, false, false)
    }
}
