import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The Connect screens and the settings sheet over one stand-in board model.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#3a3430"
    property alias board: board
    property alias menu: menu
    property string shown: "menu"
    property var actions: []

    FakeBoardModel { id: board }

    // Connect with its settings page, Bump with a screen, Match without one.
    ModeRegistry {
        id: modes
        ModeEntry {
            key: "connect"
            available: true
            settingsTab: "Connect"
            settingsPage: Component {
                ConnectSettingsPage { vm: board }
            }
        }
        ModeEntry {
            key: "bump"
            title: "Bump"
            menuGroup: "main"
            screen: Component {
                Item {}
            }
        }
        ModeEntry {
            key: "match"
            title: "Match"
            menuGroup: "main"
        }
    }

    MenuContent {
        id: menu
        objectName: "menu"
        anchors.fill: parent
        visible: fixture.shown === "menu"
        vm: board
        modes: modes
        onModeChosen: (key) => fixture.actions = fixture.actions.concat([key])
    }
    VictoryContent {
        objectName: "victory"
        anchors.fill: parent
        visible: fixture.shown === "victory"
        vm: board
    }
    MacSettingsSheet {
        objectName: "settings"
        visible: fixture.shown === "settings"
        anchors.centerIn: parent
        width: 450
        height: 700
        vm: board
        modes: modes
    }
    HUDLeftSection {
        objectName: "hudLeft"
        x: 30; y: 25
        vm: board
        visible: fixture.shown !== "settings"
    }
    HUDRightSection {
        objectName: "hudRight"
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 25
        vm: board
        visible: fixture.shown !== "settings"
    }
    HUDControlBar {
        objectName: "controlBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        vm: board
        visible: fixture.shown === "board"
    }
}
