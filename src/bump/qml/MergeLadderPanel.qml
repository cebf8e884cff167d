pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// "THE LADDER": all 19 tiles in five rows, one per suit, for the wide play screen's side panel.
// Tiles up to `best` are lit and ringed, the best one in gold, the goal in white; the honours not
// yet reached fade further. Tiles shrink with a panel narrower than 236 points.
Item {
    id: panel

    property int best: 0
    property var goal: 12
    // One tile height per suit in raw order.
    property var tierHeights: [34, 40, 46, 52, 56]

    implicitWidth: 236
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.42)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
    }

    Column {
        id: column
        x: 12
        width: panel.width - 24
        topPadding: 14
        bottomPadding: 14
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("bump", "THE LADDER")
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.Black
            font.letterSpacing: 1.5
            color: Qt.rgba(1, 1, 1, 0.7)
        }

        Repeater {
            model: MergeMetrics.suits
            Column {
                id: block
                required property int modelData
                readonly property int suit: modelData
                objectName: "ladderSuit"
                width: column.width
                spacing: 4

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 5
                    Repeater {
                        model: MergeMetrics.levelsOfSuit(block.suit)
                        LadderTile {
                            required property int modelData
                            level: modelData
                            best: panel.best
                            goal: panel.goal
                            height: MergeMetrics.ladderPanelTileHeight(panel.width, panel.tierHeights[block.suit])
                            opacity: level > panel.best && block.suit >= 3 ? 0.55 : 1
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: label.implicitHeight
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: label.left
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        height: 2
                        color: MergeMetrics.suitColor(block.suit)
                    }
                    Text {
                        id: label
                        objectName: "suitLabel"
                        anchors.centerIn: parent
                        text: {
                            AppLanguageStore.localeName
                            return L10n.format(qsTranslate("bump", "%@ %@"),
                                               [MergeMetrics.suitGlyph(block.suit),
                                                MergeMetrics.suitName(block.suit).toUpperCase()])
                        }
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.family: Theme.serif
                        font.pixelSize: 10
                        font.bold: true
                        font.letterSpacing: 1
                        color: Qt.rgba(1, 1, 1, 0.75)
                    }
                    Rectangle {
                        anchors.left: label.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: 2
                        color: MergeMetrics.suitColor(block.suit)
                    }
                }
            }
        }
    }
}
