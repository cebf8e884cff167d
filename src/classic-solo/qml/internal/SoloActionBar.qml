import QtQuick
import QtQuick.Controls
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The Solo screen's controls at its bottom edge: Hint (H), Extend (Ctrl+E) and Bot Play (Ctrl+B).
// A paid button is enabled only while the balance covers its price, and so is its key.
Rectangle {
    id: bar
    required property SoloGameModel game
    required property SoloAutoPlayController autoPlay
    property var economy: EconomyManager
    // The screen's hint switch: the Hint button rests while a bought hint shows.
    property bool showHint: false

    signal hintRequested()
    signal extendRequested()
    signal botPlayRequested()

    readonly property bool hintEnabled: !!game && game.canDeclareWinNow && !showHint
                                        && economy.orbBalance >= game.hintCost
    readonly property bool extendEnabled: !!game && game.canExtend && economy.orbBalance >= game.extendCost

    implicitWidth: buttons.implicitWidth + 44
    implicitHeight: 38
    radius: height / 2
    color: Qt.rgba(0.10, 0.09, 0.09, 0.72)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1

    component ActionButton: Item {
        id: action
        property string icon: ""
        property string label: ""
        property bool live: true
        property string tooltip: ""
        signal activated()
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: actionRow.implicitWidth
        implicitHeight: 30
        opacity: live ? 1 : 0.5
        Row {
            id: actionRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: action.icon
                color: action.live ? "white" : Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: action.label
                color: action.live ? "white" : Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 13
                font.bold: true
            }
        }
        MouseArea {
            id: actionArea
            anchors.fill: parent
            enabled: action.live
            hoverEnabled: action.tooltip !== ""
            cursorShape: action.live ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: action.activated()
        }
        ToolTip.visible: action.tooltip !== "" && actionArea.containsMouse
        ToolTip.delay: 600
        ToolTip.text: action.tooltip
    }

    Row {
        id: buttons
        anchors.centerIn: parent
        spacing: 18

        ActionButton {
            objectName: "hintButton"
            icon: "lightbulb.fill"
            label: qsTranslate("classic-solo", "Hint") + " (" + bar.game.hintCost + ")"
            live: bar.hintEnabled
            onActivated: bar.hintRequested()
        }
        ActionButton {
            objectName: "extendButton"
            icon: "plus.rectangle.on.rectangle.fill"
            label: qsTranslate("classic-solo", "Extend") + " (" + bar.game.extendCost + ")"
            live: bar.extendEnabled
            onActivated: bar.extendRequested()
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 22
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        ActionButton {
            objectName: "botPlayButton"
            icon: "wand.and.stars"
            label: qsTranslate("classic-solo", "Bot Play")
            tooltip: qsTranslate("classic-solo", "Let the bot play this hand (Ctrl+B)")
            onActivated: bar.botPlayRequested()
        }
    }

    Shortcut {
        objectName: "hintShortcut"
        sequence: "H"
        enabled: bar.visible && bar.hintEnabled
        onActivated: bar.hintRequested()
    }
    Shortcut {
        objectName: "extendShortcut"
        sequence: "Ctrl+E"
        enabled: bar.visible && bar.extendEnabled
        onActivated: bar.extendRequested()
    }
    Shortcut {
        objectName: "botPlayShortcut"
        sequence: "Ctrl+B"
        enabled: bar.visible
        onActivated: bar.botPlayRequested()
    }
}
