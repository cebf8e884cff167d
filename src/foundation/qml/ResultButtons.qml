import QtQuick
import Divoziz.Foundation

// The standard row under a result card: the mode's own lead control, "PLAY AGAIN", "SETTINGS"
// (opening the settings sheet on the mode's tab, shown only inside the root view) and
// "MAIN MENU".
Row {
    id: root
    // The settings tab of the mode that just ended: "Connect", "Classic", "Match", ...
    property string tab: "General"
    property Component lead: null
    signal playAgain()
    signal menu()

    spacing: 16

    Loader {
        anchors.verticalCenter: parent.verticalCenter
        active: root.lead !== null
        visible: active
        sourceComponent: root.lead
    }
    DivozizMenuButton {
        objectName: "playAgainButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("foundation", "PLAY AGAIN")
        tint: Theme.lacquerRed
        onClicked: root.playAgain()
    }
    DivozizMenuButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: typeof AppEnvironment.openGameSettings === "function"
        text: qsTranslate("foundation", "SETTINGS")
        tint: Theme.lacquerRed
        leftPadding: 40 + 30
        onClicked: AppEnvironment.openGameSettings(root.tab)
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: 40
            width: 22
            height: 22
            name: "gearshape.fill"
            color: "white"
        }
    }
    DivozizMenuButton {
        objectName: "mainMenuButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("foundation", "MAIN MENU")
        tint: Theme.lacquerRed
        onClicked: root.menu()
    }
}
