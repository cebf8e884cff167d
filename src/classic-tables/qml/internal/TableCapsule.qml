import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The capsule under every move button of the Classic tables: a gradient of its colour, 44 high;
// emphasised, a yellow ring of 3 and a yellow glow of 10.
Item {
    id: capsule
    property color fill: Theme.systemRed
    property bool emphasised: false
    property real horizontalPadding: 22
    default property alias content: holder.data

    signal clicked()

    implicitWidth: holder.childrenRect.width + 2 * horizontalPadding
    implicitHeight: 44
    width: implicitWidth
    height: implicitHeight

    RectangularGlow {
        objectName: "emphasisGlow"
        visible: capsule.emphasised
        anchors.fill: body
        glowRadius: 10
        spread: 0.2
        cornerRadius: body.radius + glowRadius
        color: Qt.rgba(1, 0.8, 0, 0.75)
    }
    Rectangle {
        id: body
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(capsule.fill, 1.18) }
            GradientStop { position: 1; color: capsule.fill }
        }
        border.color: "#ffcc00"
        border.width: capsule.emphasised ? 3 : 0
        opacity: area.pressed ? 0.85 : 1
    }
    Item {
        id: holder
        x: capsule.horizontalPadding
        width: childrenRect.width
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: capsule.clicked()
    }
}
