import QtQuick
import Divoziz.Foundation

// A small explanatory line of the settings sheet.
Text {
    property real size: 11
    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.55)
    font.family: Theme.serif
    font.pixelSize: size
    wrapMode: Text.WordWrap
}
