pragma ComponentBehavior: Bound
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
            id: gap
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        // The counters' values shrink together, down to 0.6 of their size, when the card is too
        // narrow for them.
        Row {
            id: stats
            objectName: "cardStats"
            Layout.alignment: Qt.AlignVCenter
            spacing: 14
            // What the row leaves after the tile, the goal's name and the least gap before them.
            readonly property real room: row.width - (gap.x + gap.Layout.minimumWidth + row.spacing)
            readonly property real gaps: spacing * (best.visible ? 2 : 1)
            // The share of their full width the values may take: the counters, none narrower
            // than its caption, then fill the room.
            readonly property real fit: {
                const shown = best.visible ? [score, best, moves] : [score, moves]
                let share = 1
                for (let pass = 0; pass < shown.length; ++pass) {
                    let fixed = 0
                    let scaled = 0
                    for (const counter of shown) {
                        if (counter.captionWidth >= counter.valueWidth * share)
                            fixed += counter.captionWidth
                        else
                            scaled += counter.valueWidth
                    }
                    share = scaled > 0 ? (room - gaps - fixed) / scaled : 1
                }
                return Math.max(0.6, Math.min(1, share))
            }
            Counter {
                id: score
                objectName: "cardScore"
                caption: qsTranslate("bump", "SCORE")
                value: String(card.model.score)
            }
            Counter {
                id: best
                objectName: "cardBest"
                visible: card.classic
                caption: qsTranslate("bump", "BEST")
                value: MergeProgress.bestText(card.model.n, card.model.score)
            }
            Counter {
                id: moves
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
        // The width the value takes at its full size; the counter takes the share of it the card
        // allows, and never less than its caption.
        readonly property real valueWidth: valueText.implicitWidth
        readonly property real captionWidth: captionText.implicitWidth
        width: Math.max(captionWidth, valueWidth * stats.fit)
        spacing: 1
        Text {
            id: captionText
            anchors.right: parent.right
            text: counter.caption
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 8
            font.weight: Font.Black
            font.letterSpacing: 1
        }
        Text {
            id: valueText
            objectName: "counterValue"
            anchors.right: parent.right
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: counter.value
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.monospace
            font.pixelSize: 15
            font.bold: true
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
    }
}
