import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// One rung in the ladder panel or strip: lit and ringed up to the best level, dimmed above it;
// the best tile carries a gold ring and the goal (when it is not the best) a white one. The rings
// stand `ringPad` points out from the tile, their strokes centred on that outline.
Item {
    id: rung

    property int level: 1
    property int best: 0
    property var goal: null
    property real cornerRadius: 5
    property real goldWidth: 2.5
    property real whiteWidth: 2
    property real ringPad: 3

    readonly property bool isBest: level === best
    readonly property bool isGoal: !isBest && goal !== null && goal !== undefined && level === goal

    objectName: "ladderTile"
    width: MergeMetrics.tileWidth(height)

    MergeTileFace {
        id: face
        height: rung.height
        level: rung.level
        ringed: rung.level <= rung.best
        dimmed: rung.level > rung.best
    }

    Rectangle {
        objectName: rung.isBest ? "bestRing" : "goalRing"
        readonly property real line: rung.isBest ? rung.goldWidth : rung.whiteWidth
        visible: rung.isBest || rung.isGoal
        anchors.fill: parent
        anchors.margins: -(rung.ringPad + line / 2)
        radius: rung.cornerRadius + rung.ringPad + line / 2
        color: "transparent"
        border.color: rung.isBest ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.85)
        border.width: line
    }
}
