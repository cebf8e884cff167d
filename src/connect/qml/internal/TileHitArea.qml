import QtQuick

// The pointer over one tile: the hand cursor and the hover over a live, uncovered tile, and the
// clicks, handed on to the tile (its handleHover and handleTap) by its owner.
MouseArea {
    // Whether the tile is live and uncovered.
    required property bool interactive
    signal tileTapped()
    signal tileHovered(bool active, real px, real py)

    anchors.fill: parent
    hoverEnabled: interactive
    acceptedButtons: Qt.LeftButton
    cursorShape: interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: tileTapped()
    onEntered: tileHovered(true, mouseX, mouseY)
    onPositionChanged: mouse => tileHovered(true, mouse.x, mouse.y)
    onExited: tileHovered(false, 0, 0)
}
