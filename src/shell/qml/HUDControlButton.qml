import QtQuick
import Divoziz.Foundation

// One cell of the control bar: a symbol over its title and cost, and a key that does the same.
Item {
    id: cell
    property string title: ""
    property int cost: 0
    property string icon: ""
    // "h" works alone; any other key with Ctrl.
    property string shortcut: ""
    property bool canAfford: true
    property color primary: "black"
    property color secondary: "gray"
    property string tooltip: ""
    signal activated()

    width: 80
    height: 60
    enabled: canAfford
    readonly property color tint: canAfford ? primary
                                            : Qt.rgba(secondary.r, secondary.g, secondary.b, 0.5)

    Column {
        anchors.centerIn: parent
        spacing: 6
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24; height: 24
            name: cell.icon
            color: cell.tint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.cost > 0 ? qsTranslate("shell", cell.title) + " (" + cell.cost + ")"
                                : qsTranslate("shell", cell.title)
            color: cell.tint
            font.pixelSize: 12
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.activated()
    }
    Shortcut {
        sequence: cell.shortcut === "h" ? "H" : "Ctrl+" + cell.shortcut.toUpperCase()
        enabled: cell.enabled && cell.shortcut !== "" && cell.visible
        onActivated: cell.activated()
    }
    ToolTipText {
        visible: area.containsMouse && cell.tooltip !== ""
        text: cell.tooltip
    }
}
