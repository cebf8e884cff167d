import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The settings sheet over parchment: General, the tabs of the modes this build has (Connect,
// Classic, Match, in the registry's order), Bot, and DONE. Every control writes its model the
// moment it changes; nothing is saved on closing.
Item {
    id: sheet
    objectName: "settingsSheet"
    property var vm: null
    property var duelManager: null
    // function(level) -> the rank name of a duel bot level.
    property var botLevelName: null
    // The modes whose tabs and pages the sheet offers.
    property ModeRegistry modes: null
    // The tab the opener asked for ("" for none); a tab this build lacks is refused with a
    // warning, and the sheet opens as if none was asked for.
    property string startTab: ""
    // The tab of the screen on show ("" for none), else Connect.
    property string defaultTab: ""
    property string tab: ""
    signal dismissed()

    readonly property var availableTabs: [QT_TRANSLATE_NOOP("shell", "General")]
        .concat(modes ? modes.settingsTabs : []).concat([QT_TRANSLATE_NOOP("shell", "Bot")])
    readonly property bool dropdownOpen: !!vm && vm.activeDropdownID !== ""

    function openingTab() {
        if (startTab !== "") {
            if (availableTabs.indexOf(startTab) >= 0)
                return startTab
            console.warn("[Settings] no tab \"" + startTab + "\" in this build")
        }
        for (const wanted of [defaultTab, "Connect"]) {
            if (wanted !== "" && availableTabs.indexOf(wanted) >= 0)
                return wanted
        }
        return availableTabs[0]
    }

    implicitWidth: 450
    implicitHeight: 900

    Component.onCompleted: tab = openingTab()

    ParchmentBackground {
        anchors.fill: parent
    }

    // Any click outside the controls closes an open dropdown.
    MouseArea {
        objectName: "dropdownCatcher"
        z: 500
        anchors.fill: parent
        visible: sheet.dropdownOpen
        onClicked: sheet.vm.activeDropdownID = ""
    }

    Column {
        id: content
        z: 600
        anchors.fill: parent
        anchors.topMargin: 30
        spacing: 25

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            TraditionalSeal {
                anchors.horizontalCenter: parent.horizontalCenter
                character: "設"
                size: 50
                borderWeight: 6
                fontSize: 40
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("shell", "GAME SETTINGS")
                color: Theme.sealRed
                font.family: Theme.serif
                font.pixelSize: 24
                font.weight: Font.Black
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: sheet.width - 80
                height: 1
                color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.3)
            }
            SegmentBar {
                objectName: "tabBar"
                anchors.horizontalCenter: parent.horizontalCenter
                segmentWidth: 74
                enabled: !sheet.dropdownOpen
                options: sheet.availableTabs.map((name) => ({ title: name, value: name }))
                selection: sheet.tab
                onPressed: (value) => sheet.tab = value
            }
        }

        Item {
            id: pageArea
            x: 40
            width: sheet.width - 80
            height: sheet.height - 30 - y - doneButton.height - 20 - 25
            Loader {
                anchors.fill: parent
                sourceComponent: {
                    switch (sheet.tab) {
                    case "": return null
                    case "General": return generalPage
                    case "Bot": return botPage
                    default: return sheet.modes ? sheet.modes.settingsPage(sheet.tab) : null
                    }
                }
            }
        }
    }

    Rectangle {
        id: doneButton
        objectName: "doneButton"
        z: 600
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: doneText.implicitWidth + 80
        height: doneText.implicitHeight + 20
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.5)
        enabled: !sheet.dropdownOpen
        Text {
            id: doneText
            anchors.centerIn: parent
            text: qsTranslate("shell", "DONE")
            color: Theme.sealRed
            font.family: Theme.serif
            font.pixelSize: 16
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: sheet.dismissed()
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.visible && !sheet.dropdownOpen
        onActivated: sheet.dismissed()
    }

    Component {
        id: generalPage
        GeneralSettingsPage { vm: sheet.vm }
    }
    Component {
        id: botPage
        BotSettingsPage {
            duelManager: sheet.duelManager
            levelName: sheet.botLevelName
        }
    }
}
