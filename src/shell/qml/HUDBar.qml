import QtQuick
import Divoziz.Foundation

// The translucent frame every bar of the heads-up display shares. Under Neon Dynasty the bar is
// dark with light content; everywhere else it is light with dark content.
Rectangle {
    id: bar
    property var vm: null
    property real spacing: 16
    property real horizontalInset: 16
    property real verticalInset: 12
    default property alias content: row.data
    readonly property bool dark: !!vm && vm.darkChrome
    // The text colour that reads on this bar.
    readonly property color primary: dark ? "white" : Qt.rgba(0.08, 0.06, 0.05, 0.92)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.6) : Qt.rgba(0.15, 0.12, 0.1, 0.55)

    implicitWidth: row.implicitWidth + 2 * horizontalInset
    color: dark ? Qt.rgba(0.06, 0.04, 0.10, 0.55) : Qt.rgba(0.97, 0.95, 0.90, 0.72)
    border.color: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.6)
    border.width: 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: bar.spacing
    }
}
