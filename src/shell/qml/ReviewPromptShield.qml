import QtQuick
import Divoziz.Foundation

// The shield while a system rating prompt is up: it takes every click.
Rectangle {
    objectName: "reviewPromptShield"
    z: 1000
    color: Qt.rgba(0, 0, 0, 0.45)
    opacity: ReviewPrompter.systemPromptActive ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
    MouseArea { anchors.fill: parent }
}
