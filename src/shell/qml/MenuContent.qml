pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.Shell

// The main menu: the seal and title, the mode buttons (Connect and Classic with flyouts) and How
// to Play. Connect > Solo starts here; every other entry is a mode of the registry that this
// build has, and choosing it is reported by its key.
Item {
    id: menu
    objectName: "menuContent"
    property var vm: null
    // The modes on offer; without a registry only Connect > Solo is.
    property ModeRegistry modes: null
    // Opens a window of the application by its identifier.
    property var openWindow: (identifier) => AppCommands.openWindow(identifier)
    // "" (none), "connect" or "classic": at most one flyout is open.
    property string submenu: ""
    readonly property real flyoutWidth: 210
    readonly property color flyoutTint: Qt.rgba(0.80, 0.46, 0.10, 1)
    signal modeChosen(string key)
    signal watchBotRequested()

    readonly property var menuModes: modes ? modes.menuEntries : []
    readonly property bool offersWatchBot: !!modes && modes.watchEntries.length > 0
    // The entries of a menu group: { key, text, fee, mode, shown } each, where mode is the
    // registry key ("" for the menu's own Connect > Solo) and shown whether this build has it.
    function entriesOf(group) {
        return menuModes.filter((entry) => entry.menuGroup === group).map((entry) => ({
            key: entry.title,
            text: qsTranslate("shell", entry.title),
            fee: entry.fee,
            mode: entry.key,
            shown: entry.available
        }))
    }
    function shownEntriesOf(group) {
        return entriesOf(group).filter((entry) => entry.shown)
    }
    function choose(mode) {
        if (mode === "")
            startConnectSolo()
        else
            modeChosen(mode)
    }
    function toggle(which) {
        submenu = submenu === which ? "" : which
    }
    function startConnectSolo() {
        SoundManager.startMusic(0.4)
        vm.startNewGame(false, true)
        vm.enterPlaying()
    }

    Component.onCompleted: SoundManager.startMusic(0.4)

    // The column fits between the window's top and How to Play: when a translated title at its
    // full size would not leave the room, the title shrinks (to 60 % at most) and then the gaps
    // between the column's parts narrow.
    readonly property real columnRoom: Math.min(height - 64 - 2 * 8,
                                                2 * (howToPlay.y - 8) - (height - 64))
    readonly property real fixedParts: seal.height + buttons.height
    readonly property real titleRoom: Math.max(titleFace.height * 0.6,
                                               Math.min(titleFace.height, columnRoom - fixedParts - 2 * 22))
    FontMetrics {
        id: titleFace
        font: title.font
    }

    Column {
        id: column
        objectName: "menuColumn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -32
        spacing: Math.max(8, Math.min(22, (menu.columnRoom - menu.fixedParts - menu.titleRoom) / 2))

        TraditionalSeal {
            id: seal
            objectName: "menuSeal"
            anchors.horizontalCenter: parent.horizontalCenter
            character: "武"
            size: 120
            borderWeight: 10
            fontSize: 90
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: title.width
            height: title.height
            DropShadow {
                anchors.fill: title
                source: title
                color: Qt.rgba(0, 0, 0, 0.33)
                radius: 10
                samples: 21
                transparentBorder: true
                // Drawn once, not blurred again for every frame of the weather behind it.
                cached: true
            }
            Text {
                id: title
                objectName: "menuTitle"
                readonly property string english: "Pelavo Divoziz"
                // Untranslated the title is set at 60 points, a translation at 120.
                readonly property real baseSize: text === english ? 60 : 120
                width: Math.min(implicitWidth, menu.width * 0.9)
                height: menu.titleRoom
                text: qsTranslate("shell", "Pelavo Divoziz")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: baseSize
                fontSizeMode: Text.Fit
                verticalAlignment: Text.AlignVCenter
                minimumPixelSize: baseSize * 0.6
                horizontalAlignment: Text.AlignHCenter
            }
        }

        // The mode buttons, as wide as the widest of them.
        Column {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            readonly property real widest: {
                let widest = 0
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].visible && children[i] !== mainButtons)
                        widest = Math.max(widest, children[i].implicitWidth)
                }
                return widest
            }

            DivozizMenuButton {
                id: connectButton
                objectName: "connectButton"
                width: buttons.widest
                z: menu.submenu === "connect" ? 1 : 0
                text: qsTranslate("shell", "Connect")
                tint: Theme.lacquerRed
                fillsWidth: true
                held: menu.submenu === "connect"
                rightPadding: 40 + 24
                onClicked: menu.toggle("connect")
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 34
                    width: 16; height: 16
                    weight: 1.3
                    name: "chevron.right"
                    color: "white"
                }
                Flyout {
                    objectName: "connectFlyout"
                    open: menu.submenu === "connect"
                    entries: [{ key: "Solo", text: qsTranslate("shell", "Solo"), fee: 0, mode: "",
                                shown: true }].concat(menu.shownEntriesOf("connect"))
                }
            }
            DivozizMenuButton {
                id: classicButton
                objectName: "classicButton"
                visible: menu.shownEntriesOf("classic").length > 0
                width: buttons.widest
                z: menu.submenu === "classic" ? 1 : 0
                text: qsTranslate("shell", "Classic")
                tint: Theme.lacquerRed
                fillsWidth: true
                held: menu.submenu === "classic"
                rightPadding: 40 + 24
                onClicked: menu.toggle("classic")
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 34
                    width: 16; height: 16
                    weight: 1.3
                    name: "chevron.right"
                    color: "white"
                }
                Flyout {
                    objectName: "classicFlyout"
                    open: menu.submenu === "classic"
                    entries: menu.shownEntriesOf("classic")
                }
            }
            // A button of its own for each mode of the main group ("bumpButton", "matchButton"),
            // shown while this build has the mode.
            Repeater {
                id: mainButtons
                model: menu.entriesOf("main")
                delegate: DivozizMenuButton {
                    required property var modelData
                    objectName: modelData.mode + "Button"
                    visible: modelData.shown
                    width: buttons.widest
                    text: modelData.text
                    tint: Theme.lacquerRed
                    fillsWidth: true
                    onClicked: menu.choose(modelData.mode)
                }
            }
            DivozizMenuButton {
                id: watchButton
                objectName: "watchBotButton"
                visible: menu.offersWatchBot
                width: buttons.widest
                text: qsTranslate("shell", "Watch Bot Play")
                tint: Theme.jadeGreen
                fillsWidth: true
                onClicked: menu.watchBotRequested()
            }
        }
    }

    // How to Play, over the bottom centre.
    Rectangle {
        id: howToPlay
        objectName: "howToPlayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        width: howRow.implicitWidth + 28
        height: howRow.implicitHeight + 16
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.8)
        border.width: 1.5
        Row {
            id: howRow
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18; height: 18
                name: "questionmark.circle.fill"
                color: Theme.imperialGold
            }
            Text {
                text: qsTranslate("shell", "How to Play")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 17
                font.bold: true
            }
        }
        MouseArea {
            id: howArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.openWindow("how-to-play")
        }
        ToolTipText {
            visible: howArea.containsMouse
            text: qsTranslate("shell", "How to play: the rules of every game and the Orbs (Ctrl+?)")
        }
    }

    // One flyout: entries beside the trailing edge of its button.
    component Flyout: Column {
        id: flyout
        property bool open: false
        property var entries: []
        visible: opacity > 0
        opacity: open ? 1 : 0
        x: parent.width + 22 - (open ? 0 : 16)
        anchors.verticalCenter: parent.verticalCenter
        width: menu.flyoutWidth
        spacing: 10
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
        Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }

        Repeater {
            model: flyout.entries
            delegate: DivozizMenuButton {
                id: flyoutEntry
                required property var modelData
                objectName: "flyout:" + modelData.key
                width: menu.flyoutWidth
                leftPadding: 12
                rightPadding: 12
                text: modelData.text
                tint: menu.flyoutTint
                fillsWidth: true
                onClicked: menu.choose(modelData.mode)
                // A paid mode carries its fee.
                Rectangle {
                    visible: flyoutEntry.modelData.fee > 0
                    x: parent.width - width / 2 + 8 - 8
                    y: -height / 2 - 10 + 6
                    width: badgeRow.implicitWidth + 14
                    height: badgeRow.implicitHeight + 6
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.85)
                    border.color: Theme.imperialGold
                    border.width: 1.5
                    Row {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 3
                        Text {
                            text: L10n.format("%lld", [flyoutEntry.modelData.fee])
                            color: "white"
                            font.family: Theme.monospace
                            font.pixelSize: 11
                            font.weight: Font.Black
                        }
                        Text {
                            text: "🔵"
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }
    }
}
