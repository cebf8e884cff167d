// The particle overlay over a dark floor, with a steady stream of requests to draw.
import QtQuick
import Divoziz.Scenery

Item {
    id: scene

    readonly property ParticleBridge bridge: ParticleBridge {}

    width: 1280
    height: 720

    // A celebration and a chain of three matches, as at a Classic win on a busy board.
    function burst(frame) {
        bridge.winSubject(Qt.point(640, 500))
        for (let i = 0; i < 3; ++i) {
            bridge.emitSubject(Qt.point(400 + 240 * i, 300), 40)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#101418"
    }

    NativeParticleOverlay {
        anchors.fill: parent
        bridge: scene.bridge
    }
}
