pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// The top edge of both Classic tables: QUIT, the Orb balance and the way to the shop on the left,
// the two sound switches on the right.
Item {
    id: bar
    property var economy: EconomyManager
    property var sound: SoundManager
    property bool showsShop: false

    signal quit()
    signal shop()

    implicitHeight: 60

    TablePanel {
        objectName: "tableTopLeft"
        x: 50
        width: left.implicitWidth + 32
        height: 60
        radius: 12
        Row {
            id: left
            anchors.centerIn: parent
            spacing: 14

            Rectangle {
                id: quit
                objectName: "quitButton"
                anchors.verticalCenter: parent.verticalCenter
                width: quitRow.implicitWidth + 24
                height: 36
                radius: 8
                color: Qt.rgba(Theme.inkBrown.r, Theme.inkBrown.g, Theme.inkBrown.b, 0.9)
                border.color: Theme.imperialGold
                border.width: 1.5
                opacity: quitArea.pressed ? 0.8 : 1
                Row {
                    id: quitRow
                    anchors.centerIn: parent
                    spacing: 4
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        name: "chevron.left"
                        weight: 1.4
                        color: Theme.imperialGold
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("classic-tables", "QUIT")
                        color: Theme.imperialGold
                        font.family: Theme.serif
                        font.pixelSize: 12
                        font.weight: Font.Black
                    }
                }
                MouseArea {
                    id: quitArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.quit()
                }
                ToolTip.visible: quitArea.containsMouse
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("classic-tables", "Leave the match")
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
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
            Item {
                objectName: "getOrbsButton"
                visible: bar.showsShop
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                SymbolIcon {
                    anchors.fill: parent
                    name: "plus.circle.fill"
                    color: Theme.systemGreen
                    opacity: shopArea.pressed ? 0.6 : 1
                }
                MouseArea {
                    id: shopArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.shop()
                }
                ToolTip.visible: shopArea.containsMouse
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("classic-tables", "Get Orbs")
            }
        }
    }

    TablePanel {
        objectName: "tableTopRight"
        anchors.right: parent.right
        width: right.implicitWidth + 32
        height: 60
        radius: 12
        Row {
            id: right
            anchors.centerIn: parent
            spacing: 16
            Repeater {
                // Effects, then music; each shows SoundManager's own switch.
                model: ["effects", "music"]
                delegate: Item {
                    id: sw
                    required property string modelData
                    readonly property bool muted: modelData === "effects" ? bar.sound.isSfxMuted
                                                                          : bar.sound.isMusicMuted
                    objectName: modelData + "Switch"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    width: 26
                    height: 26
                    SoundIcon {
                        anchors.centerIn: parent
                        size: 20
                        kind: sw.modelData
                        muted: sw.muted
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (sw.modelData === "effects")
                                bar.sound.isSfxMuted = !bar.sound.isSfxMuted
                            else
                                bar.sound.isMusicMuted = !bar.sound.isMusicMuted
                        }
                    }
                }
            }
        }
    }
}
