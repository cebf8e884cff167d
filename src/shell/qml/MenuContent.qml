import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The main menu: the seal and title, five mode buttons (two with flyouts) and How to Play.
// Connect > Solo starts here; every other entry calls an action the root view hands in, and an
// entry whose action is absent does nothing.
Item {
    id: menu
    objectName: "menuContent"
    property var vm: null
    // Optional actions of the root view (null: absent).
    property var onWatchBot: null
    property var onSolo: null
    property var onSoloFour: null
    property var onSoloDuel: null
    property var onMerge: null
    property var onTriple: null
    property var onDuel: null
    // Opens a window of the application by its identifier.
    property var openWindow: (identifier) => AppCommands.openWindow(identifier)
    // "" (none), "connect" or "classic": at most one flyout is open.
    property string submenu: ""
    readonly property real flyoutWidth: 210
    readonly property color flyoutTint: Qt.rgba(0.80, 0.46, 0.10, 1)

    function call(action) {
        if (typeof action === "function")
            action()
    }
    // A mode whose screen is not part of this build has no action, and its entry is not shown.
    function offered(action) {
        return typeof action === "function"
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

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -32
        spacing: 22

        TraditionalSeal {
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
            }
            Text {
                id: title
                objectName: "menuTitle"
                readonly property string english: "Pelavo Divoziz"
                // Untranslated the title is set at 60 points, a translation at 120.
                readonly property real baseSize: text === english ? 60 : 120
                width: Math.min(implicitWidth, menu.width * 0.9)
                text: qsTranslate("shell", "Pelavo Divoziz")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: baseSize
                fontSizeMode: Text.HorizontalFit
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
                let widest = connectButton.implicitWidth
                for (const button of [classicButton, bumpButton, matchButton, watchButton]) {
                    if (button.visible)
                        widest = Math.max(widest, button.implicitWidth)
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
                    entries: [
                        { key: "Solo", text: qsTranslate("shell", "Solo"), costly: false,
                          shown: true, action: () => menu.startConnectSolo() },
                        { key: "Duel", text: qsTranslate("shell", "Duel"), costly: true,
                          shown: menu.offered(menu.onDuel), action: () => menu.call(menu.onDuel) }
                    ].filter((entry) => entry.shown)
                }
            }
            DivozizMenuButton {
                id: classicButton
                objectName: "classicButton"
                visible: menu.offered(menu.onSolo) || menu.offered(menu.onSoloDuel)
                         || menu.offered(menu.onSoloFour)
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
                    entries: [
                        { key: "Solo", text: qsTranslate("shell", "Solo"), costly: false,
                          shown: menu.offered(menu.onSolo), action: () => menu.call(menu.onSolo) },
                        { key: "Classic Duel", text: qsTranslate("shell", "Classic Duel"), costly: true,
                          shown: menu.offered(menu.onSoloDuel), action: () => menu.call(menu.onSoloDuel) },
                        { key: "4 Players", text: qsTranslate("shell", "4 Players"), costly: false,
                          shown: menu.offered(menu.onSoloFour), action: () => menu.call(menu.onSoloFour) }
                    ].filter((entry) => entry.shown)
                }
            }
            DivozizMenuButton {
                id: bumpButton
                objectName: "bumpButton"
                visible: menu.offered(menu.onMerge)
                width: buttons.widest
                text: qsTranslate("shell", "Bump")
                tint: Theme.lacquerRed
                fillsWidth: true
                onClicked: menu.call(menu.onMerge)
            }
            DivozizMenuButton {
                id: matchButton
                objectName: "matchButton"
                visible: menu.offered(menu.onTriple)
                width: buttons.widest
                text: qsTranslate("shell", "Match")
                tint: Theme.lacquerRed
                fillsWidth: true
                onClicked: menu.call(menu.onTriple)
            }
            DivozizMenuButton {
                id: watchButton
                objectName: "watchBotButton"
                visible: menu.offered(menu.onWatchBot)
                width: buttons.widest
                text: qsTranslate("shell", "Watch Bot Play")
                tint: Theme.jadeGreen
                fillsWidth: true
                onClicked: menu.call(menu.onWatchBot)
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
                required property var modelData
                objectName: "flyout:" + modelData.key
                width: menu.flyoutWidth
                leftPadding: 12
                rightPadding: 12
                text: modelData.text
                tint: menu.flyoutTint
                fillsWidth: true
                onClicked: modelData.action()
                // Every duel costs the duel fee.
                Rectangle {
                    visible: modelData.costly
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
                            text: L10n.format("%lld", [EconomyManager.duelFee])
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
