pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.ClassicSolo
import "internal"

// Just above the hand row: the "WIN 胡" button with what the hand would score while it is
// complete, the kongs already set down as four small tiles each, and a "Kong 槓" offer for every
// kind held four times. While the Solo bot plays only the declared kongs show.
Column {
    id: area

    required property SoloGameModel game
    property real tile: 93.67
    property bool interactive: true
    property real renderScale: 1

    readonly property bool showsWinPanel: !!game && game.canDeclareWin && interactive
    readonly property var offers: game && interactive ? game.kongOffers : []
    readonly property var kongs: game ? game.kongs : []
    readonly property bool showsKongRow: kongs.length > 0 || offers.length > 0

    spacing: 6

    // The win panel.
    Column {
        objectName: "winPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.showsWinPanel
        spacing: 4

        CapsuleButton {
            id: winButton
            objectName: "winButton"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46
            horizontalPadding: 24
            fill: Theme.systemRed
            strokeWidth: 3
            glowOpacity: 0.8
            glowRadius: 12
            onClicked: {
                if (area.game.canDeclareWin && area.game.stateName === "playing")
                    area.game.declareWin()
            }
            Row {
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("classic-solo", "WIN 胡")
                    color: "white"
                    font.family: Theme.serif
                    font.pixelSize: 20
                    font.weight: Font.Black
                }
                Text {
                    objectName: "winScoreLine"
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.format(qsTranslate("classic-solo", "%lld faan · %lld pts"),
                                      [area.game.winPreviewFaan, area.game.winPreviewPoints])
                    color: Qt.rgba(1, 1, 1, 0.9)
                    font.family: Theme.serif
                    font.pixelSize: 15
                    font.bold: true
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("classic-solo", "or toss a tile to play on for a bigger hand")
            color: Qt.rgba(1, 1, 1, 0.75)
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    // The kong row.
    Row {
        objectName: "kongRow"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.showsKongRow
        spacing: 14
        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad } }
        move: Transition { NumberAnimation { property: "x"; duration: 200; easing.type: Easing.OutQuad } }

        Repeater {
            model: area.kongs
            delegate: Rectangle {
                id: declared
                objectName: "declaredKong"
                required property var modelData
                readonly property real tileSize: SoloLook.declaredKongTileHeight(area.tile)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: four.implicitWidth + 6
                height: four.implicitHeight + 6
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: four
                    anchors.centerIn: parent
                    spacing: 1
                    Repeater {
                        model: 4
                        SoloTileView {
                            assetName: declared.modelData.assetName
                            displayName: declared.modelData.displayName
                            size: declared.tileSize
                            renderScale: area.renderScale
                        }
                    }
                }
            }
        }
        Repeater {
            model: area.offers
            delegate: CapsuleButton {
                id: offer
                objectName: "kongOffer"
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                height: 40
                horizontalPadding: 14
                fill: Theme.systemPurple
                strokeWidth: 2
                glowOpacity: 0.6
                glowRadius: 8
                tooltip: qsTranslate("classic-solo", "Make these four a finished set and draw a replacement from the tail of the wall (the wall gets one tile shorter). Or ignore it and keep the four.")
                onClicked: area.game.declareKong(modelData.code)
                Row {
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("classic-solo", "Kong 槓")
                        color: "white"
                        font.family: Theme.serif
                        font.pixelSize: 15
                        font.weight: Font.Black
                    }
                    SoloTileView {
                        anchors.verticalCenter: parent.verticalCenter
                        assetName: offer.modelData.assetName
                        size: 28
                        renderScale: area.renderScale
                    }
                }
            }
        }
    }
}
