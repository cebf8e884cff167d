pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The small segmented control with which the watch bars switch the bot's speed. The segments
// share the width; a caption that does not fit shrinks to 70% of its size before it is cut.
Item {
    id: picker
    // The observed settings (callers pass the shared AutoPlaySettings).
    property QtObject settings: AutoPlaySettings
    // Least width of one segment and the captions' size, in points.
    property real segmentWidth: 64
    property real fontSize: 11

    readonly property var speeds: settings ? settings.speeds : []
    readonly property int selectedIndex: {
        for (let i = 0; i < speeds.length; ++i) {
            if (settings && speeds[i].value === settings.speed)
                return i
        }
        return -1
    }
    readonly property real segmentSize: speeds.length > 0 ? (width - 8) / speeds.length : 0

    implicitWidth: 8 + speeds.length * Math.max(segmentWidth, captionMeasure.width)
    implicitHeight: 8 + Math.max(28, captionMeasure.rowHeight)

    // The captions at their full size, for the picker's natural width.
    Column {
        id: captionMeasure
        readonly property real rowHeight: children.length > 0 ? children[0].implicitHeight : 0
        visible: false
        Repeater {
            model: picker.speeds
            Text {
                required property var modelData
                text: modelData.label.toUpperCase()
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: picker.fontSize
                font.letterSpacing: 0.6
            }
        }
    }

    DropShadow {
        anchors.fill: frame
        source: frame
        color: Qt.rgba(0, 0, 0, 0.35)
        radius: 4
        samples: 9
        verticalOffset: 2
        transparentBorder: true
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 11
        color: Qt.rgba(Theme.inkBrown.r, Theme.inkBrown.g, Theme.inkBrown.b, 0.92)
        border.color: Theme.imperialGold
        border.width: 2
    }

    // The red pill behind the selected segment; it moves with the selection.
    Item {
        id: pill
        objectName: "speedPill"
        visible: picker.selectedIndex >= 0
        x: 4 + Math.max(0, picker.selectedIndex) * picker.segmentSize
        y: 4
        width: picker.segmentSize
        height: picker.height - 8
        Behavior on x {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
        DropShadow {
            anchors.fill: pillShape
            source: pillShape
            color: Qt.rgba(0, 0, 0, 0.35)
            radius: 2
            samples: 5
            verticalOffset: 1
            transparentBorder: true
        }
        Rectangle {
            id: pillShape
            anchors.fill: parent
            radius: 6
            color: Theme.red
            border.color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.75)
            border.width: 1
        }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: picker.speeds
            Item {
                id: segment
                objectName: "speedSegment"
                required property var modelData
                required property int index
                readonly property bool selected: index === picker.selectedIndex
                readonly property string help: modelData.summary
                width: picker.segmentSize
                height: picker.height - 8

                Text {
                    id: caption
                    objectName: "speedCaption"
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: segment.modelData.label.toUpperCase()
                    color: segment.selected ? Theme.cream : Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.82)
                    font.family: Theme.serif
                    font.weight: Font.Black
                    font.pixelSize: picker.fontSize
                    font.letterSpacing: 0.6
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, Math.ceil(picker.fontSize * 0.7))
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    layer.enabled: segment.selected
                    layer.effect: DropShadow {
                        color: Qt.rgba(0, 0, 0, 0.5)
                        radius: 1
                        samples: 3
                        verticalOffset: 1
                        transparentBorder: true
                    }
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: picker.settings.speed = segment.modelData.value
                }
                ToolTip.visible: hover.containsMouse
                ToolTip.delay: 600
                ToolTip.text: segment.help
            }
        }
    }
}
