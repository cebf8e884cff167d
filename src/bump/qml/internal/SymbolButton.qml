import QtQuick
import Divoziz.Foundation

// A plain symbol button (no chrome of its own) with its tooltip.
Item {
    id: button
    property string symbol: ""
    property color color: "white"
    property real size: 22
    property string tooltip: ""
    signal clicked()

    implicitWidth: size
    implicitHeight: size

    SymbolIcon {
        anchors.fill: parent
        name: button.symbol
        color: button.color
        opacity: area.pressed ? 0.6 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    BumpTip {
        visible: area.containsMouse && button.tooltip !== ""
        text: button.tooltip
    }
}
