import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// A plain symbol button (no chrome) with its tooltip, as the heads-up bars use them.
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
    ToolTip.visible: area.containsMouse && button.tooltip !== ""
    ToolTip.delay: 600
    ToolTip.timeout: 6000
    ToolTip.text: button.tooltip
}
