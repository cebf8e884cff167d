import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo
import Divoziz.ClassicTables
import Divoziz.Duel
import Divoziz.Online
import Divoziz.Match
import Divoziz.Shell
import Divoziz.Bump

// Every mode of the game, in the order of the menu, the Watch Bot chooser, the settings tabs and
// the help topics. A mode plugs in with its own files and one entry here: its screen (and lobby)
// made from the window's models and flows, its menu entry and fee, its settings page, its help
// page and its Watch Bot row. An entry without a screen is a mode this build does not have yet:
// it is offered nowhere, only its help page shows.
ModeRegistry {
    id: modes
    // The window the screens are made for; none for the help window's own copy.
    property WindowModels models: null
    property RootFlows flows: null

    ModeEntry {
        key: "connect"
        // Connect plays on the root view's own screens: the menu, the board and the victory.
        available: true
        settingsTab: QT_TRANSLATE_NOOP("shell", "Connect")
        settingsPage: Component {
            ConnectSettingsPage {
                vm: modes.models.vm
                duelManager: modes.availableEntry("duel") ? modes.models.duelManager : null
            }
        }
        helpTopic: QT_TRANSLATE_NOOP("shell", "Connect")
        helpPage: Component {
            ConnectPage {}
        }
        watchTitle: QT_TRANSLATE_NOOP("shell", "Varnel")
        watchSubtitle: QT_TRANSLATE_NOOP("shell", "The bot clears board after board")
        onWatchChosen: modes.models.autoPlay.start(modes.models.vm, true, true)
    }
    ModeEntry {
        key: "solo"
        title: QT_TRANSLATE_NOOP("shell", "Solo")
        menuGroup: "classic"
        // The screen draws its own felt and weather over the room's still plate.
        stillBackdrop: true
        settingsTab: QT_TRANSLATE_NOOP("shell", "Classic")
        settingsPage: Component {
            ClassicSettingsPage { game: modes.models.soloGame }
        }
        helpTopic: QT_TRANSLATE_NOOP("shell", "Classic")
        helpPage: Component {
            ClassicPage {}
        }
        watchTitle: QT_TRANSLATE_NOOP("shell", "Solo Divoziz")
        watchSubtitle: QT_TRANSLATE_NOOP("shell", "The bot builds winning hands")
        screen: Component {
            SoloDivozizView {
                game: modes.models.soloGame
                vm: modes.models.vm
                particleBridge: modes.models.particleBridge
                autoStartBot: modes.flows.autoStartsBot("solo")
                onExit: modes.flows.closeScreen("solo")
                onShop: modes.flows.showShop = true
            }
        }
    }
    ModeEntry {
        key: "duel"
        title: QT_TRANSLATE_NOOP("shell", "Duel")
        menuGroup: "connect"
        fee: EconomyManager.duelFee
        helpTopic: QT_TRANSLATE_NOOP("shell", "Connect")
        showsWeather: true
        watchTitle: QT_TRANSLATE_NOOP("shell", "Connect Duel")
        watchSubtitle: QT_TRANSLATE_NOOP("shell", "Two bots race, power-ups and all")
        // A peer found in the lobby races here: the flows have paid the fee, which the duel
        // holds until its race begins and gives back if no race follows.
        playsOnline: true
        onOnlineStarted: (transport) => {
            const duel = modes.models.duelManager
            if (transport === "gameCenter")
                duel.startGameCenterDuel(modes.models.vm, fee)
            else
                duel.startNearbyDuel(modes.models.vm, modes.models.multipeerManager, fee)
        }
        screen: Component {
            ConnectDuelScreen {
                duelManager: modes.models.duelManager
                spectate: modes.models.duelSpectate
                particleBridge: modes.models.particleBridge
                closeHandler: () => modes.flows.closeScreen("duel")
                backToLobbyHandler: () => modes.flows.backToLobby("duel")
                duelBlockedByOrbsHandler: () => modes.flows.refuseForOrbs("duel")
            }
        }
        lobby: Component {
            DuelLobbyView {
                multipeer: modes.models.multipeerManager
                gc: GameCenterManager
                title: qsTranslate("shell", "DUEL ARENA")
                subtitle: qsTranslate("shell", "Choose your opponent")
                game: "connect"
                botLevel: modes.models.duelManager.botDifficulty
                botHandler: (level) => {
                    const duel = modes.models.duelManager
                    duel.botDifficulty = level
                    duel.startBotDuel(modes.models.vm, level)
                }
                startLocalHandler: () => modes.flows.enterFromLobby("duel")
                cancelHandler: () => modes.flows.closeLobby("duel")
            }
        }
        onWatchChosen: modes.models.duelSpectate.start(modes.models.duelManager, modes.models.vm)
    }
    ModeEntry {
        key: "soloDuel"
        title: QT_TRANSLATE_NOOP("shell", "Classic Duel")
        menuGroup: "classic"
        fee: EconomyManager.duelFee
        // The table draws its own felt and weather over the room's still plate.
        stillBackdrop: true
        helpTopic: QT_TRANSLATE_NOOP("shell", "Classic")
        watchTitle: QT_TRANSLATE_NOOP("shell", "Duel Divoziz")
        watchSubtitle: QT_TRANSLATE_NOOP("shell", "Two bots play real Divoziz: chows, pungs, kongs")
        // A peer found in the lobby plays here once the flows have paid the fee: the hand and
        // difficulty are the Solo model's, the inviter deals.
        playsOnline: true
        onOnlineStarted: (transport) => modes.models.soloDuel.startOnlineDuel(
                             transport === "gameCenter" ? GameCenterManager : modes.models.multipeerManager,
                             modes.models.soloGame)
        screen: Component {
            SoloDuelView {
                duel: modes.models.soloDuel
                vm: modes.models.vm
                particleBridge: modes.models.particleBridge
                spectate: modes.models.soloDuelSpectate
                onExit: () => modes.flows.closeScreen("soloDuel")
                onBackToLobby: () => modes.flows.backToLobby("soloDuel")
                onShop: () => modes.flows.showShop = true
                onBlockedByOrbs: () => modes.flows.refuseForOrbs("soloDuel")
            }
        }
        lobby: Component {
            DuelLobbyView {
                multipeer: modes.models.multipeerManager
                gc: GameCenterManager
                title: qsTranslate("shell", "DUEL DIVOZIZ")
                subtitle: qsTranslate("shell", "Same wall. Same start. First to win.")
                game: "solo"
                botLevel: modes.models.soloDuel.botLevel
                botHandler: (level) => {
                    modes.models.soloDuel.botLevel = level
                    modes.models.soloDuel.startBotMatch(modes.models.soloGame)
                }
                startLocalHandler: () => modes.flows.enterFromLobby("soloDuel")
                cancelHandler: () => modes.flows.closeLobby("soloDuel")
            }
        }
        onWatchChosen: modes.models.soloDuelSpectate.start(modes.models.soloDuel, modes.models.soloGame)
    }
    ModeEntry {
        key: "bump"
        title: QT_TRANSLATE_NOOP("shell", "Bump")
        menuGroup: "main"
        stillBackdrop: true
        helpTopic: QT_TRANSLATE_NOOP("shell", "Bump")
        helpPage: Component {
            BumpPage {}
        }
        watchTitle: QT_TRANSLATE_NOOP("shell", "Divoziz Bump")
        watchSubtitle: QT_TRANSLATE_NOOP("shell", "The bot merges its way up to 8 Wan")
        screen: Component {
            MergeRootView {
                autoStartBot: modes.flows.autoStartsBot("bump")
                onExit: modes.flows.closeScreen("bump")
                onShop: modes.flows.showShop = true
                // A new game's room: any but the Snow Temple.
                onNewGame: modes.models.vm.advanceRoomExcluding(["Snow Temple"])
            }
        }
    }
    ModeEntry {
        key: "soloFour"
        title: QT_TRANSLATE_NOOP("shell", "4 Players")
        menuGroup: "classic"
        stillBackdrop: true
        helpTopic: QT_TRANSLATE_NOOP("shell", "Classic")
        screen: Component {
            SoloFourView {
                game: modes.models.soloFour
                vm: modes.models.vm
                particleBridge: modes.models.particleBridge
                onExit: () => modes.flows.closeScreen("soloFour")
                onShop: () => modes.flows.showShop = true
                onBlockedByOrbs: () => modes.flows.refuseForOrbs("soloFour")
            }
        }
        // The table costs no Orbs: Start deals the next hand at the bots' level.
        lobby: Component {
            SoloFourLobbyView {
                game: modes.models.soloFour
                onStart: () => {
                    const table = modes.models.soloFour
                    table.stop()
                    table.newGame(table.nextDealer)
                    modes.flows.enterFromLobby("soloFour")
                }
                onCancel: () => modes.flows.closeLobby("soloFour")
            }
        }
    }
    ModeEntry {
        key: "match"
        title: QT_TRANSLATE_NOOP("shell", "Match")
        menuGroup: "main"
        // The screen draws its own felt over the room's still plate.
        stillBackdrop: true
        settingsTab: QT_TRANSLATE_NOOP("shell", "Match")
        settingsPage: Component {
            MatchSettingsPage { vm: modes.models.vm }
        }
        helpTopic: QT_TRANSLATE_NOOP("shell", "Match")
        helpPage: Component {
            MatchPage {}
        }
        screen: Component {
            TripleMatchView {
                vm: modes.models.vm
                onExit: modes.flows.closeScreen("match")
            }
        }
    }
}
