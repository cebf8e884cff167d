import QtQuick
import Divoziz.Scenery

// Weather over a plate, the neon overlay and the particle overlay over a click target.
Item {
    id: scene
    width: 1280
    height: 720

    property string plate: "bg_neon_1"
    property int atmosphere: 0
    property bool neon: true
    property int clicks: 0
    property alias bridge: bridge

    Image {
        anchors.fill: parent
        source: SceneryArt.plateUrl(scene.plate)
        fillMode: Image.PreserveAspectCrop
    }
    NeonDynastyView {
        objectName: "neon"
        anchors.fill: parent
        visible: scene.neon
        opacity: 0.16
        running: false
        time: 3.5
    }
    SakuraView {
        objectName: "weather"
        anchors.fill: parent
        atmosphere: scene.atmosphere
        running: false
    }
    MouseArea {
        objectName: "target"
        x: 600; y: 300; width: 80; height: 80
        onClicked: scene.clicks++
    }
    ParticleBridge { id: bridge }
    NativeParticleOverlay {
        objectName: "particles"
        anchors.fill: parent
        bridge: bridge
        z: 200
    }
}
