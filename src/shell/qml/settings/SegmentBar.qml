pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// A row of segment buttons for one of a few values. Pressing a segment always reports it, also
// when it is already selected (some callers restart a game on every press).
Rectangle {
    id: bar
    // [{ title, value }]; titles are text keys.
    property var options: []
    property var selection
    property real segmentWidth: 78
    signal pressed(var value)

    implicitWidth: segments.implicitWidth + 8
    implicitHeight: segments.implicitHeight + 8
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.4)
    border.color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.5)
    border.width: 1
    clip: true

    Row {
        id: segments
        anchors.centerIn: parent
        Repeater {
            model: bar.options
            delegate: Item {
                required property var modelData
                readonly property bool selected: modelData.value === bar.selection
                objectName: "segment:" + modelData.title
                width: Math.max(bar.segmentWidth, caption.implicitWidth + 12)
                height: Math.max(32, caption.implicitHeight + 8)
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    visible: parent.selected
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(Theme.red, 1.18) }
                        GradientStop { position: 1; color: Theme.red }
                    }
                }
                Text {
                    id: caption
                    anchors.centerIn: parent
                    text: qsTranslate("shell", parent.modelData.title)
                    color: parent.selected ? "white"
                                           : Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.5)
                    font.family: Theme.serif
                    font.pixelSize: 14
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.pressed(parent.modelData.value)
                }
            }
        }
    }
}
