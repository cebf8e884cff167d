import QtQuick
import Divoziz.Foundation

// The caption over a control of the settings sheet.
Text {
    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.6)
    font.family: Theme.serif
    font.pixelSize: 12
    font.bold: true
}
