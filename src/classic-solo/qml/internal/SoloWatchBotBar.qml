import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.ClassicSolo

// While the Solo bot plays: its status and score, its speed, and TAKE OVER (Esc), which stops it
// and leaves the hand to the player as the bot left it.
Row {
    id: bar
    required property var game
    required property var autoPlay
    property var autoSettings: AutoPlaySettings

    spacing: 18

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            objectName: "botStatusDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            radius: 4.5
            color: bar.autoPlay.isBetweenHands ? Theme.systemOrange : Theme.systemGreen
            Rectangle {
                anchors.centerIn: parent
                width: 17
                height: 17
                radius: 8.5
                z: -1
                color: Qt.rgba(parent.color.r, parent.color.g, parent.color.b, 0.35)
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "botStatus"
                text: bar.autoPlay.statusLabel
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.Black
            }
            Text {
                objectName: "botStatsLine"
                text: L10n.format(qsTranslate("classic-solo", "%lld/%lld won"), [bar.autoPlay.handsWon, bar.autoPlay.handsPlayed])
                      + " · "
                      + L10n.format(qsTranslate("classic-solo", "%lld draws left"), [bar.game.drawsLeft])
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
        height: 34
        color: Qt.rgba(1, 1, 1, 0.25)
    }

    SpectateSpeedPicker {
        anchors.verticalCenter: parent.verticalCenter
        settings: bar.autoSettings
        segmentWidth: 58
        fontSize: 11
    }

    WatchBotStopButton {
        id: takeOver
        objectName: "takeOverButton"
        anchors.verticalCenter: parent.verticalCenter
        sheen: 1.25
        text: qsTranslate("classic-solo", "TAKE OVER")
        onClicked: bar.autoPlay.stop()
        ToolTip.visible: takeOver.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("classic-solo", "Stop the bot and play yourself (Esc)")
    }

    Shortcut {
        objectName: "takeOverShortcut"
        sequence: "Escape"
        enabled: bar.visible && bar.autoPlay.isActive
        onActivated: bar.autoPlay.stop()
    }
}
