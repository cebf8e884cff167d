import QtQuick
import Divoziz.Foundation

// A pill of the effects lab: its title as it stands, on a faint white capsule.
Item {
    id: button

    property string title: ""
    signal pressed()

    objectName: "labButton"
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 12

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.18)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: button.title
        textFormat: Text.PlainText
        font.family: Theme.serif
        font.pixelSize: 12
        font.bold: true
        color: "white"
    }
    TapHandler {
        onTapped: button.pressed()
    }
}
