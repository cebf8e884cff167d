pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The ladder in two rows for the narrower play screens: Bing, Bamboo and Wan, then the winds and
// the dragons, each suit underlined in its colour over its glyph. The tiles' base height lets the
// first row just fit the width, within 18 to 40 points.
Item {
    id: strip

    property int best: 0
    property var goal: 12
    // One height factor per suit in raw order; the first three size the first row.
    property var scales: [0.78, 0.89, 1, 1, 1]
    readonly property real base: MergeMetrics.ladderStripBase(width, scales)

    implicitWidth: 400
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.42)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
    }

    component SuitColumn: Column {
        id: suitColumn
        property int suit: 0
        objectName: "stripSuit"
        spacing: 2
        Layout.alignment: Qt.AlignBottom

        Item {
            width: tiles.width
            height: tiles.height + 4
            Row {
                id: tiles
                spacing: 3
                Repeater {
                    model: MergeMetrics.levelsOfSuit(suitColumn.suit)
                    LadderTile {
                        required property int modelData
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        level: modelData
                        best: strip.best
                        goal: strip.goal
                        height: strip.base * strip.scales[suitColumn.suit]
                        cornerRadius: 4
                        goldWidth: 2
                        whiteWidth: 1.5
                        ringPad: 2
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: MergeMetrics.suitColor(suitColumn.suit)
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: MergeMetrics.suitGlyph(suitColumn.suit)
            textFormat: Text.PlainText
            font.family: Theme.serif
            font.pixelSize: 10
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
        bottomPadding: 10
        spacing: 8

        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            SuitColumn { suit: 0 }
            SuitColumn { suit: 1 }
            SuitColumn { suit: 2 }
        }
        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            SuitColumn { suit: 3 }
            SuitColumn { suit: 4 }
        }
    }
}
