import QtQuick
import Divoziz.Connect

// A bare board: one cell per tile row, bound to the roles a tile view reads, and a listener on
// the event stream, as the board view will have them.
Item {
    id: root
    width: 800
    height: 600

    property alias board: model
    property var eventKinds: []
    property int lastMatchX: -1

    DivozizViewModel {
        id: model
    }

    Connections {
        target: model
        function onGameEvents(event) {
            root.eventKinds = root.eventKinds.concat([event.kind])
            if (event.kind === "match")
                root.lastMatchX = event.tile2.x
        }
    }

    Repeater {
        model: root.board.tiles
        delegate: Item {
            objectName: "tileCell"
            required property string tileId
            required property var val
            required property int tileX
            required property int tileY
            required property int tileZ
            required property bool isSelected
            required property bool isEmpty
            required property bool isCovered
            required property bool isHinted
            required property bool isBotFocus
            visible: !isEmpty
            function tap() { return root.board.tapTile(tileId) }
        }
    }
}
