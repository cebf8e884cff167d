import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation
import "internal"

// The bar across the top of a duel race: the caller's back button, each side's name, progress,
// combo and power-up marks (the local side on the left in gold and green, the opponent on the
// right in red), and the caller's sound button. It only reads.
Item {
    id: hud
    objectName: "duelHud"

    required property var duelManager
    property Component backButton: null
    property Component muteButton: null

    readonly property var playerBoard: duelManager ? duelManager.playerVM : null
    readonly property var opponentBoard: duelManager ? duelManager.botVM : null

    implicitHeight: row.implicitHeight + 8 + 8 + 28

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8 + 28
        anchors.bottomMargin: 8
        spacing: 8

        Loader {
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: hud.backButton
        }
        ColumnLayout {
            objectName: "playerColumn"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 200
            Layout.preferredWidth: 200
            spacing: 3
            Text {
                objectName: "playerName"
                Layout.fillWidth: true
                text: hud.duelManager ? hud.duelManager.playerLabel : ""
                textFormat: Text.PlainText
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 14
                font.weight: Font.Black
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            HudProgressBar {
                objectName: "playerProgress"
                Layout.fillWidth: true
                Layout.preferredHeight: 8
                fillColor: "#34c759"
                progress: hud.playerBoard ? hud.playerBoard.progress : 0
            }
            StatusIcons {
                objectName: "playerMarks"
                board: hud.playerBoard
            }
        }
        ComboBadge {
            objectName: "playerCombo"
            Layout.alignment: Qt.AlignVCenter
            multiplier: hud.playerBoard ? hud.playerBoard.comboMultiplier : 1
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        ComboBadge {
            objectName: "opponentCombo"
            Layout.alignment: Qt.AlignVCenter
            multiplier: hud.opponentBoard ? hud.opponentBoard.comboMultiplier : 1
        }
        ColumnLayout {
            objectName: "opponentColumn"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 200
            Layout.preferredWidth: 200
            spacing: 3
            Text {
                objectName: "opponentName"
                Layout.fillWidth: true
                text: hud.duelManager ? String(hud.duelManager.opponentLabel).substring(0, 64) : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                color: Theme.lacquerRed
                font.family: Theme.serif
                font.pixelSize: 14
                font.weight: Font.Black
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            HudProgressBar {
                objectName: "opponentProgress"
                Layout.fillWidth: true
                Layout.preferredHeight: 8
                fillColor: "#ff3b30"
                progress: hud.opponentBoard ? hud.opponentBoard.progress : 0
            }
            StatusIcons {
                objectName: "opponentMarks"
                Layout.alignment: Qt.AlignRight
                board: hud.opponentBoard
            }
        }
        Loader {
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: hud.muteButton
        }
    }
}
