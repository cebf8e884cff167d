import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// A house message as a full-window card: a short countdown before it can be skipped, and a
// call-to-action that opens the product's page. Title, subtitle and button label are shown as
// the catalog gives them, as plain text.
Rectangle {
    id: card
    objectName: "houseAdView"
    // { id, title, subtitle, iconURL, heroImageURL, ctaLabel, countdownSeconds }
    property var ad: ({})
    property int remaining: 5
    property bool canDismiss: false
    property bool didFinish: false
    signal completed(bool watched)

    width: 460
    height: 640
    color: "black"
    // Nothing a catalog holds draws outside the card.
    clip: true

    function start() {
        remaining = ad.countdownSeconds !== undefined ? ad.countdownSeconds : 5
        didFinish = false
        canDismiss = remaining <= 0
        countdown.restart()
    }
    function complete() {
        if (didFinish)
            return
        didFinish = true
        countdown.stop()
        completed(true)
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        running: false
        onTriggered: {
            card.remaining = Math.max(0, card.remaining - 1)
            if (card.remaining <= 0) {
                stop()
                card.canDismiss = true
            }
        }
    }
    Component.onDestruction: countdown.stop()

    readonly property bool hasHero: !!ad.heroImageURL

    Column {
        anchors.fill: parent

        // Header: the label, then the countdown chip or the skip button.
        Item {
            width: parent.width
            height: 8 + 30
            Rectangle {
                x: 16; y: 8
                width: adLabel.implicitWidth + 20
                height: adLabel.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.08)
                Text {
                    id: adLabel
                    anchors.centerIn: parent
                    text: qsTranslate("foundation", "Ad · Hollowfen Studio")
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
            Rectangle {
                objectName: "countdownChip"
                visible: !card.canDismiss
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 8
                width: chip.implicitWidth + 24
                height: chip.implicitHeight + 14
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.12)
                Text {
                    id: chip
                    objectName: "countdownText"
                    anchors.centerIn: parent
                    text: L10n.format(qsTranslate("foundation", "%llds"), [card.remaining])
                    color: Qt.rgba(1, 1, 1, 0.85)
                    font.pixelSize: 13
                    font.bold: true
                }
            }
            Rectangle {
                objectName: "skipButton"
                visible: card.canDismiss
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 8
                width: skipRow.implicitWidth + 28
                height: skipRow.implicitHeight + 14
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.25)
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("foundation", "Skip ad")
                Row {
                    id: skipRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        text: qsTranslate("foundation", "Skip")
                        color: "white"
                        font.pixelSize: 13
                        font.bold: true
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11; height: 11
                        name: "xmark"
                        color: "white"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.complete()
                }
            }
        }

        Item { width: 1; height: Math.max(12, (card.height - 38 - body.height - 100) / 2) }

        // The message body, with or without a hero picture.
        Column {
            id: body
            width: parent.width
            spacing: card.hasHero ? 16 : 20

            Rectangle {
                visible: card.hasHero
                x: 16
                width: parent.width - 32
                height: 220
                radius: 20
                color: Qt.rgba(1, 1, 1, 0.04)
                clip: true
                Image {
                    id: hero
                    anchors.fill: parent
                    source: card.hasHero ? card.ad.heroImageURL : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: hero.status === Image.Loading
                    visible: running
                }
                SymbolIcon {
                    anchors.fill: parent
                    anchors.margins: 40
                    visible: hero.status === Image.Error
                    name: "photo"
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
            }
            Row {
                visible: card.hasHero
                x: 24
                width: parent.width - 48
                spacing: 12
                Rectangle {
                    width: 36; height: 36
                    radius: 8
                    color: Qt.rgba(1, 1, 1, 0.1)
                    clip: true
                    Image {
                        anchors.fill: parent
                        source: card.hasHero ? card.ad.iconURL : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                }
                Text {
                    objectName: "heroTitle"
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.ad.title || ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 24
                    font.weight: Font.Black
                    // A word too long for a line breaks anywhere.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                objectName: "largeIcon"
                visible: !card.hasHero
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140; height: 140
                radius: 28
                color: Qt.rgba(1, 1, 1, 0.1)
                clip: true
                Image {
                    id: largeIcon
                    anchors.fill: parent
                    source: card.hasHero ? "" : (card.ad.iconURL || "")
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: largeIcon.status === Image.Loading
                    visible: running
                }
                SymbolIcon {
                    anchors.fill: parent
                    anchors.margins: 28
                    visible: largeIcon.status === Image.Error || largeIcon.status === Image.Null
                    name: "app.gift"
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
            }
            Text {
                objectName: "adTitle"
                visible: !card.hasHero
                x: 24
                width: parent.width - 48
                text: card.ad.title || ""
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 28
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
                // A word too long for a line breaks anywhere.
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Text {
                objectName: "adSubtitle"
                x: 32
                width: parent.width - 64
                text: card.ad.subtitle || ""
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, card.hasHero ? 0.75 : 0.7)
                font.pixelSize: 15
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                // A word too long for a line breaks anywhere.
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
            }
        }
    }

    // The call-to-action, usable during the countdown too.
    Rectangle {
        objectName: "ctaButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.bottomMargin: 32
        height: cta.implicitHeight + 32
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1.0, 0.82, 0.35, 1) }
            GradientStop { position: 1; color: Qt.rgba(1.0, 0.55, 0.10, 1) }
        }
        Text {
            id: cta
            anchors.centerIn: parent
            width: parent.width - 24
            text: card.ad.ctaLabel || ""
            textFormat: Text.PlainText
            color: "black"
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!card.didFinish)
                    HouseAdPresenter.openDestination()
                card.complete()
            }
        }
    }
}
