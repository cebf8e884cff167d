import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal/MergeMotion.js" as Motion

// The large arrow that flashes the direction of each move: it stands 54 points in from the edge
// the move goes towards, grows from 0.7 to 1.18, drifts 26 points on and fades out in 0.65 s.
// Every flash makes a new arrow, so a repeated direction starts over. It takes no input.
Item {
    id: arrow

    // { id, direction } of the model's flash.
    property var flash: null
    property real side: 0
    property bool shown: false
    // 0 when it appears, 1 when it has faded.
    property real progress: shown ? 1 : 0

    readonly property int direction: flash ? flash.direction : 0
    readonly property point place: MergeMetrics.moveArrowPosition(direction, side)
    readonly property point drift: MergeMetrics.moveArrowDrift(direction)

    objectName: "moveArrow"
    anchors.fill: parent
    enabled: false

    Behavior on progress {
        NumberAnimation { duration: 650; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOutCurve }
    }

    MergeGlyphPicture {
        id: glyph
        objectName: "moveArrowGlyph"
        width: implicitWidth
        height: implicitHeight
        x: arrow.place.x - width / 2 + arrow.drift.x * arrow.progress
        y: arrow.place.y - height / 2 + arrow.drift.y * arrow.progress
        scale: 0.7 + (1.18 - 0.7) * arrow.progress
        opacity: 1 - arrow.progress
        symbol: MergeMetrics.arrowSymbol(arrow.direction)
        symbolSize: 76
        symbolWeight: 1.9
        topColor: Qt.rgba(1.0, 0.95, 0.7, 1)
        bottomColor: Theme.imperialGold
        glowColor: Qt.alpha(Theme.imperialGold, 0.95)
        glowRadius: 14
        shadowColor: Qt.rgba(1, 1, 1, 0.7)
        shadowRadius: 3
    }

    Component.onCompleted: shown = true
}
