import QtQuick
import Divoziz.Foundation

// The help window's content: its title over the page area.
Item {
    id: root
    objectName: "howToPlayView"

    ParchmentBackground {
        anchors.fill: parent
    }
    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Text {
            objectName: "helpTitle"
            text: qsTranslate("L10n", "How to Play")
            color: Theme.sealRed
            font.family: Theme.serif
            font.pixelSize: 28
            font.bold: true
        }
        Item {
            objectName: "pageArea"
            width: parent.width
            height: parent.height - 52
        }
    }
}
