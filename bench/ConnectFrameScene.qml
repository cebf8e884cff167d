import QtQuick
import Divoziz.Connect
import Divoziz.Scenery

// The heaviest Connect screen: the largest board (landscape, Hard, stacked) over its dimmed
// backdrop and weather, with or without the live ink simulation.
Item {
    id: scene
    width: 1280
    height: 720

    property int environment: 2
    property bool animated: false
    // Resting tiles drawn a layer at a time, or (false) each tile view drawing itself.
    property bool batched: true
    // The screen's parts, left out one by one to see what each costs.
    property bool showsWeather: true
    property bool showsBoard: true
    property alias vm: model
    property alias bridge: bridge

    DivozizViewModel {
        id: model
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    // As the root view stacks them: the backdrop with its dimming, the weather, the board.
    ThemeBackgroundView {
        vm: model
        screenSize: Qt.size(scene.width, scene.height)
        animated: scene.animated
        dimming: 0.3
    }
    SakuraView {
        anchors.fill: parent
        visible: scene.showsWeather
        atmosphere: model.currentAtmosphere
    }
    DivozizBoardView {
        anchors.fill: parent
        visible: scene.showsBoard
        vm: model
        particleBridge: bridge
        screenSize: Qt.size(scene.width, scene.height)
        batchesRestingTiles: scene.batched
    }
    NativeParticleOverlay {
        anchors.fill: parent
        bridge: bridge
        z: 200
    }

    function deal() {
        model.difficulty = 2
        model.layoutType = 0
        model.is3DMode = true
        model.currentEnvironment = scene.environment
        model.applyRoomBackground()
        MaterialSimulationManager.setBackdropPicture(model.currentBackground)
        model.startNewGame(false, false)
    }
}
