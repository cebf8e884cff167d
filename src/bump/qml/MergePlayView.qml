import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The screen a Bump game is played on. It arranges the board, the ladder views, the top bar, the
// controls, the bot bar and the overlays in one of three layouts chosen by the space it gets
// (wide, compact, column), routes every move of the player to the model (none while the bot
// plays), fades its chrome for clean recordings while the bot plays, and opens the hidden
// effects lab on Ctrl+Shift+T (desktops keep Ctrl+Alt+T for a terminal).
Item {
    id: play
    objectName: "bumpPlay"
    required property MergeGameModel model
    required property MergeAutoPlayController autoPlay
    signal homeRequested()
    signal shopRequested()
    signal helpRequested()

    // The level of the tile under the pointer (or tapped last) on the board, for the hint line.
    property var hoverLevel: null
    property bool showLab: false

    readonly property bool botActive: autoPlay.isActive
    readonly property bool chromeHidden: AppEnvironment.recordingChromeHidden && botActive
    readonly property bool showValues: MergeScreenSettings.showValues
    readonly property var layout: MergeScreenLayout.playLayout(width, height, botActive,
                                                               MergeScreenSettings.ladderOpen)
    readonly property int kind: layout.kind
    property real chromeOpacity: chromeHidden ? 0 : 1
    Behavior on chromeOpacity {
        NumberAnimation { duration: 550; easing.type: Easing.InOutQuad }
    }

    // Every move of the player comes through here.
    function moveUnlessBot(direction) {
        if (!autoPlay.isActive)
            model.moveRaw(direction)
    }
    function toggleBot() {
        if (autoPlay.isActive)
            autoPlay.stop()
        else
            autoPlay.start(model, false)
    }
    function newGameSameMode() {
        model.newGameSameMode()
    }
    function toggleLab() {
        showLab = !showLab
    }

    // 1. Keys and trackpad.
    MergeInputCatcher {
        width: 0
        height: 0
        onMove: (direction) => play.moveUnlessBot(direction)
    }

    // 2. The layout.
    Loader {
        id: arrangement
        objectName: "bumpLayout"
        anchors.fill: parent
        sourceComponent: play.kind === MergeScreenLayout.Kind.wide ? wideLayout
                         : play.kind === MergeScreenLayout.Kind.compact ? compactLayout : columnLayout
    }

    // 3. The wide layout's top bar and bot bar.
    MergeTopBar {
        objectName: "bumpTopBarWide"
        visible: play.kind === MergeScreenLayout.Kind.wide
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 6
        model: play.model
        compact: false
        showsTitle: true
        opacity: play.chromeOpacity
        enabled: !play.chromeHidden
        onHomeRequested: play.homeRequested()
        onShopRequested: play.shopRequested()
        onHelpRequested: play.helpRequested()
        onLabRequested: play.toggleLab()
    }
    MergeSpectateBar {
        objectName: "bumpSpectateBarWide"
        visible: play.kind === MergeScreenLayout.Kind.wide && play.botActive
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        controller: play.autoPlay
        model: play.model
        compact: false
        opacity: play.chromeOpacity
        enabled: !play.chromeHidden
    }

    // 4. The new-suit toast.
    MergeLevelUpToast {
        objectName: "bumpLevelUpToast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: play.kind === MergeScreenLayout.Kind.wide ? 70 : play.kind === MergeScreenLayout.Kind.compact ? 10 : 60
        levelUp: play.model.levelUp
    }

    // 5. The Zen rescue's note.
    Rectangle {
        objectName: "bumpZenNote"
        anchors.horizontalCenter: parent.horizontalCenter
        y: play.kind === MergeScreenLayout.Kind.wide ? 128 : 118
        width: zenText.implicitWidth + 32
        height: zenText.implicitHeight + 16
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.75)
        visible: opacity > 0
        opacity: play.model.zenNote !== "" ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
        Text {
            id: zenText
            anchors.centerIn: parent
            text: play.model.zenNote
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 14
            font.bold: true
        }
    }

    // 6. The game-end overlays: the win banner before a Journey result before a loss. Each fades
    // in and out; the one going keeps its content while it fades.
    FadingLoader {
        id: overlay
        objectName: "bumpOverlay"
        anchors.fill: parent
        readonly property string which: play.model.showWinBanner ? "win"
            : play.model.outcome === MergeGameModel.Outcome.won && play.model.modeKind === MergeGameModel.ModeKind.journey ? "journey"
            : play.model.outcome === MergeGameModel.Outcome.lost ? "loss" : ""
        // The last overlay asked for, kept while it fades out.
        property string shownWhich: ""
        onWhichChanged: if (which !== "") shownWhich = which
        Component.onCompleted: shownWhich = which
        shown: which !== ""
        // A panel reads the game, which moves on (an undo, the next level) as the panel goes.
        freezesAsItGoes: true
        duration: 200
        easingType: Easing.OutQuad
        sourceComponent: shownWhich === "win" ? winBanner : shownWhich === "journey" ? journeyResult
                         : shownWhich === "loss" ? lossPanel : null
    }

    // 7. The effects lab.
    MergeEffectsLab {
        objectName: "bumpEffectsLab"
        visible: play.showLab
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        model: play.model
        onCloseRequested: play.showLab = false
    }

    // 8. The hidden key of the lab.
    Shortcut {
        objectName: "bumpLabKey"
        sequence: MergeLabCues.labShortcut
        onActivated: play.toggleLab()
    }

    Component {
        id: wideLayout
        Item {
            Row {
                // Centred below the top bar, and above the bot bar while it shows.
                readonly property real room: parent.height - 56 - (play.botActive ? 70 : 0)
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56 + Math.max(0, (room - height) / 2)
                spacing: 26
                MergeLadderPanel {
                    objectName: "bumpLadderPanel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: play.layout.panelWidth
                    best: play.model.best
                    goal: play.model.goalLevel
                    tierHeights: MergeScreenLayout.tierHeights
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    MergeBoardView {
                        objectName: "bumpBoard"
                        anchors.horizontalCenter: parent.horizontalCenter
                        model: play.model
                        side: play.layout.boardSide
                        showValues: play.showValues
                        onHoverLevelChanged: play.hoverLevel = hoverLevel
                        onSwipe: (direction) => play.moveUnlessBot(direction)
                    }
                    MergeHintLine {
                        objectName: "bumpHintLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        hover: play.hoverLevel
                    }
                }
                MergeControlPanel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: play.layout.panelWidth
                    model: play.model
                    autoPlay: play.autoPlay
                    showValues: play.showValues
                    onShowValuesToggled: (show) => MergeScreenSettings.showValues = show
                    onMoveRequested: (direction) => play.moveUnlessBot(direction)
                    onNewGameRequested: play.newGameSameMode()
                    onBotToggled: play.toggleBot()
                }
            }
        }
    }

    Component {
        id: compactLayout
        Item {
            Row {
                x: 10
                y: 8
                spacing: 12
                MergeBoardView {
                    objectName: "bumpBoard"
                    model: play.model
                    side: play.layout.boardSide
                    showValues: play.showValues
                    onHoverLevelChanged: play.hoverLevel = hoverLevel
                    onSwipe: (direction) => play.moveUnlessBot(direction)
                }
                Column {
                    width: play.layout.panelWidth
                    spacing: 6
                    MergeTopBar {
                        objectName: "bumpTopBar"
                        width: parent.width
                        model: play.model
                        compact: true
                        showsTitle: false
                        opacity: play.chromeOpacity
                        onHomeRequested: play.homeRequested()
                        onShopRequested: play.shopRequested()
                        onHelpRequested: play.helpRequested()
                    }
                    MergeGoalCard {
                        width: parent.width
                        model: play.model
                        showValues: play.showValues
                    }
                    MergeLadderSection {
                        width: parent.width
                        best: play.model.best
                        goal: play.model.goalLevel
                        open: MergeScreenSettings.ladderOpen
                        opacity: play.chromeOpacity
                        onOpenRequested: (open) => MergeScreenSettings.ladderOpen = open
                    }
                    MergeSpectateBar {
                        objectName: "bumpSpectateBarCompact"
                        visible: play.botActive
                        width: parent.width
                        controller: play.autoPlay
                        model: play.model
                        compact: true
                        opacity: play.chromeOpacity
                    }
                    MergeControlRow {
                        visible: !play.botActive
                        width: parent.width
                        model: play.model
                        onNewGameRequested: play.newGameSameMode()
                        onBotToggled: play.toggleBot()
                    }
                }
            }
        }
    }

    Component {
        id: columnLayout
        Item {
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: parent.width - 28
                spacing: 8
                MergeTopBar {
                    objectName: "bumpTopBar"
                    width: parent.width
                    model: play.model
                    compact: true
                    showsTitle: true
                    opacity: play.chromeOpacity
                    enabled: !play.chromeHidden
                    onHomeRequested: play.homeRequested()
                    onShopRequested: play.shopRequested()
                    onHelpRequested: play.helpRequested()
                    onLabRequested: play.toggleLab()
                }
                MergeGoalCard {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: play.layout.cardWidth
                    model: play.model
                    showValues: play.showValues
                }
                MergeBoardView {
                    objectName: "bumpBoard"
                    anchors.horizontalCenter: parent.horizontalCenter
                    model: play.model
                    side: play.layout.boardSide
                    showValues: play.showValues
                    onHoverLevelChanged: play.hoverLevel = hoverLevel
                    onSwipe: (direction) => play.moveUnlessBot(direction)
                }
                MergeHintLine {
                    objectName: "bumpHintLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hover: play.hoverLevel
                    opacity: play.chromeOpacity
                }
                MergeLadderSection {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: play.layout.cardWidth
                    best: play.model.best
                    goal: play.model.goalLevel
                    open: MergeScreenSettings.ladderOpen
                    opacity: play.chromeOpacity
                    onOpenRequested: (open) => MergeScreenSettings.ladderOpen = open
                }
                MergeSpectateBar {
                    objectName: "bumpSpectateBarCompact"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: play.botActive
                    width: play.layout.cardWidth
                    controller: play.autoPlay
                    model: play.model
                    compact: true
                    opacity: play.chromeOpacity
                    enabled: !play.chromeHidden
                }
                MergeControlRow {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !play.botActive
                    width: play.layout.cardWidth
                    model: play.model
                    onNewGameRequested: play.newGameSameMode()
                    onBotToggled: play.toggleBot()
                }
            }
        }
    }

    Component {
        id: winBanner
        MergeWinBanner {
            model: play.model
            onNewGameRequested: play.newGameSameMode()
        }
    }
    Component {
        id: journeyResult
        MergeJourneyResult {
            model: play.model
            level: MergeJourney.level(play.model.levelId)
            onNextLevelRequested: (levelId) => play.model.newJourney(levelId)
            onReplayRequested: play.newGameSameMode()
            onMapRequested: play.homeRequested()
        }
    }
    Component {
        id: lossPanel
        MergeLossPanel {
            model: play.model
            onRetryRequested: play.newGameSameMode()
            onMenuRequested: play.homeRequested()
        }
    }
}
