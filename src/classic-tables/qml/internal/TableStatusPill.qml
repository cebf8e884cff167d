import QtQuick
import Divoziz.Foundation

// What the player may do now: gold with black text on the player's move, black with white
// text otherwise.
Rectangle {
    id: pill
    property string text: ""
    property bool mine: false

    width: label.implicitWidth + 32
    height: label.implicitHeight + 14
    radius: height / 2
    color: mine ? Theme.imperialGold : Qt.rgba(0, 0, 0, 0.45)

    Text {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        // It can carry the peer's name.
        text: pill.text
        textFormat: Text.PlainText
        color: pill.mine ? "black" : Qt.rgba(1, 1, 1, 0.85)
        font.family: Theme.serif
        font.pixelSize: 16
        font.bold: true
    }
}
