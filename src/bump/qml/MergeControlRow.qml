pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The compact and column layouts' four buttons: Undo, Hint, Bot and New. None has a keyboard
// shortcut; the row is shown only while the bot is idle.
Row {
    id: row
    objectName: "bumpControlRow"
    required property MergeGameModel model
    signal newGameRequested()
    signal botToggled()

    readonly property real buttonWidth: (width - 3 * spacing) / 4

    spacing: 8

    MergeControlChip {
        objectName: "rowUndo"
        width: row.buttonWidth
        icon: "arrow.uturn.backward"
        title: qsTranslate("bump", "Undo")
        cost: row.model.undoCost
        enabled: row.model.canUndo
        onClicked: row.model.undo()
    }
    MergeControlChip {
        objectName: "rowHint"
        width: row.buttonWidth
        icon: "lightbulb.fill"
        title: qsTranslate("bump", "Hint")
        cost: row.model.hintCost
        enabled: row.model.canHint
        onClicked: row.model.hint()
    }
    RowButton {
        objectName: "rowBot"
        icon: "wand.and.stars"
        title: qsTranslate("bump", "Bot")
        onClicked: row.botToggled()
    }
    RowButton {
        objectName: "rowNew"
        icon: "arrow.counterclockwise"
        title: qsTranslate("bump", "New")
        onClicked: row.newGameRequested()
    }

    component RowButton: Item {
        id: button
        property string icon: ""
        property string title: ""
        signal clicked()
        width: row.buttonWidth
        height: label.implicitHeight + 16
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Qt.rgba(1, 1, 1, area.pressed ? 0.22 : 0.14)
        }
        Column {
            id: label
            anchors.centerIn: parent
            spacing: 3
            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 18
                height: 18
                name: button.icon
                color: "white"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.title
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 11
                font.bold: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }
}
