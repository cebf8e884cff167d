import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// A Bump tile as every Bump screen shows it: the tile's picture, optionally ringed in its suit's
// colour (the honours' ring glows), optionally with its value in the bottom-trailing corner, and
// optionally dimmed: drawn at 0.3 opacity and with its saturation cut to 0.4, ring and value
// included (the picture is painted desaturated; the value's colour is cut to match). The value
// grows with the tile but never drops below 9 points, so below 60 points a long one would run
// across the whole picture (2048 on the goal card's 34-point tile): there a value wider than three
// quarters of the face is left out.
Item {
    id: face

    property int level: 1
    property bool showValue: false
    property bool ringed: false
    property bool dimmed: false
    readonly property bool loaded: art.loaded
    readonly property color labelColor: Qt.rgba(0.23, 0.22, 0.18, 1)

    width: MergeMetrics.tileWidth(height)
    opacity: dimmed ? 0.3 : 1

    MergeTileArt {
        id: art
        height: face.height
        level: face.level
        ringed: face.ringed
        dimmed: face.dimmed
    }

    // Made only when asked for: most tiles never show their value.
    Loader {
        active: face.showValue
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 0.08 * face.width
        anchors.bottomMargin: 0.05 * face.height
        sourceComponent: Text {
            objectName: "tileValue"
            text: L10n.format(qsTranslate("bump", "%lld"), [MergeMetrics.tileValue(face.level)])
            textFormat: Text.PlainText
            font.family: Theme.monospace
            font.pixelSize: Math.max(0.15 * face.height, 9)
            font.bold: true
            visible: 0.15 * face.height >= 9 || implicitWidth <= 0.75 * face.width
            color: face.dimmed ? MergeTileCache.dimmedColor(face.labelColor) : face.labelColor
        }
    }
}
