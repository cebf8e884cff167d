import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// In front of the four-player table: the title, the bots' level with its slider (written to the
// manager, and stored, as it moves), Start and Cancel. The table costs no Orbs.
Item {
    id: lobby
    objectName: "soloFourLobby"

    // The table manager (SoloFourManager): its bots' level.
    required property var game
    property var onStart: null
    property var onCancel: null

    function call(action) {
        if (typeof action === "function")
            action()
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.85)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Text {
            objectName: "lobbyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("classic-tables", "FOUR PLAYERS")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.pixelSize: 36
            font.weight: Font.Black
            style: Text.Raised
            styleColor: "black"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("classic-tables", "Classic Divoziz against three bots.")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 14
            font.weight: Font.Medium
        }
        Rectangle {
            objectName: "levelCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: card.implicitHeight + 28
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.08)
            Column {
                id: card
                x: 20
                y: 14
                width: parent.width - 40
                spacing: 8
                Row {
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: "cpu"
                        color: Theme.imperialGold
                    }
                    Text {
                        objectName: "levelLine"
                        anchors.verticalCenter: parent.verticalCenter
                        text: L10n.format(qsTranslate("classic-tables", "Lv.%lld — %@"),
                                          [lobby.game.botLevel, BotLevels.levelName(lobby.game.botLevel)])
                        color: "white"
                        font.family: Theme.serif
                        font.pixelSize: 18
                        font.bold: true
                    }
                }
                Slider {
                    objectName: "levelSlider"
                    width: parent.width
                    from: 1
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: lobby.game.botLevel
                    palette.dark: Theme.lacquerRed
                    onMoved: {
                        const level = Math.floor(value)
                        if (level !== lobby.game.botLevel)
                            lobby.game.botLevel = level
                    }
                }
            }
        }
        Rectangle {
            objectName: "lobbyStart"
            anchors.horizontalCenter: parent.horizontalCenter
            width: startText.implicitWidth + 88
            height: 48
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.imperialGold, 1.18) }
                GradientStop { position: 1; color: Theme.imperialGold }
            }
            opacity: startArea.pressed ? 0.85 : 1
            Text {
                id: startText
                anchors.centerIn: parent
                text: qsTranslate("classic-tables", "Start")
                color: "black"
                font.family: Theme.serif
                font.pixelSize: 20
                font.weight: Font.Black
            }
            MouseArea {
                id: startArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: lobby.call(lobby.onStart)
            }
        }
        Text {
            objectName: "lobbyCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("classic-tables", "Cancel")
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: Theme.serif
            font.pixelSize: 16
            font.bold: true
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: lobby.call(lobby.onCancel)
            }
        }
    }
}
