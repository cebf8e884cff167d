import QtQuick
import Divoziz.Bump

// The Bump home screen: the two Classic cards, the Zen card and the Journey map, with the way
// back to the main menu and to the tutorial. Narrow below 700 points.
Item {
    id: home
    objectName: "bumpHome"
    signal exitRequested()
    signal startRequested(var mode)
    signal helpRequested()

    MergeHomeContent {
        anchors.fill: parent
        compact: MergeScreenLayout.homeIsCompact(home.width)
        onExitRequested: home.exitRequested()
        onStartRequested: (mode) => home.startRequested(mode)
        onHelpRequested: home.helpRequested()
    }
}
