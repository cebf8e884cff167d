import QtQuick
import QtQuick.Controls
import Divoziz.Duel
import Divoziz.Foundation
import Divoziz.Shell

// The settings sheet: a fresh sheet for every opening, on the requested tab or on the tab of the
// screen on show; closing it forgets the requested tab.
Popup {
    id: sheet
    objectName: "settingsPopup"
    required property var vm
    required property ModeRegistry modes
    required property RootFlows flows
    required property ScreenRouter router
    modal: true
    anchors.centerIn: parent
    padding: 0
    width: 450
    height: Math.min(900, Math.max(560, (parent ? parent.height : 600) - 40))
    visible: flows.showSettings
    onClosed: flows.dismissSettings()
    Loader {
        anchors.fill: parent
        active: sheet.flows.showSettings
        sourceComponent: MacSettingsSheet {
            vm: sheet.vm
            modes: sheet.modes
            // The duel bot's strength, when this build has the duel.
            duelManager: sheet.modes.availableEntry("duel") && sheet.modes.models
                         ? sheet.modes.models.duelManager : null
            botLevelName: (level) => BotLevels.levelName(level)
            startTab: sheet.flows.settingsTab
            defaultTab: sheet.router.settingsTab
            onDismissed: sheet.flows.dismissSettings()
        }
    }
}
