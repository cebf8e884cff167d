import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The bar shown while the Bump bot plays: its state, the games it has played and the best tile of
// the game on the board, the shared speed picker, and the button (or Esc) that stops the bot and
// leaves the board to the player. Regular on the wide layout, compact on the other two.
Item {
    id: bar
    objectName: "bumpSpectateBar"
    required property MergeAutoPlayController controller
    required property MergeGameModel model
    property bool compact: false

    implicitWidth: row.implicitWidth + 2 * (compact ? 10 : 24)
    implicitHeight: compact ? 64 : 90

    BumpMaterial {
        anchors.fill: parent
        radius: bar.compact ? 16 : 20
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 18

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "bumpSpectateLight"
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                radius: 4.5
                color: bar.controller.isBetweenGames ? "#ff9500" : "#34c759"
                Rectangle {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    radius: 8.5
                    z: -1
                    color: parent.color
                    opacity: 0.3
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "bumpSpectateStatus"
                    text: bar.controller.statusText
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Theme.serif
                    font.pixelSize: 13
                    font.weight: Font.Black
                }
                Text {
                    objectName: "bumpSpectateGames"
                    text: {
                        AppLanguageStore.localeName
                        return L10n.format(qsTranslate("bump", "%lld played"), [bar.controller.gamesPlayed])
                               + " · " + MergeMetrics.tileName(bar.model.best)
                    }
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: Theme.monospace
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: !bar.compact
            width: 1
            height: 34
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        SpectateSpeedPicker {
            anchors.verticalCenter: parent.verticalCenter
            settings: bar.controller.settings
            segmentWidth: bar.compact ? 38 : 58
            fontSize: bar.compact ? 9 : 11
        }
        WatchBotStopButton {
            id: stopButton
            objectName: "bumpStopBot"
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: bar.compact ? 10 : 14
            text: bar.compact ? qsTranslate("bump", "STOP") : qsTranslate("bump", "TAKE OVER")
            fontSize: bar.compact ? 11 : 13
            onClicked: bar.controller.stop()
            BumpTip {
                visible: stopButton.hovered
                text: qsTranslate("bump", "Stop the bot and play yourself (Esc)")
            }
        }
    }
    Shortcut {
        objectName: "bumpStopBotKey"
        sequence: "Escape"
        enabled: bar.visible && bar.controller.isActive
        onActivated: bar.controller.stop()
    }
}
