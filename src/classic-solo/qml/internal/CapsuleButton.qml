import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// A bright capsule button of the Solo table (WIN, Kong): its content on a gradient of `fill`,
// ringed in yellow with a yellow glow.
Item {
    id: button
    property color fill: Theme.systemRed
    property real horizontalPadding: 14
    property real strokeWidth: 2
    property real glowOpacity: 0.6
    property real glowRadius: 8
    property string tooltip: ""
    default property alias content: holder.data

    signal clicked()

    implicitWidth: holder.childrenRect.width + 2 * horizontalPadding
    width: implicitWidth

    RectangularGlow {
        anchors.fill: capsule
        glowRadius: button.glowRadius
        spread: 0.1
        cornerRadius: capsule.radius + glowRadius
        color: Qt.rgba(Theme.systemYellow.r, Theme.systemYellow.g, Theme.systemYellow.b, button.glowOpacity)
    }
    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.fill, 1.18) }
            GradientStop { position: 1; color: button.fill }
        }
        border.color: Theme.systemYellow
        border.width: button.strokeWidth
        opacity: area.pressed ? 0.85 : 1
    }
    Item {
        id: holder
        x: button.horizontalPadding
        width: childrenRect.width
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: button.tooltip !== ""
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    ToolTip.visible: button.tooltip !== "" && area.containsMouse
    ToolTip.delay: 600
    ToolTip.text: button.tooltip
}
