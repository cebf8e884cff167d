import QtQuick
import Divoziz.Foundation

// A small on/off switch with its caption. Only the switch reacts to clicks, not the caption.
Row {
    id: root
    property string text: ""
    property bool checked: false
    property color labelColor: "white"
    property real fontSize: 14
    property int fontWeight: Font.Bold
    signal toggled(bool checked)

    spacing: 6

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: root.labelColor
        font.family: Theme.serif
        font.pixelSize: root.fontSize
        font.weight: root.fontWeight
        wrapMode: Text.NoWrap
    }
    Rectangle {
        id: track
        objectName: "toggleSwitch"
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 16
        radius: 8
        color: root.checked ? Theme.red : Qt.rgba(0.5, 0.5, 0.5, 0.5)
        border.color: Theme.gold
        border.width: 1
        Behavior on color { ColorAnimation { duration: 200 } }

        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: Theme.gold
            anchors.verticalCenter: parent.verticalCenter
            x: (track.width - width) / 2 + (root.checked ? 7 : -7)
            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.checked = !root.checked
                root.toggled(root.checked)
            }
        }
    }
}
