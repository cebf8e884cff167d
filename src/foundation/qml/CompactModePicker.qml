pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The "2D" / "3D" switch. Clicking the selected segment changes nothing.
Rectangle {
    id: root
    property bool is3DMode: false
    // Called after the picker changed the value.
    signal changed()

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
            model: [false, true]
            delegate: Item {
                required property bool modelData
                readonly property bool selected: modelData === root.is3DMode
                objectName: modelData ? "segment3D" : "segment2D"
                width: 45
                height: 30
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
                    anchors.centerIn: parent
                    text: parent.modelData ? "3D" : "2D"
                    color: parent.selected ? "white"
                                           : Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.5)
                    font.family: Theme.serif
                    font.pixelSize: 14
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (root.is3DMode === parent.modelData)
                            return
                        root.is3DMode = parent.modelData
                        root.changed()
                    }
                }
            }
        }
    }
}
