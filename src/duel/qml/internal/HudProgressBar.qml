import QtQuick

// A side's share of its board cleared: a faint track and a coloured fill.
Item {
    id: bar
    property color fillColor: "green"
    property real progress: 0

    implicitWidth: 200
    implicitHeight: 8

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.15)
    }
    Rectangle {
        objectName: "progressFill"
        height: parent.height
        radius: 4
        color: Qt.rgba(bar.fillColor.r, bar.fillColor.g, bar.fillColor.b, 0.8)
        width: bar.width * Math.max(0, Math.min(bar.progress, 1))
        visible: width > 0
        Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
    }
}
