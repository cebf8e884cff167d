import QtQuick
import Divoziz.Foundation

// The root view of the main window.
Item {
    id: root

    ParchmentBackground {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 22

        TraditionalSeal {
            anchors.horizontalCenter: parent.horizontalCenter
            character: "武"
            size: 120
            borderWeight: 10
            fontSize: 90
        }
        Text {
            id: title
            objectName: "title"
            readonly property string english: "Pelavo Divoziz"
            // Untranslated the title is set at 60 points, a translation at 120.
            readonly property real baseSize: text === english ? 60 : 120
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width * 0.9)
            text: qsTranslate("L10n", "Pelavo Divoziz")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.weight: Font.Black
            font.pixelSize: baseSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: baseSize * 0.6
        }
    }
}
