import QtQuick
import Divoziz.Connect
import Divoziz.Scenery

// A Connect screen: backdrop, board, weather and particles over one board model.
Item {
    id: scene
    width: 1280
    height: 720

    property int environment: 0
    property int tileSet: 0
    property int difficulty: 0
    property bool stacked: false
    property bool animated: false
    property alias vm: model
    property alias bridge: bridge
    property alias board: board

    DivozizViewModel {
        id: model
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    ThemeBackgroundView {
        objectName: "backdrop"
        vm: model
        screenSize: Qt.size(scene.width, scene.height)
        animated: scene.animated
    }
    DivozizBoardView {
        id: board
        objectName: "board"
        anchors.fill: parent
        vm: model
        particleBridge: bridge
        screenSize: Qt.size(scene.width, scene.height)
    }
    SakuraView {
        objectName: "weather"
        anchors.fill: parent
        atmosphere: model.currentAtmosphere
        running: false
    }
    NativeParticleOverlay {
        objectName: "particles"
        anchors.fill: parent
        bridge: bridge
        z: 200
    }

    function deal() {
        model.difficulty = scene.difficulty
        model.layoutType = 0
        model.is3DMode = scene.stacked
        model.currentEnvironment = scene.environment
        model.currentTileSet = scene.tileSet
        model.applyRoomBackground()
        model.startNewGame(false, false)
    }
}
