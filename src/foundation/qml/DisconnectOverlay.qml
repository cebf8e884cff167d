import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// The notice over a game whose opponent dropped: a spinner and two lines, nothing to click. What
// ends the wait is the duel's manager.
Item {
    id: overlay
    objectName: "disconnectOverlay"

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.7)
    }
    PointerShield {
        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent
        spacing: 16
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: overlay.visible
            scale: 1.3
            palette.dark: "white"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("foundation", "Opponent disconnected")
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 20
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("foundation", "Waiting for reconnect...")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
}
