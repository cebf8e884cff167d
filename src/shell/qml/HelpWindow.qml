pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Divoziz.Foundation
import Divoziz.Shell

// "How to Play": opens only on request, at most one at a time. The window is kept once made, so
// each opening starts afresh on the first topic.
Window {
    id: helpWindow
    objectName: "helpWindow"
    readonly property string identifier: "how-to-play"
    // The modes whose rules the window explains: the main window's, or its own copy.
    property ModeRegistry modes: ownModes
    title: qsTranslate("shell", "How to Play")
    width: 720
    height: 700
    minimumWidth: 720
    minimumHeight: 560
    color: Theme.parchment

    onVisibleChanged: {
        if (visible)
            view.reset()
    }

    Shortcut {
        sequences: [StandardKey.Close]
        onActivated: helpWindow.close()
    }

    LocalizedRoot {
        anchors.fill: parent
        HowToPlayView {
            id: view
            anchors.fill: parent
            modes: helpWindow.modes
        }
    }
    Modes {
        id: ownModes
    }
}
