import QtQuick
import Divoziz.Foundation

// Top left of the Connect screens: back to the menu while playing, rank, experience and Orbs,
// and the way to the shop.
HUDBar {
    id: section
    objectName: "hudLeft"
    property var economy: EconomyManager
    signal openShop()

    height: 60
    radius: 12
    spacing: 16

    SymbolButton {
        objectName: "backToMenu"
        anchors.verticalCenter: parent.verticalCenter
        visible: !!section.vm && section.vm.gameStateName === "playing"
        symbol: "chevron.left.circle.fill"
        color: section.dark ? "white" : Qt.rgba(0.15, 0.1, 0.08, 0.85)
        size: 22
        tooltip: qsTranslate("shell", "Back to Menu")
        onClicked: section.vm.returnToMenu()
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "rankTitle"
            text: section.vm ? section.vm.rankTitle.toUpperCase() : ""
            color: section.dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0.1, 0.07, 0.05, 0.7)
            font.pixelSize: 10
            font.bold: true
        }
        Row {
            spacing: 8
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16
                    name: "crown.fill"
                    color: section.dark ? "#ffd60a" : "#c9a100"
                }
                Text {
                    objectName: "totalXP"
                    text: L10n.format("%lld", [section.vm ? section.vm.totalXPText : "0"])
                    color: section.dark ? "#ffd60a" : "#b08800"
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🔵"
                    font.pixelSize: 12
                }
                Text {
                    objectName: "orbBalance"
                    text: L10n.format("%lld", [section.economy.orbBalanceText])
                    color: section.primary
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    SymbolButton {
        objectName: "openShop"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "plus.circle.fill"
        color: "#34c759"
        size: 26
        tooltip: qsTranslate("shell", "Open Shop")
        onClicked: section.openShop()
    }
}
