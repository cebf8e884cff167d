import QtQuick
import Divoziz.Foundation

// A plain symbol button of the heads-up display, with its tooltip.
Item {
    id: button
    property string symbol: ""
    property color color: "white"
    property real size: 22
    property string tooltip: ""
    signal clicked()

    implicitWidth: size + 6
    implicitHeight: size + 6

    SymbolIcon {
        anchors.centerIn: parent
        width: button.size
        height: button.size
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
    ToolTipText {
        visible: area.containsMouse && button.tooltip !== ""
        text: button.tooltip
    }
}
