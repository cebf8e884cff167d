import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The bar under a watched bot-versus-bot game at the two-player table: the two bots' score, the
// Watch Bot Play speed, and STOP (also Esc), whose meaning is the caller's.
TablePanel {
    id: bar
    objectName: "soloDuelSpectateBar"
    // The watching controller, or null.
    property var spectate: null

    signal stop()

    width: row.implicitWidth + 40
    height: row.implicitHeight + 16
    radius: height / 2

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 16

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                RectangularGlow {
                    anchors.fill: dot
                    glowRadius: 4
                    spread: 0.2
                    cornerRadius: dot.radius + glowRadius
                    color: Theme.systemGreen
                }
                Rectangle {
                    id: dot
                    anchors.fill: parent
                    radius: 4.5
                    color: Theme.systemGreen
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTranslate("classic-tables", "BOT VS BOT")
                    color: "white"
                    font.family: Theme.serif
                    font.pixelSize: 13
                    font.weight: Font.Black
                }
                Text {
                    objectName: "spectateCounters"
                    visible: bar.spectate !== null
                    text: bar.spectate
                          ? L10n.format(qsTranslate("classic-tables", "%lld played · A %lld – B %lld"),
                                        [bar.spectate.matchesPlayed, bar.spectate.winsA, bar.spectate.winsB])
                          : ""
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: Theme.monospace
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 28
            color: Qt.rgba(1, 1, 1, 0.3)
        }
        SpectateSpeedPicker {
            anchors.verticalCenter: parent.verticalCenter
            settings: AutoPlaySettings
            segmentWidth: 58
            fontSize: 11
        }
        WatchBotStopButton {
            id: stopButton
            objectName: "spectateStop"
            anchors.verticalCenter: parent.verticalCenter
            verticalPadding: 7
            text: qsTranslate("classic-tables", "STOP")
            onClicked: bar.stop()
            ToolTip.visible: stopButton.hovered
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("classic-tables", "Stop watching (Esc)")
        }
    }

    Shortcut {
        objectName: "spectateEscape"
        sequence: "Escape"
        enabled: bar.visible
        onActivated: bar.stop()
    }
}
