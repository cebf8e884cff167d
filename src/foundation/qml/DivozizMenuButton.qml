import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The large capsule button of the menus and result cards. `held` draws it pressed and darkened
// although nobody presses it (a menu button whose flyout is open).
Button {
    id: control
    property color tint: Theme.lacquerRed
    property bool fillsWidth: false
    property bool held: false
    readonly property bool pressedLook: held || down

    padding: 0
    leftPadding: 40
    rightPadding: 40
    topPadding: 12
    bottomPadding: 12
    scale: pressedLook ? 0.95 : 1.0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            text: control.text
            color: "white"
            font.family: Theme.serif
            font.pixelSize: 24
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24 * 0.7
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    background: Item {
        implicitHeight: 24 + 24
        DropShadow {
            anchors.fill: capsule
            source: capsule
            color: Qt.rgba(0, 0, 0, control.pressedLook ? 0.2 : 0.4)
            radius: control.pressedLook ? 1.5 : 4
            samples: 9
            verticalOffset: control.pressedLook ? 1 : 4
            transparentBorder: true
            // Blurred again only when the look changes, not for every frame behind it.
            cached: true
        }
        Rectangle {
            id: capsule
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(control.tint, 1.18) }
                GradientStop { position: 1; color: control.tint }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, control.held ? 0.22 : 0)
            border.width: 2
            border.color: Qt.rgba(0, 0, 0, control.held ? 0.35 : 0)
        }
    }
}
