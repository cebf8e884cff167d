import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The hidden effects lab of the Bump play screen: spark bursts with their runs and haptics for
// each suit, the kong banner, the new-suit toast, the four move arrows, the four haptic strengths
// and a climb through the notes. Each button drives the same model fields and services as a real
// move, so the board, banner and toast show it as in play; the game itself is never touched.
Item {
    id: lab

    required property MergeGameModel model
    // The close button; the play screen hides the lab.
    signal closeRequested()

    implicitWidth: 290
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.82)
        border.color: Qt.alpha(Theme.imperialGold, 0.7)
        border.width: 1.5
    }

    Column {
        id: column
        x: 14
        width: lab.width - 28
        topPadding: 14
        bottomPadding: 14
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, close.height)
            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("bump", "EFFECTS LAB")
                font.family: Theme.serif
                font.pixelSize: 11
                font.weight: Font.Black
                font.letterSpacing: 2
                color: Theme.imperialGold
            }
            SymbolIcon {
                id: close
                objectName: "labClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "xmark.circle.fill"
                color: Qt.rgba(1, 1, 1, 0.6)
                TapHandler {
                    onTapped: lab.closeRequested()
                }
            }
        }

        Text {
            text: qsTranslate("bump", "Sparks, sound and trackpad haptics")
            font.family: Theme.serif
            font.pixelSize: 10
            color: Qt.rgba(1, 1, 1, 0.6)
        }

        Row {
            spacing: 6
            LabButton { title: "Bamboo"; onPressed: lab.model.labSpark(5) }
            LabButton { title: "Wan"; onPressed: lab.model.labSpark(9) }
            LabButton { title: "Winds"; onPressed: lab.model.labSpark(13) }
            LabButton { title: "Dragons"; onPressed: lab.model.labSpark(17) }
        }
        Row {
            spacing: 6
            LabButton { title: "Kong 杠"; onPressed: lab.model.labKong() }
            LabButton { title: "Level-up toast"; onPressed: lab.model.labLevelUp(9) }
        }
        Row {
            spacing: 6
            LabButton { title: "◀"; onPressed: lab.model.labFlash(0) }
            LabButton { title: "▲"; onPressed: lab.model.labFlash(2) }
            LabButton { title: "▼"; onPressed: lab.model.labFlash(3) }
            LabButton { title: "▶"; onPressed: lab.model.labFlash(1) }
        }
        Row {
            spacing: 6
            LabButton { title: "Haptic 1"; onPressed: MergeLabCues.haptic(1) }
            LabButton { title: "2"; onPressed: MergeLabCues.haptic(2) }
            LabButton { title: "3"; onPressed: MergeLabCues.haptic(3) }
            LabButton { title: "4"; onPressed: MergeLabCues.haptic(4) }
        }
        Row {
            spacing: 6
            LabButton { title: "Notes: climb"; onPressed: MergeLabCues.climb() }
        }
    }
}
