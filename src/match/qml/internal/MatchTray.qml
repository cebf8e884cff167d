pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo
import Divoziz.Match

// The tray: one dark slot per place, and the tray's tiles over them left to right. A tile taken
// from the pile flies here from its place on the pile; the tiles after it slide along; a triple
// shrinks away once its last tile has landed. The border is gold while more than one slot is
// empty, red from the last empty slot on.
Rectangle {
    id: tray
    objectName: "matchTray"
    required property TripleMatchModel game
    required property var measures
    // The pile, where taken tiles fly in from.
    required property MatchBoard board

    readonly property real face: measures.trayFaceSize
    readonly property real slotWidth: measures.faceAspect * face + 6
    readonly property real slotHeight: face + 6
    readonly property real pitch: slotWidth + slots.spacing

    width: slots.implicitWidth + 20
    height: slots.implicitHeight + 20
    radius: 14
    // A pale glass over the felt.
    color: Qt.rgba(0.85, 0.87, 0.90, 0.18 * 0.7)
    border.width: 2
    border.color: game.trayNearlyFull ? "red"
                                      : Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g,
                                                Theme.imperialGold.b, 0.6)

    Row {
        id: slots
        x: 10
        y: 10
        spacing: 6
        Repeater {
            model: tray.game.trayCapacity
            delegate: Rectangle {
                objectName: "traySlot"
                width: tray.slotWidth
                height: tray.slotHeight
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.45)
            }
        }
    }

    Item {
        id: tiles
        x: 10
        y: 10
        width: slots.width
        height: slots.height
        Repeater {
            model: tray.game.tray
            delegate: Item {
                id: trayTile
                objectName: "trayTile:" + tileId
                required property int index
                required property int tileId
                required property string assetName
                required property string displayName
                required property real tileX
                required property real tileY
                required property int tileZ
                required property bool flies
                required property bool clearing

                x: index * tray.pitch + 3
                y: 3
                width: tray.slotWidth - 6
                height: tray.face
                Behavior on x { Spring {} }
                scale: clearing ? 0.00001 : 1
                opacity: clearing ? 0 : 1
                Behavior on scale { Spring {} }
                Behavior on opacity { Spring {} }

                SoloTileView {
                    id: face
                    assetName: trayTile.assetName
                    displayName: trayTile.displayName
                    role: "floater"
                    size: tray.face
                    transform: [
                        Scale {
                            id: flightScale
                            origin.x: 0
                            origin.y: 0
                        },
                        Translate {
                            id: flightShift
                        }
                    ]
                }

                // A taken tile starts where it lay on the pile, at the pile's size; a tile put
                // back by an undo grows in its slot.
                ParallelAnimation {
                    id: flight
                    Spring { target: flightShift; property: "x"; to: 0 }
                    Spring { target: flightShift; property: "y"; to: 0 }
                    Spring { target: flightScale; property: "xScale"; to: 1 }
                    Spring { target: flightScale; property: "yScale"; to: 1 }
                }
                Spring {
                    id: growIn
                    target: face
                    property: "scale"
                    from: 0.00001
                    to: 1
                }
                Component.onCompleted: {
                    if (!flies) {
                        growIn.start()
                        return
                    }
                    const from = tray.board.mapToItem(tiles, tray.board.faceX(tileX, tileZ),
                                                      tray.board.faceY(tileY, tileZ))
                    const ratio = tray.board.faceSize / tray.face
                    flightShift.x = from.x - x
                    flightShift.y = from.y - y
                    flightScale.xScale = ratio
                    flightScale.yScale = ratio
                    flight.start()
                }
            }
        }
    }

    // The spring every tile moves with.
    component Spring: SpringNumber {
        response: tray.game.springResponse
        dampingFraction: tray.game.springDamping
    }
}
