import QtQuick
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.Duel

// The Connect board between the heads-up display's top row and its control bar; while the bot
// plays, clicks on the board do nothing.
Item {
    id: boardScreen
    objectName: "connectBoardScreen"
    required property DivozizViewModel vm
    required property ParticleBridge particleBridge
    required property AutoPlayController autoPlay

    readonly property real topGap: Math.max(0.1 * height, 76)
    readonly property real bottomGap: Math.max(0.17 * height, 124)

    DivozizBoardView {
        objectName: "connectBoard"
        x: 0
        y: boardScreen.topGap
        width: boardScreen.width
        height: boardScreen.height - boardScreen.topGap - boardScreen.bottomGap
        vm: boardScreen.vm
        particleBridge: boardScreen.particleBridge
        screenSize: Qt.size(boardScreen.width, boardScreen.height)
        enabled: !boardScreen.autoPlay.isActive
    }
}
