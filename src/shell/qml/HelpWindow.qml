import QtQuick
import QtQuick.Window
import Divoziz.Foundation
import Divoziz.Shell

// "How to Play": opens only on request, at most one at a time.
Window {
    id: helpWindow
    objectName: "helpWindow"
    readonly property string identifier: "how-to-play"
    title: qsTranslate("L10n", "How to Play")
    width: 720
    height: 700
    color: Theme.parchment

    LocalizedRoot {
        anchors.fill: parent
        HowToPlayView {
            anchors.fill: parent
        }
    }
}
