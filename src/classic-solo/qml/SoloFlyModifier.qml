import QtQuick

// How a tile flies into and out of the hand: its content moved `offsetY` points down, then scaled
// by `scale`, faded to `opacity` and turned by `rotation` degrees, all about its centre. The hand
// row animates these between a drawn tile's starting state and rest.
Item {
    id: fly
    property real offsetY: 0

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transform: Translate { y: fly.offsetY }
    }
}
