import QtQuick
import Divoziz.Foundation

// A square seal stamp: a rounded red frame with one glyph.
Item {
    id: seal
    property string character: ""
    property real size: 84
    property real borderWeight: 6
    property real fontSize: 60

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: seal.size
        height: seal.size
        radius: 0.2 * seal.size
        color: "transparent"
        border.color: Theme.sealRed
        border.width: seal.borderWeight
    }
    Text {
        anchors.centerIn: parent
        text: seal.character
        color: Theme.sealRed
        font.family: Theme.serif
        font.weight: Font.Black
        font.pixelSize: seal.fontSize
    }
}
