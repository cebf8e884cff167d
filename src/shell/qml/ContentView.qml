pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Connect
import Divoziz.Scenery
import Divoziz.Duel
import Divoziz.Shell

// The root view of the main window: it owns the window's models, starts the shared services when
// first shown, and stacks the backdrop, the routed screen and the floating layers and sheets.
// Which screen shows is the router's; what the menu, the lobbies and the screens lead to is the
// flows'; what each mode brings is its entry in Modes.
Item {
    id: root
    objectName: "contentView"

    WindowModels {
        id: models
    }
    Modes {
        id: modes
        models: models
        flows: flows
    }
    RootFlows {
        id: flows
        modes: modes
        nearbyTransport: models.multipeerManager
    }
    ScreenRouter {
        id: router
        flows: flows
        gameState: root.vm.gameStateName
    }
    readonly property DivozizViewModel vm: models.vm
    readonly property AutoPlayController autoPlay: models.autoPlay
    readonly property MouseIdleWatcher mouseIdle: models.mouseIdle
    readonly property alias models: models
    readonly property alias modes: modes
    readonly property alias flows: flows
    readonly property alias router: router
    // The tab the next settings sheet opens on ("" for the sheet's own choice).
    readonly property string settingsTab: flows.settingsTab
    // The drawn fraction of the match line, owned here.
    property real qiTrimEnd: 0

    function openGameSettings(tab) {
        flows.openGameSettings(tab)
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
        target: root.vm
        function onCurrentBackgroundChanged() { root.applyMaterialBackground() }
        function onCurrentEnvironmentChanged() { root.applyMaterialBackground() }
        // A shuffle or an undo of the main board starts a spiral burst of ink.
        function onGameEvents(event) {
            if (event.kind === "shuffle" || event.kind === "undo")
                MaterialSimulationManager.burst()
        }
    }
    // A screen that has gone leaves pooled drawing resources and freed memory behind: they go
    // back shortly after every change of screen (once its items have been taken down), so that
    // board after board the game holds no more than the screen in front needs.
    Connections {
        target: router
        function onRouteChanged() { releaseAfterScreenChange.restart() }
    }
    Timer {
        id: releaseAfterScreenChange
        objectName: "releaseAfterScreenChange"
        interval: 1000
        onTriggered: AppCommands.releaseCachedResources()
    }
    Component.onCompleted: {
        AppEnvironment.openGameSettings = (tab) => flows.openGameSettings(tab)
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
        value: AutoPlaySettings.recordingMode && root.mouseIdle.isIdle
    }

    // 1-2. The room's backdrop, still behind the screens that ask for it, and a constant dimming.
    ThemeBackgroundView {
        objectName: "themeBackground"
        anchors.fill: parent
        vm: root.vm
        animated: !router.stillBackdrop
        isDarkMode: root.darkScheme
        dimming: 0.3
    }
    // 3. The weather, over the screens the router says.
    SakuraView {
        anchors.fill: parent
        enabled: false
        visible: router.weather
        atmosphere: root.vm.currentAtmosphere
    }
    // 4. Bursts from every screen, above every other layer of the stack.
    NativeParticleOverlay {
        anchors.fill: parent
        z: 200
        enabled: false
        bridge: models.particleBridge
    }
    // 5. The routed screen.
    RoutedScreen {
        anchors.fill: parent
        models: models
        modes: modes
        flows: flows
        router: router
    }
    // 6. The Connect heads-up display.
    ConnectHud {
        anchors.fill: parent
        visible: router.connectHud
        models: models
        flows: flows
    }
    // 7. Esc stops the Connect bot, wherever the pointer is, while Connect is on show: a mode's
    // screen has its own Esc, and two live ones would both be dead.
    Shortcut {
        objectName: "stopBot"
        sequence: "Escape"
        enabled: root.autoPlay.isActive && router.connectHud
        onActivated: root.autoPlay.stop(true)
    }
    // 8-11. The lobbies.
    LobbyLayer {
        anchors.fill: parent
        modes: modes
        flows: flows
    }

    DailyBonusLayer {
        anchors.horizontalCenter: parent.horizontalCenter
    }
    ReviewPromptShield {
        anchors.fill: parent
    }
    ShopSheet {
        flows: flows
    }
    ThanksSheet {}
    WatchBotSheet {
        flows: flows
        modes: modes
    }
    SettingsSheet {
        vm: root.vm
        modes: modes
        flows: flows
        router: router
    }
    OrbsNeededSheet {
        flows: flows
        modes: modes
    }
    // The rewarded house message's card.
    HouseAdHost {
        z: 1100
    }
}
