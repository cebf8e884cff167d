import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// A quiet button of the result card and the lobby: serif text on the window's own button face.
Button {
    id: button
    property real fontSize: 16
    property color textColor: Qt.rgba(1, 1, 1, 0.7)

    flat: true
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    contentItem: Text {
        text: button.text
        color: button.textColor
        font.family: Theme.serif
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
