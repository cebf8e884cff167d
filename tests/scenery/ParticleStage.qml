// The particle overlay over a dark floor, fed by its own bridge as a game screen feeds it.
import QtQuick
import Divoziz.Scenery

Item {
    id: stage

    readonly property ParticleBridge bridge: ParticleBridge {}

    width: 1280
    height: 720

    Rectangle {
        anchors.fill: parent
        color: "#101418"
    }

    NativeParticleOverlay {
        objectName: "particles"
        anchors.fill: parent
        bridge: stage.bridge
    }
}
