import QtQuick

// The pointer over one tile: the hand cursor and the hover over a live, uncovered tile, and the
// clicks, handed to the tile's handleHover and handleTap.
MouseArea {
    required property Item tile

    anchors.fill: parent
    hoverEnabled: tile.interactive
    acceptedButtons: Qt.LeftButton
    cursorShape: tile.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: tile.handleTap()
    onEntered: tile.handleHover(true, mouseX, mouseY)
    onPositionChanged: mouse => tile.handleHover(true, mouse.x, mouse.y)
    onExited: tile.handleHover(false, 0, 0)
}
