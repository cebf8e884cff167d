import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.Duel
import Divoziz.Shell

// The root view of the main window: it owns the window's game models, starts the shared
// services when first shown, stacks the backdrop, the routed screen and the floating layers,
// and presents the sheets.
Item {
    id: root
    objectName: "contentView"

    // The window's models, made once, in this order.
    DivozizViewModel {
        id: vm
        objectName: "connectModel"
        boardShape: 1  // the landscape board of the main window
    }
    ParticleBridge {
        id: bursts
    }
    AutoPlayController {
        id: autoPlay
        objectName: "autoPlay"
    }
    MouseIdleWatcher {
        id: mouseIdle
    }
    readonly property alias vm: vm
    readonly property alias autoPlay: autoPlay
    readonly property alias mouseIdle: mouseIdle

    // One flag per mode screen and sheet.
    property bool showShop: false
    property bool showSettings: false
    // The tab the next settings sheet opens on ("" for the default).
    property string settingsTab: ""
    property bool showDuel: false
    property bool showDuelLobby: false
    property bool showDuelOrbsNeeded: false
    property bool showSolo: false
    property bool showSoloDuel: false
    property bool showSoloDuelLobby: false
    property bool showSoloFour: false
    property bool showSoloFourLobby: false
    property bool orbsNeededForSoloDuel: false
    property bool showTriple: false
    property bool showMerge: false
    property bool mergeAutoStart: false
    property bool showWatchChooser: false
    property bool soloAutoStart: false
    // The drawn fraction of the match line, owned here and bound into the board view.
    property real qiTrimEnd: 0

    readonly property bool anyModeScreen: showDuel || showSolo || showSoloDuel || showSoloFour
                                          || showMerge || showTriple

    function openGameSettings(tab) {
        settingsTab = tab
        showSettings = true
    }

    // Start-up, once the window's content is shown.
    function setUp() {
        AdService.refreshReadiness()
        EconomyManager.initialize()
        SoundManager.isSfxMuted  // the sound manager exists from here on
        if (vm.tiles.count === 0)
            vm.startNewGame(false, false)
        applyMaterialBackground()
        mouseIdle.start()
    }

    // Hands the room's plate, the environment and the colour scheme to the ink simulation: the
    // root view owns the backdrop, so the duel's extra boards never replace it.
    function applyMaterialBackground() {
        vm.applyRoomBackground()
        MaterialSimulationManager.setBackdropPicture(vm.currentBackground)
        MaterialSimulationManager.currentTheme = vm.materialTheme
        MaterialSimulationManager.isDarkMode = root.darkScheme
    }
    // The desktop's colour scheme, read from its palette.
    SystemPalette {
        id: systemPalette
    }
    readonly property bool darkScheme: systemPalette.window.hslLightness < 0.5
    onDarkSchemeChanged: applyMaterialBackground()
    Connections {
        target: vm
        function onCurrentBackgroundChanged() { root.applyMaterialBackground() }
        function onCurrentEnvironmentChanged() { root.applyMaterialBackground() }
        // A shuffle or an undo of the main board starts a spiral burst of ink.
        function onGameEvents(event) {
            if (event.kind === "shuffle" || event.kind === "undo")
                MaterialSimulationManager.burst()
        }
    }
    Component.onCompleted: {
        AppEnvironment.openGameSettings = (tab) => root.openGameSettings(tab)
        setUp()
    }
    Component.onDestruction: {
        mouseIdle.stop()
        AppEnvironment.openGameSettings = null
        AppEnvironment.recordingChromeHidden = false
    }
    Binding {
        target: AppEnvironment
        property: "recordingChromeHidden"
        value: AutoPlaySettings.recordingMode && mouseIdle.isIdle
    }

    // 1-2. The room's backdrop, still behind Bump, and a constant dimming.
    ThemeBackgroundView {
        objectName: "themeBackground"
        anchors.fill: parent
        vm: root.vm
        animated: !root.showMerge
        isDarkMode: root.darkScheme
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    // 3. The weather over the Connect screens only.
    SakuraView {
        anchors.fill: parent
        enabled: false
        visible: !(root.showSolo || root.showSoloDuel || root.showSoloFour || root.showMerge
                   || root.showTriple)
        atmosphere: vm.currentAtmosphere
    }
    // 4. Bursts from every screen, above every other layer of the stack.
    NativeParticleOverlay {
        anchors.fill: parent
        z: 200
        enabled: false
        bridge: bursts
    }

    // 5. The routed screen.
    Loader {
        id: screen
        objectName: "routedScreen"
        anchors.fill: parent
        sourceComponent: {
            switch (vm.gameStateName) {
            case "playing": return connectBoard
            case "won": return victoryScreen
            default: return mainMenu
            }
        }
    }
    Component {
        id: mainMenu
        MenuContent {
            vm: root.vm
            onWatchBot: () => root.showWatchChooser = true
        }
    }
    Component {
        id: victoryScreen
        VictoryContent {
            vm: root.vm
            autoPlay: root.autoPlay
        }
    }
    Component {
        id: connectBoard
        // The board between the HUD's top row and its control bar.
        Item {
            id: boardScreen
            objectName: "connectBoardScreen"
            readonly property real topGap: Math.max(0.1 * height, 76)
            readonly property real bottomGap: Math.max(0.17 * height, 124)
            DivozizBoardView {
                objectName: "connectBoard"
                x: 0
                y: boardScreen.topGap
                width: boardScreen.width
                height: boardScreen.height - boardScreen.topGap - boardScreen.bottomGap
                vm: root.vm
                particleBridge: bursts
                screenSize: Qt.size(boardScreen.width, boardScreen.height)
                // While the bot plays, clicks on the board do nothing.
                enabled: !autoPlay.isActive
            }
        }
    }

    // 6. The Connect heads-up display over the menu, the board and the victory screen. In
    // recording mode it fades while the bot plays and the pointer rests.
    Item {
        id: hudLayer
        objectName: "hudLayer"
        anchors.fill: parent
        visible: !root.anyModeScreen
        readonly property bool hidden: AutoPlaySettings.recordingMode && autoPlay.isActive
                                       && mouseIdle.isIdle
        opacity: hidden ? 0 : 1
        enabled: !hidden
        Behavior on opacity { NumberAnimation { duration: 550; easing.type: Easing.InOutQuad } }

        HUDLeftSection {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 30
            anchors.topMargin: 25
            vm: root.vm
            onOpenShop: root.showShop = true
        }
        HUDRightSection {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 30
            anchors.topMargin: 25
            vm: root.vm
            onOpenSettings: root.showSettings = true
        }
        SpectateBar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 35
            visible: autoPlay.isActive
            vm: root.vm
            autoPlay: root.autoPlay
        }
        HUDControlBar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 35
            visible: !autoPlay.isActive && vm.gameStateName === "playing"
            vm: root.vm
            autoPlay: root.autoPlay
        }
    }

    // 7. Esc stops the Connect bot, wherever the pointer is.
    Shortcut {
        objectName: "stopBot"
        sequence: "Escape"
        enabled: autoPlay.isActive
        onActivated: autoPlay.stop(true)
    }

    // The daily-bonus toast, over everything at the top; gone after 4 s or on a click.
    DailyBonusToast {
        id: toast
        objectName: "dailyBonusToast"
        z: 900
        anchors.horizontalCenter: parent.horizontalCenter
        y: EconomyManager.showDailyReward ? 24 : -height - 20
        opacity: EconomyManager.showDailyReward ? 1 : 0
        visible: opacity > 0
        amount: EconomyManager.dailyRewardAmount
        streak: EconomyManager.currentStreak
        Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 350 } }
        MouseArea {
            anchors.fill: parent
            onClicked: EconomyManager.showDailyReward = false
        }
        Timer {
            interval: 4000
            running: EconomyManager.showDailyReward
            onTriggered: EconomyManager.showDailyReward = false
        }
    }

    // The shield while a system rating prompt is up: it takes every click.
    Rectangle {
        objectName: "reviewPromptShield"
        z: 1000
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
        opacity: ReviewPrompter.systemPromptActive ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        MouseArea { anchors.fill: parent }
    }

    // Sheets.
    Popup {
        id: shopSheet
        objectName: "shopSheet"
        modal: true
        anchors.centerIn: parent
        padding: 0
        width: 450
        height: 550
        visible: root.showShop
        onClosed: root.showShop = false
        ShopView {
            anchors.fill: parent
            onCloseRequested: root.showShop = false
        }
    }
    Popup {
        id: thanksSheet
        objectName: "thanksSheet"
        modal: true
        anchors.centerIn: parent
        padding: 0
        width: 380
        height: 400
        visible: ReviewPrompter.showThanks
        onClosed: ReviewPrompter.showThanks = false
        ThanksBonusDialog {
            anchors.fill: parent
            amount: ReviewPrompter.thanksBonusAmount
            onDone: ReviewPrompter.showThanks = false
        }
    }

    Popup {
        id: watchChooser
        objectName: "watchChooserSheet"
        modal: true
        anchors.centerIn: parent
        padding: 0
        width: 400
        height: chooser.implicitHeight
        visible: root.showWatchChooser
        onClosed: root.showWatchChooser = false
        WatchBotChooserSheet {
            id: chooser
            anchors.fill: parent
            onCloseRequested: root.showWatchChooser = false
            onConnect: () => autoPlay.start(root.vm, true, true)
        }
    }
    Popup {
        id: settingsSheet
        objectName: "settingsPopup"
        modal: true
        anchors.centerIn: parent
        padding: 0
        width: 450
        height: Math.min(900, Math.max(560, root.height - 40))
        visible: root.showSettings
        onClosed: {
            root.showSettings = false
            root.settingsTab = ""
        }
        Loader {
            anchors.fill: parent
            // A fresh sheet for every opening, on the requested tab.
            active: root.showSettings
            sourceComponent: MacSettingsSheet {
                vm: root.vm
                showSolo: root.showSolo
                startTab: root.settingsTab
                onDismissed: root.showSettings = false
            }
        }
    }

    // The rewarded house message's card.
    HouseAdHost {
        z: 1100
    }
}
