import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.ClassicSolo

// One discard in a river, face up; the last one of a live river wears a ring in its colour with a
// glow (strong: 3 and 6, light: 2 and 3), and its badge when one is given.
Item {
    id: slot
    property string assetName: ""
    property string displayName: ""
    property real size: 36
    // The cell the tile is centred in.
    property real cellWidth: size * 0.74 + 3
    property bool ringed: false
    property color ringColor: Theme.imperialGold
    property bool strong: true
    property string badge: ""
    property real renderScale: 1

    width: cellWidth
    height: size

    RectangularGlow {
        visible: slot.ringed
        anchors.fill: tile
        glowRadius: slot.strong ? 6 : 3
        spread: 0.2
        cornerRadius: 0.12 * slot.size + glowRadius
        color: slot.ringColor
    }
    SoloTileView {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        assetName: slot.assetName
        displayName: slot.displayName
        size: slot.size
        renderScale: slot.renderScale
    }
    Rectangle {
        objectName: "riverRing"
        visible: slot.ringed
        anchors.fill: tile
        radius: 0.12 * slot.size
        color: "transparent"
        border.color: slot.ringColor
        border.width: slot.strong ? 3 : 2
    }
    Rectangle {
        objectName: "takeBadge"
        visible: slot.ringed && slot.badge !== ""
        anchors.horizontalCenter: tile.horizontalCenter
        y: -8 - height / 2
        width: badgeText.implicitWidth + 8
        height: badgeText.implicitHeight + 2
        radius: height / 2
        color: Theme.imperialGold
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: slot.badge
            color: "black"
            font.pixelSize: 9
            font.weight: Font.Black
        }
    }
}
