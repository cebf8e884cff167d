import QtQuick

// Stand-in for the Classic felt: the room's colour, darkened.
Rectangle {
    property var vm: null
    color: Qt.rgba(0.06, 0.20, 0.13, 1)
}
