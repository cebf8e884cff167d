pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// The buttons of a game-end overlay, side by side when they fit the width given, else one above
// the other. Each entry is { key, title, primary, shown }; a press reports its key.
Item {
    id: buttons
    property var entries: []
    property real availableWidth: 0
    signal chosen(string key)

    readonly property var shownEntries: entries.filter((entry) => entry.shown !== false)
    readonly property real rowWidth: {
        let total = 0
        for (let i = 0; i < measures.count; ++i)
            total += measures.itemAt(i).implicitWidth
        return total + Math.max(0, measures.count - 1) * 12
    }
    readonly property bool sideBySide: rowWidth <= availableWidth

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    // The buttons' natural widths, measured apart from the arrangement they decide.
    Row {
        visible: false
        Repeater {
            id: measures
            model: buttons.shownEntries
            Text {
                required property var modelData
                leftPadding: 18
                rightPadding: 18
                text: modelData.title
                font.family: Theme.serif
                font.pixelSize: 15
                font.weight: Font.Black
            }
        }
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: buttons.sideBySide ? Math.max(1, buttons.shownEntries.length) : 1
        columnSpacing: 12
        rowSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        Repeater {
            model: buttons.shownEntries
            Item {
                id: button
                required property var modelData
                objectName: "endButton:" + modelData.key
                width: label.implicitWidth + 36
                height: label.implicitHeight + 20
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: button.modelData.primary ? Theme.lacquerRed : Qt.rgba(1, 1, 1, 0.16)
                    opacity: area.pressed ? 0.8 : 1
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: button.modelData.title
                    color: "white"
                    font.family: Theme.serif
                    font.pixelSize: 15
                    font.weight: Font.Black
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: buttons.chosen(button.modelData.key)
                }
            }
        }
    }
}
