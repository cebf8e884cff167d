pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// One line under the board about the tile under the pointer (or tapped last): which two tiles
// make which, and whether that opens a new suit; for the White Dragon, that it is the top of the
// ladder; with no tile, how to ask. The content fades in anew whenever `hover` changes.
Item {
    id: line

    // The level to explain, or null.
    property var hover: null
    readonly property bool hasLevel: hover !== null && hover !== undefined
    readonly property int level: hasLevel ? hover : 0
    readonly property bool isTop: hasLevel && level > MergeMetrics.topLevel - 1
    readonly property bool opensSuit: hasLevel && !isTop
                                      && MergeMetrics.suitOfLevel(level + 1) !== MergeMetrics.suitOfLevel(level)

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(40, content.implicitHeight)

    onHoverChanged: fade.restart()

    Row {
        id: content
        objectName: "hintContent"
        anchors.centerIn: parent
        spacing: 8

        NumberAnimation on opacity {
            id: fade
            from: 0
            to: 1
            duration: 120
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }

        Text {
            objectName: "hintPrompt"
            visible: !line.hasLevel
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("bump", "Hover a tile to see what two of them make.")
            font.family: Theme.serif
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.75)
        }

        // The top of the ladder.
        MergeTileFace {
            visible: line.isTop
            anchors.verticalCenter: parent.verticalCenter
            height: 34
            level: line.level
        }
        Text {
            objectName: "hintTop"
            visible: line.isTop
            anchors.verticalCenter: parent.verticalCenter
            text: {
                AppLanguageStore.localeName
                return L10n.format(qsTranslate("bump", "%@ — the last tile on the ladder."),
                                   [MergeMetrics.tileName(line.level)])
            }
            textFormat: Text.PlainText
            font.family: Theme.serif
            font.pixelSize: 13
            font.bold: true
            color: "white"
        }

        // The recipe: L + L -> L + 1.
        Repeater {
            model: line.hasLevel && !line.isTop ? ["tile", "+", "tile", "→", "next"] : []
            Item {
                required property string modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: modelData === "tile" || modelData === "next" ? picture.width : sign.implicitWidth
                height: modelData === "tile" || modelData === "next" ? picture.height : sign.implicitHeight
                MergeTileFace {
                    id: picture
                    objectName: "hintTile"
                    visible: parent.modelData === "tile" || parent.modelData === "next"
                    height: parent.modelData === "next" ? 34 : 30
                    level: parent.modelData === "next" ? line.level + 1 : line.level
                }
                Text {
                    id: sign
                    visible: !picture.visible
                    text: parent.modelData
                    font.pixelSize: 15
                    font.weight: Font.Black
                    color: "white"
                }
            }
        }
        Column {
            visible: line.hasLevel && !line.isTop
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "hintRecipe"
                text: {
                    AppLanguageStore.localeName
                    return L10n.format(qsTranslate("bump", "%@ makes %@"),
                                       [MergeMetrics.tileName(line.level), MergeMetrics.tileName(line.level + 1)])
                }
                textFormat: Text.PlainText
                font.family: Theme.serif
                font.pixelSize: 13
                font.bold: true
                color: "white"
            }
            Text {
                objectName: "hintNewSuit"
                visible: line.opensSuit
                text: {
                    AppLanguageStore.localeName
                    return L10n.format(qsTranslate("bump", "New suit: %@"),
                                       [MergeMetrics.suitName(MergeMetrics.suitOfLevel(line.level + 1))])
                }
                textFormat: Text.PlainText
                font.family: Theme.serif
                font.pixelSize: 11
                font.weight: Font.Black
                color: Theme.imperialGold
            }
        }
    }
}
