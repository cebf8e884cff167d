pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The wall as a strip of face-down stacks of two: how many draws are left. Tiles taken from the
// wall's other end (replacements after kongs) leave gaps at the strip's start; the last stack is
// highlighted. The strip keeps the height of the largest count it must show.
Column {
    id: wall
    // The count shown: for Solo the draws left.
    property int remaining: 0
    // Tiles already taken from the other end of the wall.
    property int tailGone: 0
    property real handTileH: 60
    property real availW: 1184
    // The largest count the strip must make room for: for Solo the draw budget.
    property int capacity: 0
    property string backStyle: "jade"
    // A tile height of its own; 0 takes it from the hand's tiles.
    property real tileHOverride: 0
    property real renderScale: 1

    readonly property var layout: SoloLook.wallLayout(remaining, tailGone, handTileH, availW, capacity,
                                                      tileHOverride)

    spacing: 5

    // The count's digits keep one width whatever the language's serif, so the label does not
    // jitter as the wall shrinks. The words and the count stand on one baseline.
    Row {
        id: label
        objectName: "wallLabel"
        // The words before and after the count, from the translated pattern.
        readonly property var parts: qsTranslate("classic-solo", "WALL · %lld").split(/%(?:\d+\$)?lld/)
        readonly property string count: L10n.format("%lld", [wall.remaining])
        readonly property string text: parts.join(count)
        readonly property color color: wall.remaining > 5 ? Qt.rgba(1, 1, 1, 0.9) : Theme.systemRed
        readonly property real ascent: Math.max(wordsFace.ascent, digitsFace.ascent)
        anchors.horizontalCenter: parent.horizontalCenter

        FontMetrics {
            id: wordsFace
            font.family: Theme.serif
            font.pixelSize: 16
            font.bold: true
        }
        FontMetrics {
            id: digitsFace
            font.family: Theme.serifDigits
            font.pixelSize: 16
            font.bold: true
        }
        Repeater {
            model: label.parts.length * 2 - 1
            Text {
                required property int index
                readonly property bool isCount: index % 2 === 1
                objectName: isCount ? "wallCount" : "wallWords"
                y: label.ascent - (isCount ? digitsFace.ascent : wordsFace.ascent)
                text: isCount ? label.count : label.parts[index / 2]
                color: label.color
                font: isCount ? digitsFace.font : wordsFace.font
            }
        }
    }

    Item {
        objectName: "wallStacks"
        width: wall.availW
        height: wall.layout.areaHeight
        opacity: wall.remaining > 0 ? 1 : 0.25
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

        Column {
            y: wall.layout.lift
            width: parent.width
            spacing: 5 + wall.layout.lift
            // Counts as models: a draw changes the stacks' contents in place.
            Repeater {
                model: wall.layout.rows.length
                delegate: Item {
                    id: row
                    required property int index
                    readonly property var stacks: wall.layout.rows[index] || []
                    width: wall.availW
                    height: wall.layout.tileHeight + wall.layout.lift
                    Row {
                        anchors.bottom: parent.bottom
                        spacing: wall.layout.gap
                        Repeater {
                            model: row.stacks.length
                            delegate: Item {
                                id: stack
                                objectName: "wallStack"
                                required property int index
                                readonly property var info: row.stacks[index] || ({ backs: 0, isLast: false })
                                readonly property int backs: info.backs
                                width: wall.layout.tileWidth
                                height: wall.layout.tileHeight
                                SoloTileBack {
                                    opacity: stack.backs > 0 ? 1 : 0
                                    visible: opacity > 0
                                    w: wall.layout.tileWidth
                                    h: wall.layout.tileHeight
                                    style: wall.backStyle
                                    renderScale: wall.renderScale
                                    highlight: stack.backs === 1 && stack.info.isLast
                                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
                                }
                                SoloTileBack {
                                    opacity: stack.backs === 2 ? 1 : 0
                                    visible: opacity > 0
                                    y: -wall.layout.lift
                                    w: wall.layout.tileWidth
                                    h: wall.layout.tileHeight
                                    style: wall.backStyle
                                    renderScale: wall.renderScale
                                    highlight: stack.info.isLast
                                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
