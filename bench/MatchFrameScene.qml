import QtQuick
import Divoziz.Connect
import Divoziz.Match

// The Match screen in a 1280 x 720 window over the room's felt, at the level stored.
Item {
    id: scene
    width: 1280
    height: 720

    readonly property alias game: screen.game

    DivozizViewModel { id: vm }

    TripleMatchView {
        id: screen
        anchors.fill: parent
        vm: vm
    }
}
