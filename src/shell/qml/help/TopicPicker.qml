pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation

// A segmented picker in a light look: one segment per title, the chosen one raised in white.
// The segments share out the row's width by the length of their titles.
Item {
    id: picker
    objectName: "topicPicker"
    // The segment titles, already translated, in order.
    property var titles: []
    property int current: 0
    signal picked(int index)

    readonly property real padding: 14
    readonly property real naturalWidth: {
        let sum = 0
        for (let i = 0; i < titles.length; ++i)
            sum += segmentMetrics.advanceWidth(titles[i]) + 2 * padding
        return sum
    }
    readonly property real spare: Math.max(0, width - 4 - naturalWidth)
    readonly property real squeeze: naturalWidth > 0 ? Math.min(1, (width - 4) / naturalWidth) : 1

    implicitWidth: naturalWidth + 4
    implicitHeight: 32

    Accessible.role: Accessible.PageTabList

    FontMetrics {
        id: segmentMetrics
        font.family: Theme.serif
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: Qt.rgba(0, 0, 0, 0.07)
        border.color: Qt.rgba(0, 0, 0, 0.16)
        border.width: 1
    }

    Row {
        id: segments
        objectName: "topicSegments"
        x: 2
        y: 2
        height: parent.height - 4
        // One delegate per topic for good: a change of language only changes the titles.
        Repeater {
            model: picker.titles.length
            delegate: Item {
                id: segment
                required property int index
                readonly property string title: picker.titles[index] ?? ""
                readonly property bool selected: index === picker.current
                objectName: "topicSegment" + index
                width: (segmentMetrics.advanceWidth(title) + 2 * picker.padding) * picker.squeeze
                       + picker.spare / Math.max(1, picker.titles.length)
                height: segments.height

                Accessible.role: Accessible.PageTab
                Accessible.name: title
                Accessible.checkable: true
                Accessible.checked: selected

                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    visible: segment.selected
                    color: "white"
                    border.color: Qt.rgba(0, 0, 0, 0.14)
                    border.width: 1
                }
                // A hairline between two unselected neighbours.
                Rectangle {
                    x: -0.5
                    width: 1
                    height: parent.height * 0.56
                    anchors.verticalCenter: parent.verticalCenter
                    color: Qt.rgba(0, 0, 0, 0.18)
                    visible: segment.index > 0 && !segment.selected
                             && segment.index - 1 !== picker.current
                }
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    text: segment.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: segment.selected ? Qt.rgba(0, 0, 0, 0.9) : Qt.rgba(0, 0, 0, 0.72)
                    font: segmentMetrics.font
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.picked(segment.index)
                }
            }
        }
    }
}
