import QtQuick
import QtQuick.Shapes
import Divoziz.Foundation

// Aged paper: parchment, lightened, with edges darkened from 100 points out of the centre.
Item {
    id: root
    Rectangle {
        anchors.fill: parent
        // White at 30% over parchment in overlay mode comes to the same as a plain 30% white.
        color: Qt.tint(Theme.parchment, Qt.rgba(1, 1, 1, 0.3))
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width / 2
                centerY: root.height / 2
                centerRadius: 800
                focalX: root.width / 2
                focalY: root.height / 2
                focalRadius: 100
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.2) }
            }
            startX: 0
            startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
