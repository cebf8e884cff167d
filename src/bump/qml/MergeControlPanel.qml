pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The wide play screen's control panel: the goal, the counters, four arrow buttons, Undo and
// Hint, New game, the bot and the switch for the numbers on the tiles. It is the only place of
// the play screen with keyboard shortcuts (Ctrl+Z, H, Ctrl+N, Ctrl+B), live while it is shown.
Rectangle {
    id: panel
    objectName: "bumpControlPanel"
    required property MergeGameModel model
    required property MergeAutoPlayController autoPlay
    property bool showValues: true
    signal showValuesToggled(bool show)
    signal moveRequested(int direction)
    signal newGameRequested()
    signal botToggled()

    readonly property bool classic: model.modeKind === MergeGameModel.ModeKind.classic
    readonly property bool journey: model.modeKind === MergeGameModel.ModeKind.journey
    readonly property bool live: visible && enabled
    readonly property var level: journey ? MergeJourney.level(model.levelId) : ({})

    implicitHeight: members.implicitHeight + 32
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.42)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1

    Column {
        id: members
        x: 16
        y: 16
        width: panel.width - 32
        spacing: 14

        // 1. The goal.
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                objectName: "panelGoalCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.journey ? qsTranslate("bump", "GOAL")
                      : panel.classic ? qsTranslate("bump", "WIN WITH") : qsTranslate("bump", "CLIMB TO")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.family: Theme.serif
                font.pixelSize: 11
                font.weight: Font.Black
                font.letterSpacing: 1.5
            }
            MergeTileFace {
                objectName: "panelGoalTile"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 78
                level: panel.model.goalLevel
                showValue: panel.showValues
                ringed: true
            }
            Text {
                objectName: "panelGoalName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: {
                    AppLanguageStore.localeName
                    return MergeMetrics.tileName(panel.model.goalLevel)
                }
                textFormat: Text.PlainText
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 15
                font.weight: Font.Black
            }
            Text {
                objectName: "panelGoalValue"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !panel.journey
                text: L10n.format(qsTranslate("bump", "= %lld"), [MergeMetrics.tileValue(panel.model.goalLevel)])
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.family: Theme.monospace
                font.pixelSize: 11
            }
        }

        // 2-4. The counters.
        Column {
            width: parent.width
            spacing: 4
            CounterRow {
                objectName: "panelScore"
                width: parent.width
                caption: qsTranslate("bump", "SCORE")
                value: String(panel.model.score)
            }
            CounterRow {
                objectName: "panelBest"
                width: parent.width
                visible: panel.classic
                caption: qsTranslate("bump", "BEST")
                value: MergeProgress.bestText(panel.model.n, panel.model.score)
            }
            CounterRow {
                objectName: "panelMoves"
                width: parent.width
                caption: qsTranslate("bump", "MOVES")
                value: {
                    AppLanguageStore.localeName
                    const left = panel.model.movesLeft
                    if (left === null || left === undefined)
                        return String(panel.model.moves)
                    return L10n.format(qsTranslate("bump", "%lld / %lld  (%lld left)"),
                                       [panel.model.moves, panel.level.moveLimit, left])
                }
            }
        }

        // 5. A divider.
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.2)
        }

        // 6. The arrow pad.
        Column {
            id: pad
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            ArrowButton {
                anchors.horizontalCenter: parent.horizontalCenter
                direction: MergeScreenLayout.Direction.up
                symbol: "arrow.up"
                hovering: padHover.hovered
            }
            Row {
                spacing: 4
                ArrowButton {
                    direction: MergeScreenLayout.Direction.left
                    symbol: "arrow.left"
                    hovering: padHover.hovered
                }
                ArrowButton {
                    direction: MergeScreenLayout.Direction.down
                    symbol: "arrow.down"
                    hovering: padHover.hovered
                }
                ArrowButton {
                    direction: MergeScreenLayout.Direction.right
                    symbol: "arrow.right"
                    hovering: padHover.hovered
                }
            }
            HoverHandler {
                id: padHover
            }
            BumpTip {
                visible: padHover.hovered
                text: qsTranslate("bump", "Click an arrow, press the arrow keys or W A S D, drag on the board, or swipe on the trackpad")
            }
        }

        // 7. Undo and Hint.
        Row {
            width: parent.width
            spacing: 10
            MergeControlChip {
                objectName: "panelUndo"
                width: (parent.width - 10) / 2
                icon: "arrow.uturn.backward"
                title: qsTranslate("bump", "Undo")
                cost: panel.model.undoCost
                enabled: panel.model.canUndo
                onClicked: panel.model.undo()
            }
            MergeControlChip {
                objectName: "panelHint"
                width: (parent.width - 10) / 2
                icon: "lightbulb.fill"
                title: qsTranslate("bump", "Hint")
                cost: panel.model.hintCost
                enabled: panel.model.canHint
                onClicked: panel.model.hint()
            }
            Shortcut {
                sequence: "Ctrl+Z"
                enabled: panel.live && panel.model.canUndo
                onActivated: panel.model.undo()
            }
            Shortcut {
                sequence: "H"
                enabled: panel.live && panel.model.canHint
                onActivated: panel.model.hint()
            }
        }

        // 8. New game.
        PillButton {
            objectName: "panelNewGame"
            width: parent.width
            icon: "arrow.counterclockwise"
            title: qsTranslate("bump", "New game")
            onClicked: panel.newGameRequested()
            Shortcut {
                sequence: "Ctrl+N"
                enabled: panel.live
                onActivated: panel.newGameRequested()
            }
        }

        // 9. The bot.
        PillButton {
            objectName: "panelBotPlay"
            width: parent.width
            icon: "wand.and.stars"
            title: qsTranslate("bump", "Bot Play")
            tooltip: qsTranslate("bump", "Let the bot play (Ctrl+B)")
            onClicked: panel.botToggled()
            Shortcut {
                sequence: "Ctrl+B"
                enabled: panel.live
                onActivated: panel.botToggled()
            }
        }

        // 10. Numbers on the tiles.
        CompactToggle {
            objectName: "panelNumbers"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("bump", "Numbers on tiles")
            labelColor: Qt.rgba(1, 1, 1, 0.85)
            fontSize: 12
            fontWeight: Font.DemiBold
            checked: panel.showValues
            onToggled: (checked) => panel.showValuesToggled(checked)
        }
    }

    component CounterRow: Item {
        id: row
        property string caption: ""
        property string value: ""
        implicitHeight: Math.max(captionText.implicitHeight, valueText.implicitHeight)
        Text {
            id: captionText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.caption
            color: Qt.rgba(1, 1, 1, 0.65)
            font.family: Theme.serif
            font.pixelSize: 11
            font.weight: Font.Black
            font.letterSpacing: 1.2
        }
        Text {
            id: valueText
            objectName: "counterValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - captionText.implicitWidth - 8)
            horizontalAlignment: Text.AlignRight
            text: row.value
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.monospace
            font.pixelSize: 15
            font.bold: true
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.ceil(15 * 0.7)
        }
    }

    component ArrowButton: Item {
        id: arrow
        property int direction: 0
        property string symbol: ""
        property bool hovering: false
        width: 40
        height: 32
        enabled: !panel.autoPlay.isActive
        opacity: enabled ? 1 : 0.45
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Qt.rgba(1, 1, 1, arrowArea.pressed ? 0.26 : 0.16)
        }
        SymbolIcon {
            anchors.centerIn: parent
            width: 17
            height: 17
            name: arrow.symbol
            weight: 1.4
            color: "white"
        }
        MouseArea {
            id: arrowArea
            objectName: "arrowButton"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: panel.moveRequested(arrow.direction)
        }
    }

    component PillButton: Item {
        id: pill
        property string icon: ""
        property string title: ""
        property string tooltip: ""
        signal clicked()
        implicitHeight: pillRow.implicitHeight + 16
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(1, 1, 1, pillArea.pressed ? 0.22 : 0.14)
        }
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                name: pill.icon
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.title
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 13
                font.bold: true
            }
        }
        MouseArea {
            id: pillArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: pill.clicked()
        }
        BumpTip {
            visible: pillArea.containsMouse && pill.tooltip !== ""
            text: pill.tooltip
        }
    }
}
