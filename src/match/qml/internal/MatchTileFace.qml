import QtQuick
import Divoziz.Foundation

// Stand-in for the Classic face-up tile.
Rectangle {
    property string assetName: ""
    property string displayName: ""
    property string role: "floater"
    property bool drawn: false
    property bool hinted: false
    property bool interactive: false
    property real size: 42
    width: 0.74 * size
    height: size
    radius: Math.max(0.15 * width, 3)
    color: Qt.rgba(0.96, 0.94, 0.89, 1)
    border.color: hinted ? "yellow" : Qt.rgba(0.1, 0.45, 0.2, 1)
    border.width: hinted ? 2.5 : 1.5
    Text {
        anchors.fill: parent
        anchors.margins: 3
        text: parent.displayName
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Math.max(8, parent.size * 0.2)
        color: Theme.inkBrown
    }
}
