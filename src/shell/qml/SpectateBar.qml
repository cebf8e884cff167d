import QtQuick
import Divoziz.Foundation

// Shown instead of the control bar while the bot plays Connect: what it is doing, the speed, and
// the way to take over.
HUDBar {
    id: bar
    objectName: "spectateBar"
    property var autoPlay: null

    height: 90
    radius: 20
    spacing: 18
    horizontalInset: 24
    verticalInset: 12

    // "3D Hard Turtle · 2 cleared · 86 left · 1 reshuffle"; the board's description is not
    // translated.
    readonly property string detailLine: {
        if (!vm || !autoPlay)
            return ""
        const parts = [(vm.is3DMode ? "3D" : "2D") + " " + vm.difficultyName + " " + vm.layoutTypeName,
                       L10n.format(qsTranslate("shell", "%lld cleared"), [autoPlay.boardsCleared]),
                       L10n.format(qsTranslate("shell", "%lld left"), [vm.remainingTileCount])]
        if (vm.autoShuffleCount === 1)
            parts.push(qsTranslate("shell", "1 reshuffle"))
        else if (vm.autoShuffleCount > 1)
            parts.push(L10n.format(qsTranslate("shell", "%lld reshuffles"), [vm.autoShuffleCount]))
        return parts.join(" · ")
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            radius: 4.5
            color: bar.autoPlay && bar.autoPlay.isBetweenBoards ? "#ff9500" : "#34c759"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "spectateStatus"
                text: bar.autoPlay ? bar.autoPlay.statusText : ""
                color: bar.primary
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.Black
            }
            Text {
                objectName: "spectateDetail"
                text: bar.detailLine
                color: bar.secondary
                font.family: Theme.monospace
                font.pixelSize: 10
                font.weight: Font.DemiBold
            }
        }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 34
        color: bar.secondary
    }
    SpectateSpeedPicker {
        anchors.verticalCenter: parent.verticalCenter
        settings: bar.autoPlay ? bar.autoPlay.settings : AutoPlaySettings
        segmentWidth: 58
        fontSize: 11
    }
    WatchBotStopButton {
        id: takeOver
        objectName: "takeOver"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("shell", "TAKE OVER")
        onClicked: bar.autoPlay.stop(true)
        ToolTipText {
            visible: takeOver.hovered
            text: qsTranslate("shell", "Stop the bot and play yourself (Esc)")
        }
    }
}
