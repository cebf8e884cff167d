import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The Orb shop: the balance and the Daily Fortune, a watched house message for 5 Orbs.
Item {
    id: shop
    objectName: "shopView"
    signal closeRequested()

    implicitWidth: 450
    implicitHeight: 550

    readonly property real h: height > 0 && isFinite(height) ? height : 500
    readonly property real w: (width - 50) > 0 && isFinite(width) ? width - 50 : 250

    // The clock the cooldown is compared with; ticks while the sheet shows.
    property date now: new Date()
    Timer {
        interval: 1000
        repeat: true
        running: shop.visible
        onTriggered: shop.now = new Date()
    }
    Connections {
        target: EconomyManager
        function onNextAdDateChanged() { shop.now = new Date() }
    }

    // Milliseconds of the end of the rest, 0 when none.
    readonly property real nextAdTime: EconomyManager.nextAdDate
                                       ? new Date(EconomyManager.nextAdDate).getTime() : 0
    readonly property bool isAdCoolingDown: nextAdTime > shop.now.getTime()
    readonly property bool canWatchAd: !isAdCoolingDown && AdService.isAdReady
                                       && !EconomyManager.isProcessing
    readonly property string state3: isAdCoolingDown ? "cooling" : canWatchAd ? "ready" : "waiting"

    function countdownText() {
        if (nextAdTime === 0)
            return ""
        const left = Math.max(0, Math.ceil((nextAdTime - shop.now.getTime()) / 1000))
        const minutes = Math.floor(left / 60)
        const seconds = left % 60
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    Component.onCompleted: AdService.refreshReadiness()
    onVisibleChanged: if (visible) AdService.refreshReadiness()

    ParchmentBackground {
        anchors.fill: parent
    }

    Item {
        id: content
        anchors.fill: parent

        Column {
            anchors.fill: parent
            spacing: shop.h * 0.02 > 0 ? shop.h * 0.02 : 10

            Item { width: 1; height: 10 }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                TraditionalSeal {
                    anchors.horizontalCenter: parent.horizontalCenter
                    character: "商"
                    size: 50
                    borderWeight: 6
                    fontSize: 40
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("foundation", "SPIRIT SHOP")
                    color: Theme.sealRed
                    font.family: Theme.serif
                    font.pixelSize: 24
                    font.weight: Font.Black
                }
                Rectangle {
                    width: shop.width - 80
                    height: 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.3)
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: shop.w
                height: balanceValue.implicitHeight + 16
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.3)
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("foundation", "Balance:")
                    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.8)
                    font.family: Theme.serif
                    font.pixelSize: 16
                    font.bold: true
                }
                Text {
                    id: balanceValue
                    objectName: "shopBalance"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.format(qsTranslate("foundation", "%lld 🔵"), [EconomyManager.orbBalanceText])
                    color: Theme.sealRed
                    font.family: Theme.serif
                    font.pixelSize: 20
                    font.weight: Font.Black
                }
            }

            ShopItemRow {
                id: fortune
                objectName: "dailyFortune"
                anchors.horizontalCenter: parent.horizontalCenter
                width: shop.w
                height: shop.h * 0.08 > 0 ? shop.h * 0.08 : 50
                enabled: shop.canWatchAd
                opacity: shop.canWatchAd ? 1 : 0.6
                icon: shop.state3 === "cooling" ? "hourglass"
                      : shop.state3 === "ready" ? "play.tv.fill" : "icloud.and.arrow.down"
                title: qsTranslate("foundation", "Daily Fortune")
                subtitle: shop.state3 === "cooling" ? qsTranslate("foundation", "Restocking...")
                                                    : qsTranslate("foundation", "Get +5 Orbs")
                baseColor: shop.state3 === "ready" ? Theme.jadeGreen : "#8e8e93"
                priceView: shop.state3 === "cooling" ? countdownPrice
                           : shop.state3 === "ready" ? freePrice : waitingPrice
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: EconomyManager.watchAdForReward()
                }
            }
        }

        Rectangle {
            objectName: "shopClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: shop.w - 40 > 0 ? shop.w - 40 : 200
            height: closeText.implicitHeight + 16
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.5)
            Text {
                id: closeText
                anchors.centerIn: parent
                text: qsTranslate("foundation", "Close")
                color: Theme.sealRed
                font.family: Theme.serif
                font.pixelSize: 16
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: shop.closeRequested()
            }
        }
    }

    FastBlur {
        anchors.fill: content
        source: content
        radius: EconomyManager.isProcessing ? 3 : 0
        visible: EconomyManager.isProcessing
    }

    // While a house message is being looked for or shown, the whole sheet waits.
    Rectangle {
        objectName: "shopBusy"
        anchors.fill: parent
        visible: EconomyManager.isProcessing
        color: Qt.rgba(0, 0, 0, 0.4)
        MouseArea { anchors.fill: parent }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Component {
        id: countdownPrice
        Text {
            text: shop.countdownText()
            color: "white"
            font.family: Theme.monospace
            font.pixelSize: 12
            font.bold: true
        }
    }
    Component {
        id: freePrice
        Text {
            text: qsTranslate("foundation", "FREE")
            color: "white"
            font.pixelSize: 14
            font.weight: Font.ExtraBold
        }
    }
    Component {
        id: waitingPrice
        BusyIndicator {
            width: 28; height: 28
            scale: 0.7
            running: true
        }
    }
}
