import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.Shell

// Shown when a paid mode was refused for want of Orbs: what it costs, what the player has, and the
// way to the shop. Closing it lowers the refusal.
Popup {
    id: sheet
    objectName: "orbsNeededSheet"
    required property RootFlows flows
    required property ModeRegistry modes
    readonly property ModeEntry mode: modes.entry(flows.orbsNeededFor)
    modal: true
    anchors.centerIn: parent
    padding: 0
    // Wide enough that the two buttons keep the sheet's own margin at their sides too.
    width: Math.max(380, choices.implicitWidth + 2 * 40)
    height: column.implicitHeight + 56
    visible: flows.showOrbsNeeded
    onClosed: flows.showOrbsNeeded = false

    Rectangle {
        anchors.fill: parent
        color: Theme.inkBrown
        border.color: Theme.imperialGold
        border.width: 1.5
    }
    Column {
        id: column
        x: 28
        y: 28
        width: parent.width - 56
        spacing: 16
        Text {
            objectName: "orbsNeededTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("shell", "NOT ENOUGH ORBS")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.pixelSize: 24
            font.weight: Font.Black
        }
        Text {
            objectName: "orbsNeededText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.format(qsTranslate("shell", "A Duel costs %lld Orbs. You have %lld."),
                              [sheet.mode ? sheet.mode.fee : EconomyManager.duelFee,
                               EconomyManager.orbBalanceText])
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 15
        }
        Row {
            id: choices
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            DivozizMenuButton {
                objectName: "orbsNeededShop"
                text: qsTranslate("shell", "Open Shop")
                tint: Theme.jadeGreen
                onClicked: {
                    sheet.flows.showOrbsNeeded = false
                    sheet.flows.showShop = true
                }
            }
            DivozizMenuButton {
                objectName: "orbsNeededClose"
                text: qsTranslate("shell", "Close")
                tint: Theme.lacquerRed
                onClicked: sheet.flows.showOrbsNeeded = false
            }
        }
    }
}
