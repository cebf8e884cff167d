import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation

// A caption between two thin rules.
RowLayout {
    property alias text: caption.text
    spacing: 8
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Qt.rgba(1, 1, 1, 0.15)
    }
    Text {
        id: caption
        color: Qt.rgba(1, 1, 1, 0.3)
        font.family: Theme.serif
        font.pixelSize: 11
        font.bold: true
        wrapMode: Text.NoWrap
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Qt.rgba(1, 1, 1, 0.15)
    }
}
