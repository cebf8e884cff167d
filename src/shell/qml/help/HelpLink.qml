import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// A web link of the help footer; it opens in the default browser. A build without the address
// shows no link.
Text {
    id: link
    property url address

    visible: address.toString() !== ""
    textFormat: Text.PlainText
    color: "#1a5fb4"
    font.family: Theme.serif
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.underline: linkArea.containsMouse

    Accessible.role: Accessible.Link
    Accessible.name: text

    MouseArea {
        id: linkArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: AppCommands.openExternal(link.address)
    }
}
