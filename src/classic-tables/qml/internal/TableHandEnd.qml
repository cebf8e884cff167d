import QtQuick
import Divoziz.Scenery

// What a Classic table screen does around the end of a hand: every hand dealt moves the felt on
// to the next room (never to the Snow Temple); a hand the player won bursts twice at the table;
// the result card is asked for after a pause, longer after a win.
Item {
    id: end
    // The table manager: it signals handDealt.
    required property var manager
    // The Connect model, whose room the felt shows; absent in some tests.
    property var vm: null
    property ParticleBridge particleBridge: null
    // The pause before the card after a loss or a draw.
    property int lossPause: 1000

    // Time to show the result card.
    signal revealed()

    // Starts the pause before the card, with the win bursts at `point` when the player won.
    function begin(won, point) {
        if (won) {
            if (particleBridge) {
                particleBridge.winSubject(point)
                secondBurst.point = point
                secondBurst.start()
            }
            reveal.interval = 1400
        } else {
            reveal.interval = lossPause
        }
        reveal.start()
    }

    Connections {
        target: end.manager
        function onHandDealt() {
            if (end.vm)
                end.vm.advanceRoomExcluding(["Snow Temple"])
        }
    }
    Timer {
        id: secondBurst
        property point point
        interval: 450
        onTriggered: if (end.particleBridge) end.particleBridge.winSubject(point)
    }
    Timer {
        id: reveal
        objectName: "resultReveal"
        onTriggered: end.revealed()
    }
}
