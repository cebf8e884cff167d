import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The frame shared by the Bump game-end overlays: a dark veil over the whole window that keeps
// clicks off the board, and a brown card with a gold outline standing 20 points off its sides.
Item {
    id: frame
    default property alias content: column.data
    // The width the card's content may take, for its buttons' arrangement.
    readonly property real contentWidth: Math.max(0, width - 2 * 20 - 2 * 24)

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.62)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }
    Item {
        id: outline
        anchors.centerIn: parent
        width: Math.min(frame.width, card.width + 40)
        height: card.height
        DropShadow {
            anchors.fill: shape
            source: shape
            color: Qt.rgba(0, 0, 0, 0.6)
            radius: 24
            samples: 33
            verticalOffset: 10
            transparentBorder: true
        }
        Rectangle {
            id: shape
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.color: Theme.imperialGold
            border.width: 2
        }
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(column.implicitWidth + 48, frame.width - 40)
            height: column.implicitHeight + 48
            radius: 20
            color: Theme.inkBrown
            Column {
                id: column
                anchors.centerIn: parent
                spacing: 14
            }
        }
    }
}
