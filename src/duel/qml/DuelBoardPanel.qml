import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.Connect
import Divoziz.Scenery
import "internal"

// One board of a duel race: the Connect board with what the timed power-ups do to it. Fog of War
// blurs it and sets it wobbling under drifting clouds (clicks still reach it); Tile Freeze lays an
// icy veil over it that takes the clicks itself. A board the user must not touch (the opponent's,
// or both while two bots are watched) carries a shield that swallows every pointer event.
//
// The fog's motion is driven by a 30-a-second tick that runs only while the board is fogged.
Item {
    id: panel
    objectName: "duelBoardPanel"

    required property DivozizViewModel board
    property ParticleBridge particleBridge: null
    property bool interactive: true
    // π × seconds since 1 January 2001, 00:00 UTC; only moves while fogged.
    property real phase: 0

    readonly property bool fogged: !!board && board.isFogged
    readonly property bool frozen: !!board && board.isFrozen
    readonly property alias boardView: boardView

    // 0 without fog, 1 with it: the blur, the tilt and the scale ease in and out with it.
    property real fogAmount: fogged ? 1 : 0
    Behavior on fogAmount { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

    readonly property real referenceDate: 978307200  // 2001-01-01T00:00:00Z in Unix seconds
    function tick() { phase = Math.PI * (Date.now() / 1000 - referenceDate) }

    Timer {
        objectName: "fogTimeline"
        interval: 33
        repeat: true
        triggeredOnStart: true
        running: panel.fogged
        onTriggered: panel.tick()
    }

    DivozizBoardView {
        id: boardView
        objectName: "duelBoard"
        anchors.fill: parent
        vm: panel.board
        particleBridge: panel.particleBridge
        screenSize: Qt.size(0, 0)
        // The board is drawn into a picture of its own, redrawn only when the board changes: the
        // frames in between (the weather, the other board, the bar) take it as it is.
        layer.enabled: true
        layer.smooth: true
        layer.effect: panel.fogAmount > 0 ? fogBlur : null
        transform: [
            Rotation {
                origin.x: boardView.width / 2
                origin.y: boardView.height / 2
                axis.x: Math.sin(0.7 * panel.phase)
                axis.y: Math.cos(1.3 * panel.phase)
                axis.z: 0
                angle: panel.fogAmount * 3 * Math.sin(panel.phase)
            },
            Scale {
                origin.x: boardView.width / 2
                origin.y: boardView.height / 2
                xScale: 1 + panel.fogAmount * 0.02 * Math.sin(0.5 * panel.phase)
                yScale: xScale
            }
        ]
    }

    Component {
        id: fogBlur
        FastBlur { radius: 16 * panel.fogAmount }
    }

    FogOverlay {
        objectName: "fogOverlay"
        anchors.fill: parent
        phase: panel.phase
        opacity: panel.fogged ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }
    }

    FrozenOverlay {
        objectName: "frozenOverlay"
        anchors.fill: parent
        opacity: panel.frozen ? 1 : 0
        // Only a shown veil takes clicks: one fading out no longer holds the board.
        visible: opacity > 0
        enabled: panel.frozen
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }

    PointerShield {
        objectName: "clickShield"
        anchors.fill: parent
        visible: !panel.interactive
    }
}
