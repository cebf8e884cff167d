import QtQuick
import Divoziz.Shell

// The screen the router names: the Connect menu, board or victory screen of the root view's own
// model, or the screen of the mode on show, from its entry.
Loader {
    id: screen
    objectName: "routedScreen"
    required property WindowModels models
    required property ModeRegistry modes
    required property RootFlows flows
    required property ScreenRouter router

    readonly property var connectScreens: ({
        "menu": mainMenu,
        "connect": connectBoard,
        "victory": victoryScreen
    })
    sourceComponent: {
        const route = router.route
        if (connectScreens[route] !== undefined)
            return connectScreens[route]
        const entry = modes.availableEntry(route)
        return entry ? entry.screen : null
    }

    Component {
        id: mainMenu
        MenuContent {
            vm: screen.models.vm
            modes: screen.modes
            onModeChosen: (key) => screen.flows.choose(key)
            onWatchBotRequested: screen.flows.showWatchChooser = true
        }
    }
    Component {
        id: victoryScreen
        VictoryContent {
            vm: screen.models.vm
            autoPlay: screen.models.autoPlay
        }
    }
    Component {
        id: connectBoard
        ConnectBoardScreen {
            vm: screen.models.vm
            particleBridge: screen.models.particleBridge
            autoPlay: screen.models.autoPlay
        }
    }
}
