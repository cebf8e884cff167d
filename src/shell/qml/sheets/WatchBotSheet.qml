import QtQuick
import QtQuick.Controls
import Divoziz.Shell

// The Watch Bot Play chooser: a row closes the sheet and starts its mode's bot.
Popup {
    id: sheet
    objectName: "watchChooserSheet"
    required property RootFlows flows
    required property ModeRegistry modes
    modal: true
    anchors.centerIn: parent
    padding: 0
    width: 400
    height: chooser.implicitHeight
    visible: flows.showWatchChooser
    onClosed: flows.showWatchChooser = false
    WatchBotChooserSheet {
        id: chooser
        anchors.fill: parent
        modes: sheet.modes
        onCloseRequested: sheet.flows.showWatchChooser = false
        onChosen: (key) => sheet.flows.watch(key)
    }
}
