pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// How far the hand is from complete: a box per set and one for the pair, the count line, the
// tile that leaves the hand one away with the tiles that would then win, and the winning rule.
Item {
    id: panel
    required property SoloGameModel game
    property real renderScale: 1

    readonly property int groups: game ? game.groups : 4
    readonly property var waits: game ? game.waits : []
    readonly property var recommended: game ? game.recommendedDiscard : ({})
    readonly property bool recommendedInHand: !!game && game.recommendedDiscardID !== ""
                                              && game.hand.count > 0
                                              && game.hand.rowOf(game.recommendedDiscardID) >= 0
                                              && recommended.assetName !== undefined

    implicitHeight: Math.max(progress.implicitHeight, winOn.visible ? winOn.implicitHeight : 0,
                             rule.implicitHeight)

    Row {
        id: leftSide
        anchors.verticalCenter: parent.verticalCenter
        spacing: 28

        Column {
            id: progress
            objectName: "progressColumn"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                text: qsTranslate("classic-solo", "PROGRESS")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.family: Theme.serif
                font.pixelSize: 15
                font.bold: true
            }
            Row {
                spacing: 10
                Repeater {
                    model: panel.groups
                    SymbolIcon {
                        required property int index
                        objectName: "setSymbol"
                        readonly property bool done: index < panel.game.setsProgress
                        width: 28
                        height: 28
                        name: done ? "checkmark.square.fill" : "square.dashed"
                        color: done ? Theme.systemGreen : Qt.rgba(1, 1, 1, 0.4)
                    }
                }
                SymbolIcon {
                    objectName: "pairSymbol"
                    width: 28
                    height: 28
                    name: panel.game.hasPair ? "circle.fill" : "circle.dashed"
                    color: panel.game.hasPair ? Theme.systemOrange : Qt.rgba(1, 1, 1, 0.4)
                }
            }
            Text {
                objectName: "countLine"
                text: L10n.format(panel.game.hasPair ? qsTranslate("classic-solo", "%lld/%lld sets + pair ✓")
                                                     : qsTranslate("classic-solo", "%lld/%lld sets"),
                                  [panel.game.setsProgress, panel.groups])
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 19
                font.bold: true
            }
        }

        Rectangle {
            visible: panel.waits.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 64
            color: Qt.rgba(1, 1, 1, 0.25)
        }

        Rectangle {
            id: winOn
            objectName: "winOnBox"
            visible: panel.waits.length > 0
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: winOnColumn.implicitWidth + 28
            implicitHeight: winOnColumn.implicitHeight + 18
            width: implicitWidth
            height: implicitHeight
            radius: 12
            color: Qt.rgba(Theme.systemYellow.r, Theme.systemYellow.g, Theme.systemYellow.b, 0.15)

            Column {
                id: winOnColumn
                anchors.centerIn: parent
                spacing: 6
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: "sparkles"
                        color: Theme.systemYellow
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("classic-solo", "1 away — toss")
                        color: Theme.systemYellow
                        font.family: Theme.serif
                        font.pixelSize: 19
                        font.weight: Font.Black
                    }
                    SoloTileView {
                        objectName: "tossTile"
                        visible: panel.recommendedInHand
                        anchors.verticalCenter: parent.verticalCenter
                        assetName: panel.recommended.assetName || ""
                        displayName: panel.recommended.displayName || ""
                        size: 42
                        renderScale: panel.renderScale
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("classic-solo", "win on")
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.family: Theme.serif
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Repeater {
                        model: panel.waits.slice(0, SoloLook.waitsShown)
                        SoloTileView {
                            required property var modelData
                            objectName: "winOnTile"
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            assetName: modelData.assetName
                            displayName: modelData.displayName
                            size: 42
                            renderScale: panel.renderScale
                        }
                    }
                }
            }
        }
    }

    Text {
        id: rule
        objectName: "ruleText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 380, Math.max(0, parent.width - leftSide.width - 28))
        text: L10n.format(qsTranslate("classic-solo", "Win: %lld sets + a pair.\nA set = 3 of a kind, or 3 in a row (same suit).\nFour of a kind? Declare a Kong 槓.\nToss the flower & season tiles."),
                          [panel.groups])
        color: Qt.rgba(1, 1, 1, 0.7)
        font.family: Theme.serif
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
    }
}
