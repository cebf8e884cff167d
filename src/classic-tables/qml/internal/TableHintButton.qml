import QtQuick
import Divoziz.Foundation

// The paid hint of both Classic tables, in the bottom-right corner: "Hint (1)" on a capsule,
// also bought with H. What it shows is the table's.
Item {
    id: hint
    objectName: "hintButton"
    // Whether it can be bought now.
    property bool active: false
    property int price: EconomyManager.hintCost

    signal requested()

    readonly property color ink: active ? "white" : Qt.rgba(1, 1, 1, 0.35)

    width: row.implicitWidth + 32
    height: 36

    TablePanel {
        anchors.fill: parent
        radius: height / 2
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "lightbulb.fill"
            color: hint.ink
        }
        Text {
            objectName: "hintLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.format(qsTranslate("classic-tables", "Hint (%lld)"), [hint.price])
            color: hint.ink
            font.pixelSize: 14
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: hint.active
        cursorShape: Qt.PointingHandCursor
        onClicked: hint.requested()
    }
    Shortcut {
        objectName: "hintShortcut"
        sequence: "H"
        enabled: hint.active && hint.visible
        onActivated: hint.requested()
    }
}
