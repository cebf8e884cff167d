import QtQuick
import Divoziz.Foundation

// The bottom bar of the Connect board: the paid Shuffle, Undo and Hint, and Bot Play when the
// root view has a bot to offer. The board model charges the Orbs; the bar only enables.
HUDBar {
    id: bar
    objectName: "hudControlBar"
    property var economy: EconomyManager
    // The Watch Bot Play controller, or null.
    property var autoPlay: null

    height: 90
    radius: 20
    spacing: 25
    horizontalInset: 30
    verticalInset: 15

    HUDControlButton {
        objectName: "shuffleCell"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRANSLATE_NOOP("shell", "Shuffle")
        cost: bar.economy.shuffleCost
        icon: "arrow.triangle.2.circlepath"
        shortcut: "r"
        canAfford: bar.economy.orbBalance >= cost
        primary: bar.primary
        secondary: bar.secondary
        onActivated: bar.vm.shuffleBoard(false)
    }
    HUDControlButton {
        objectName: "undoCell"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRANSLATE_NOOP("shell", "Undo")
        cost: bar.economy.undoCost
        icon: "arrow.uturn.backward"
        shortcut: "z"
        canAfford: !!bar.vm && bar.vm.undoCount > 0 && bar.economy.orbBalance >= cost
        primary: bar.primary
        secondary: bar.secondary
        onActivated: bar.vm.undoMove()
    }
    HUDControlButton {
        objectName: "hintCell"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRANSLATE_NOOP("shell", "Hint")
        cost: bar.economy.hintCost
        icon: "lightbulb.fill"
        shortcut: "h"
        canAfford: bar.economy.orbBalance >= cost
        primary: bar.primary
        secondary: bar.secondary
        onActivated: bar.vm.showHint()
    }
    Rectangle {
        visible: !!bar.autoPlay
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 44
        color: bar.secondary
    }
    HUDControlButton {
        objectName: "botPlayCell"
        visible: !!bar.autoPlay
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRANSLATE_NOOP("shell", "Bot Play")
        icon: "wand.and.stars"
        shortcut: "b"
        primary: bar.primary
        secondary: bar.secondary
        tooltip: qsTranslate("shell", "Let the bot finish this board (Ctrl+B)")
        onActivated: {
            if (bar.autoPlay.isActive)
                bar.autoPlay.stop(true)
            else
                bar.autoPlay.start(bar.vm, false, false)
        }
    }
}
