import QtQuick
import Divoziz.Foundation

// The red pill of a Watch Bot bar that stops the bot (STOP, TAKE OVER). What a click means, and
// the help shown on hover, are the bar's: a bar puts its own tip inside, or hangs one on it.
Rectangle {
    id: button
    property alias text: label.text
    property real horizontalPadding: 14
    property real verticalPadding: 8
    property alias fontSize: label.font.pixelSize
    // How much lighter the top of the pill is than its foot.
    property real sheen: 1.18
    readonly property alias hovered: area.containsMouse

    signal clicked()

    width: label.implicitWidth + 2 * horizontalPadding
    height: label.implicitHeight + 2 * verticalPadding
    radius: height / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.lacquerRed, button.sheen) }
        GradientStop { position: 1; color: Theme.lacquerRed }
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.family: Theme.serif
        font.pixelSize: 13
        font.weight: Font.Black
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
