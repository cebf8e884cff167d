import QtQuick
import Divoziz.Connect
import Divoziz.Scenery

// The heaviest Connect screen: the largest board (landscape, Hard, stacked) over its backdrop
// and weather, with or without the live ink simulation.
Item {
    id: scene
    width: 1280
    height: 720

    property int environment: 2
    property bool animated: false
    // Resting tiles drawn a layer at a time, or (false) each tile view drawing itself.
    property bool batched: true
    property alias vm: model
    property alias bridge: bridge

    DivozizViewModel {
        id: model
        boardShape: 1
    }
    ParticleBridge { id: bridge }

    ThemeBackgroundView {
        vm: model
        screenSize: Qt.size(scene.width, scene.height)
        animated: scene.animated
    }
    DivozizBoardView {
        anchors.fill: parent
        vm: model
        particleBridge: bridge
        screenSize: Qt.size(scene.width, scene.height)
        batchesRestingTiles: scene.batched
    }
    SakuraView {
        anchors.fill: parent
        atmosphere: model.currentAtmosphere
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
