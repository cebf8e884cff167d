import QtQuick
import Divoziz.Foundation

// QUIT, back to the main menu: gold on ink brown, in the top-left corner.
MouseArea {
    id: quit
    objectName: "matchQuitButton"
    implicitWidth: label.implicitWidth + 24
    implicitHeight: 36
    cursorShape: Qt.PointingHandCursor

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(Theme.inkBrown.r, Theme.inkBrown.g, Theme.inkBrown.b, 0.9)
        border.width: 1.5
        border.color: Theme.imperialGold
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            weight: 1.5
            name: "chevron.left"
            color: Theme.imperialGold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("match", "QUIT")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.pixelSize: 12
            font.weight: Font.Black
        }
    }
}
