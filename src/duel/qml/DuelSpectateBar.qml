import QtQuick
import Divoziz.Foundation

// The bar under a watched bot-versus-bot duel: what is happening, how many duels were played, the
// Watch Bot Play speed, and STOP (also Esc), whose meaning is the caller's.
Rectangle {
    id: bar
    objectName: "duelSpectateBar"

    required property var controller
    // Observed so that the bar follows the duel; nothing is read from it.
    property var duel: null
    property var stopHandler: null

    readonly property bool betweenMatches: !!controller && controller.isBetweenMatches
    readonly property color primary: Qt.rgba(0.08, 0.06, 0.05, 0.92)
    readonly property color secondary: Qt.rgba(0.15, 0.12, 0.1, 0.55)

    function stop() {
        if (typeof stopHandler === "function")
            stopHandler()
    }

    width: row.implicitWidth + 48
    height: 90
    radius: 20
    color: Qt.rgba(0.97, 0.95, 0.90, 0.72)
    border.color: Qt.rgba(1, 1, 1, 0.6)
    border.width: 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 18

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                Rectangle {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    radius: 8.5
                    color: dot.color
                    opacity: 0.35
                }
                Rectangle {
                    id: dot
                    objectName: "spectateDot"
                    anchors.fill: parent
                    radius: 4.5
                    color: bar.betweenMatches ? "#ff9500" : "#34c759"
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "duelSpectateStatus"
                    text: bar.controller ? bar.controller.statusText : ""
                    color: bar.primary
                    font.family: Theme.serif
                    font.pixelSize: 13
                    font.weight: Font.Black
                    maximumLineCount: 1
                }
                Text {
                    objectName: "duelSpectatePlayed"
                    text: L10n.format(qsTranslate("duel", "%lld played"),
                                      [bar.controller ? bar.controller.matchesPlayed : 0])
                    color: bar.secondary
                    font.family: Theme.monospace
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                }
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 34
            color: bar.secondary
        }
        SpectateSpeedPicker {
            anchors.verticalCenter: parent.verticalCenter
            settings: bar.controller ? bar.controller.settings : AutoPlaySettings
            segmentWidth: 58
            fontSize: 11
        }
        WatchBotStopButton {
            id: stopButton
            objectName: "duelSpectateStop"
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 18
            text: qsTranslate("duel", "STOP")
            onClicked: bar.stop()
            Rectangle {
                // The help text.
                visible: stopButton.hovered
                anchors.bottom: parent.top
                anchors.bottomMargin: 8
                anchors.horizontalCenter: parent.horizontalCenter
                width: helpText.implicitWidth + 16
                height: helpText.implicitHeight + 8
                radius: 4
                color: Qt.rgba(0, 0, 0, 0.8)
                Text {
                    id: helpText
                    anchors.centerIn: parent
                    text: qsTranslate("duel", "Stop watching and go back to the menu (Esc)")
                    color: "white"
                    font.pixelSize: 11
                }
            }
        }
    }

    Shortcut {
        objectName: "duelSpectateEsc"
        sequence: "Escape"
        enabled: bar.visible
        onActivated: bar.stop()
    }
}
