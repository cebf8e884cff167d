pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// What a bought Hint says: the tile to discard, the tiles that would then complete the hand, how
// many of them are still unseen and the chance of drawing one before the draws run out.
Rectangle {
    id: panel
    required property SoloGameModel game
    property real renderScale: 1

    readonly property var tile: game ? game.recommendedDiscard : ({})
    readonly property var waits: game ? game.waits : []

    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 20
    radius: height / 2
    color: Qt.rgba(0.10, 0.09, 0.09, 0.5)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("classic-solo", "Discard")
            color: Theme.systemYellow
            font.family: Theme.serif
            font.pixelSize: 16
            font.bold: true
        }
        SoloTileView {
            objectName: "hintTile"
            anchors.verticalCenter: parent.verticalCenter
            assetName: panel.tile.assetName || ""
            displayName: panel.tile.displayName || ""
            size: 42
            renderScale: panel.renderScale
        }
        Text {
            visible: panel.waits.length === 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("classic-solo", "— best shape")
            color: Qt.rgba(1, 1, 1, 0.85)
            font.family: Theme.serif
            font.pixelSize: 15
        }
        Text {
            visible: panel.waits.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("classic-solo", "→ win on")
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 15
            font.bold: true
        }
        Repeater {
            model: panel.waits.slice(0, SoloLook.waitsShown)
            SoloTileView {
                required property var modelData
                objectName: "hintWaitTile"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                assetName: modelData.assetName
                displayName: modelData.displayName
                size: 42
                renderScale: panel.renderScale
            }
        }
        Text {
            objectName: "hintOddsLine"
            visible: panel.waits.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.format(qsTranslate("classic-solo", "·  %lld live  ·  %lld%"),
                              [panel.game.hintLive, panel.game.hintPercent])
            color: Theme.systemCyan
            font.family: Theme.serif
            font.pixelSize: 15
            font.weight: Font.Black
        }
    }
}
