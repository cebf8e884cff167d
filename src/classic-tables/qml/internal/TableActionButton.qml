import QtQuick
import Divoziz.Foundation

// A move button of the Classic tables: its title on the capsule of its colour.
TableCapsule {
    id: button
    property string text: ""

    Text {
        text: button.text
        color: "white"
        font.family: Theme.serif
        font.pixelSize: 17
        font.weight: Font.Black
    }
}
