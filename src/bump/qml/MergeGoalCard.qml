import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The goal card of the compact and column layouts: the goal tile with its caption and name, and
// the score, best (Classic only) and move counters.
Rectangle {
    id: card
    objectName: "bumpGoalCard"
    required property MergeGameModel model
    property bool showValues: true

    readonly property bool classic: model.modeKind === MergeGameModel.ModeKind.classic
    readonly property bool journey: model.modeKind === MergeGameModel.ModeKind.journey

    implicitHeight: row.implicitHeight + 10
    radius: 14
    color: Qt.rgba(0, 0, 0, 0.42)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        spacing: 12

        MergeTileFace {
            objectName: "cardGoalTile"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: width
            Layout.preferredHeight: 34
            height: 34
            level: card.model.goalLevel
            showValue: card.showValues
            ringed: true
        }
        Column {
            Layout.alignment: Qt.AlignVCenter
            spacing: 1
            Text {
                objectName: "cardGoalCaption"
                text: card.journey ? qsTranslate("bump", "GOAL")
                      : card.classic ? qsTranslate("bump", "WIN WITH") : qsTranslate("bump", "CLIMB TO")
                color: Qt.rgba(1, 1, 1, 0.65)
                font.family: Theme.serif
                font.pixelSize: 9
                font.weight: Font.Black
                font.letterSpacing: 1.4
            }
            Text {
                objectName: "cardGoalName"
                text: {
                    AppLanguageStore.localeName
                    return MergeMetrics.tileName(card.model.goalLevel)
                }
                textFormat: Text.PlainText
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 15
                font.weight: Font.Black
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 14
            Counter {
                objectName: "cardScore"
                caption: qsTranslate("bump", "SCORE")
                value: String(card.model.score)
            }
            Counter {
                objectName: "cardBest"
                visible: card.classic
                caption: qsTranslate("bump", "BEST")
                value: MergeProgress.bestText(card.model.n, card.model.score)
            }
            Counter {
                objectName: "cardMoves"
                caption: qsTranslate("bump", "MOVES")
                value: {
                    AppLanguageStore.localeName
                    const left = card.model.movesLeft
                    if (left === null || left === undefined)
                        return String(card.model.moves)
                    return L10n.format(qsTranslate("bump", "%lld left"), [left])
                }
            }
        }
    }

    component Counter: Column {
        id: counter
        property string caption: ""
        property string value: ""
        spacing: 1
        Text {
            anchors.right: parent.right
            text: counter.caption
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 8
            font.weight: Font.Black
            font.letterSpacing: 1
        }
        Text {
            objectName: "counterValue"
            anchors.right: parent.right
            text: counter.value
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.monospace
            font.pixelSize: 15
            font.bold: true
            maximumLineCount: 1
        }
    }
}
