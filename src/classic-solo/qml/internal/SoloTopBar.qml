import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The Solo screen's top edge: the way back, the player's rank, experience and Orbs and the way
// to the shop on the left; the sound switches and a new hand on the right.
Item {
    id: bar
    // The Connect model: rank title and experience.
    required property var vm
    property var economy: EconomyManager
    property bool showsBack: true
    property bool showsShop: true
    property bool showsNewGame: true

    signal back()
    signal shop()
    signal newGame()

    implicitHeight: 60

    SoloPanel {
        objectName: "soloTopLeft"
        x: 50
        width: left.implicitWidth + 32
        height: 60
        radius: 12
        Row {
            id: left
            anchors.centerIn: parent
            spacing: 16
            SymbolButton {
                objectName: "backButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.showsBack
                symbol: "chevron.left.circle.fill"
                size: 22
                tooltip: qsTranslate("classic-solo", "Back to Menu")
                onClicked: bar.back()
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "rankTitle"
                    text: bar.vm ? bar.vm.rankTitle.toUpperCase() : ""
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 10
                    font.bold: true
                }
                Row {
                    spacing: 8
                    Row {
                        spacing: 4
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            name: "crown.fill"
                            color: Theme.systemYellow
                        }
                        Text {
                            objectName: "totalXP"
                            text: String(bar.vm ? bar.vm.totalXP : 0)
                            color: Theme.systemYellow
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                        }
                    }
                    Row {
                        spacing: 4
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "🔵"
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "orbBalance"
                            text: String(bar.economy.orbBalance)
                            color: "white"
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            SymbolButton {
                objectName: "getOrbsButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.showsShop
                symbol: "plus.circle.fill"
                color: Theme.systemGreen
                size: 26
                tooltip: qsTranslate("classic-solo", "Get Orbs")
                onClicked: bar.shop()
            }
        }
    }

    SoloPanel {
        objectName: "soloTopRight"
        anchors.right: parent.right
        width: right.implicitWidth + 32
        height: 60
        radius: 12
        Row {
            id: right
            anchors.centerIn: parent
            spacing: 16
            // The switches show SoundManager's own state, so every screen agrees on it.
            Item {
                objectName: "effectsSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                SoundIcon {
                    objectName: "effectsIcon"
                    anchors.centerIn: parent
                    size: 20
                    kind: "effects"
                    muted: SoundManager.isSfxMuted
                }
                SymbolButton {
                    anchors.fill: parent
                    tooltip: qsTranslate("classic-solo", "Mute or unmute sound effects")
                    onClicked: SoundManager.isSfxMuted = !SoundManager.isSfxMuted
                }
            }
            Item {
                objectName: "musicSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                SoundIcon {
                    objectName: "musicIcon"
                    anchors.centerIn: parent
                    size: 20
                    kind: "music"
                    muted: SoundManager.isMusicMuted
                }
                SymbolButton {
                    anchors.fill: parent
                    tooltip: qsTranslate("classic-solo", "Mute or unmute background music")
                    onClicked: SoundManager.isMusicMuted = !SoundManager.isMusicMuted
                }
            }
            SymbolButton {
                objectName: "newGameButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.showsNewGame
                symbol: "arrow.counterclockwise"
                size: 20
                tooltip: qsTranslate("classic-solo", "New game (same settings)")
                onClicked: bar.newGame()
            }
        }
    }
}
