pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.Duel
import "internal"

// Where both duels start: against the bot at a chosen level for the duel fee, or against a player
// on the same network, found by the nearby transport while the lobby shows. Clicking a found
// player invites them; a challenger's row accepts. Starting the online game is not the lobby's:
// the shell's hook on the transport takes over once the two are connected.
Item {
    id: lobby
    objectName: "duelLobby"

    // The nearby transport (discoveredPeers, pendingInvitations, isConnected, remotePlayerName,
    // error, start, stop, invitePeer, acceptInvitation, disconnect), or null.
    property var multipeer: null
    // The match transport, used by Cancel only, or null.
    property var gc: null
    // Shown as given, already in the chosen language.
    property string title: ""
    property string subtitle: ""
    // The game the nearby transport advertises: "connect" or "solo".
    property string game: "connect"
    // function(level), function(), function().
    property var botHandler: null
    property var startLocalHandler: null
    property var cancelHandler: null
    // Edited by the slider; the first value is the caller's.
    property real botLevel: 5
    property var economy: EconomyManager
    property var sound: SoundManager

    readonly property int level: Math.max(1, Math.min(10, Math.floor(botLevel)))
    readonly property var invitations: multipeer ? multipeer.pendingInvitations : []
    // Found players that have not invited us, in the order they were found.
    readonly property var nearbyPeers: {
        const found = multipeer ? multipeer.discoveredPeers : []
        return found.filter((peer) => !invitations.some((inviter) => inviter.peerId === peer.peerId))
    }
    readonly property string matchedName: multipeer && multipeer.isConnected
                                          ? shownName(multipeer.remotePlayerName) : ""
    readonly property string errorText: multipeer && multipeer.error ? String(multipeer.error).substring(0, 200) : ""

    // The name before the transport's " ~tag", kept short.
    function shownName(name) {
        const text = name ? String(name) : ""
        const cut = text.indexOf(" ~")
        return (cut >= 0 ? text.substring(0, cut) : text).substring(0, 64)
    }
    function call(action, value) {
        if (typeof action === "function")
            action(value)
    }

    function startBot() {
        if (!economy.payForDuel()) {
            sound.playEffect(2)
            return
        }
        call(botHandler, level)
        call(startLocalHandler)
    }
    function invite(peerId) {
        if (multipeer)
            multipeer.invitePeer(peerId)
    }
    function accept(peerId) {
        if (multipeer)
            multipeer.acceptInvitation(peerId)
    }
    function cancel() {
        if (gc)
            gc.cancelMatchmaking()
        if (multipeer)
            multipeer.disconnect()
        call(cancelHandler)
    }

    // Discovery runs exactly while the lobby shows; a connected session outlives it.
    property bool discovering: false
    function appeared() {
        if (discovering || !multipeer)
            return
        discovering = true
        multipeer.start(game)
    }
    function disappeared() {
        if (!discovering)
            return
        discovering = false
        if (multipeer && !multipeer.isConnected)
            multipeer.disconnect()
    }
    onVisibleChanged: visible ? appeared() : disappeared()
    Component.onCompleted: if (visible) appeared()
    Component.onDestruction: disappeared()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.85)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 40
        spacing: 20

        Item { Layout.fillHeight: true; Layout.minimumHeight: 8; Layout.maximumHeight: 80 }
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: titleText.implicitWidth
            implicitHeight: titleText.implicitHeight
            DropShadow {
                anchors.fill: titleText
                source: titleText
                color: "black"
                radius: 4
                samples: 9
                horizontalOffset: 2
                verticalOffset: 2
                transparentBorder: true
            }
            Text {
                id: titleText
                objectName: "lobbyTitle"
                text: lobby.title
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 36
                font.weight: Font.Black
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: lobby.subtitle
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 14
            font.weight: Font.Medium
        }
        Flickable {
            id: list
            objectName: "lobbyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            contentWidth: width
            contentHeight: items.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: items
                width: list.width
                spacing: 10

                LobbyRow {
                    objectName: "botCard"
                    Layout.fillWidth: true
                    verticalInset: 14
                    symbol: "cpu"
                    title: qsTranslate("duel", "BOT")
                    detail: L10n.format(qsTranslate("duel", "Lv.%lld — %@"),
                                        [lobby.level, BotLevels.levelName(lobby.level)])
                    trailingSymbol: "play.circle.fill"
                    onClicked: lobby.startBot()
                }
                Slider {
                    id: slider
                    objectName: "lobbyLevelSlider"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    from: 1
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: lobby.botLevel
                    onMoved: lobby.botLevel = value
                    palette.dark: Theme.lacquerRed
                }

                LobbySectionHeader {
                    objectName: "challengersHeader"
                    Layout.fillWidth: true
                    visible: lobby.invitations.length > 0
                    text: qsTranslate("duel", "CHALLENGERS")
                }
                Repeater {
                    model: lobby.invitations
                    delegate: LobbyRow {
                        id: inviteRow
                        required property var modelData
                        objectName: "challenger:" + modelData.peerId
                        Layout.fillWidth: true
                        symbol: "person.fill.questionmark"
                        symbolColor: "#34c759"
                        title: lobby.shownName(modelData.name)
                        fill: Qt.rgba(0.2, 0.78, 0.35, 0.08)
                        outline: Qt.rgba(0.2, 0.78, 0.35, 0.4)
                        clickable: false
                        Rectangle {
                            objectName: "acceptButton"
                            width: acceptText.implicitWidth + 28
                            height: acceptText.implicitHeight + 12
                            radius: height / 2
                            color: Qt.rgba(0.2, 0.78, 0.35, 0.8)
                            Text {
                                id: acceptText
                                anchors.centerIn: parent
                                text: qsTranslate("duel", "Accept")
                                color: "white"
                                font.family: Theme.serif
                                font.pixelSize: 14
                                font.bold: true
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: lobby.accept(inviteRow.modelData.peerId)
                            }
                        }
                    }
                }

                LobbySectionHeader {
                    Layout.fillWidth: true
                    text: qsTranslate("duel", "NEARBY")
                }
                RowLayout {
                    objectName: "matchedLine"
                    visible: lobby.matchedName !== ""
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    spacing: 12
                    SymbolIcon {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        name: "person.2.fill"
                        color: Theme.imperialGold
                    }
                    Text {
                        text: L10n.format(qsTranslate("duel", "Matched with %@"), [lobby.matchedName])
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: Theme.serif
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
                Repeater {
                    model: lobby.matchedName === "" ? lobby.nearbyPeers : []
                    delegate: LobbyRow {
                        id: peerRow
                        required property var modelData
                        objectName: "nearbyPeer:" + modelData.peerId
                        Layout.fillWidth: true
                        symbol: "person.fill"
                        title: lobby.shownName(modelData.name)
                        trailingSymbol: "arrow.right.circle.fill"
                        onClicked: lobby.invite(modelData.peerId)
                    }
                }
                RowLayout {
                    objectName: "searchingLine"
                    visible: lobby.matchedName === "" && lobby.nearbyPeers.length === 0
                             && lobby.invitations.length === 0
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    spacing: 12
                    BusyIndicator {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        running: parent.visible && lobby.visible
                        palette.dark: Theme.imperialGold
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        Text {
                            text: qsTranslate("duel", "Looking for nearby players...")
                            color: Qt.rgba(1, 1, 1, 0.4)
                            font.family: Theme.serif
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTranslate("duel", "Both players open Duel on the same Wi-Fi. Allow Local Network in Settings if asked.")
                            color: Qt.rgba(1, 1, 1, 0.3)
                            font.family: Theme.serif
                            font.pixelSize: 11
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
        Text {
            objectName: "lobbyError"
            visible: lobby.errorText !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            horizontalAlignment: Text.AlignHCenter
            text: lobby.errorText
            textFormat: Text.PlainText
            color: "#ff3b30"
            font.family: Theme.serif
            font.pixelSize: 13
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Item { Layout.preferredHeight: 8 }
        TextButton {
            objectName: "lobbyCancel"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("duel", "Cancel")
            onClicked: lobby.cancel()
        }
    }
}
