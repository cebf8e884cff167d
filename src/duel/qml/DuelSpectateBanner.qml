import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// Between two watched duels: who won the last one, and that the next is on its way.
Item {
    id: banner
    objectName: "duelSpectateBanner"

    required property var controller
    readonly property string caption: controller ? controller.winnerText : ""
    readonly property bool shown: caption !== ""
    // The caption shown last, kept while the banner leaves.
    property string shownCaption: ""
    onCaptionChanged: if (caption !== "") shownCaption = caption

    implicitWidth: box.width
    implicitHeight: box.height
    visible: box.opacity > 0

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.max(360, column.implicitWidth + 80)
        height: column.implicitHeight + 44
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.72)
        border.color: Theme.imperialGold
        border.width: 2
        opacity: banner.shown ? 1 : 0
        scale: banner.shown ? 1 : 0.00001
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 6
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: winner.width
                height: winner.height
                DropShadow {
                    anchors.fill: winner
                    source: winner
                    color: Qt.rgba(0, 0, 0, 0.8)
                    radius: 8
                    samples: 17
                    verticalOffset: 4
                    transparentBorder: true
                }
                Text {
                    id: winner
                    objectName: "duelSpectateWinner"
                    width: Math.min(implicitWidth, Math.max(280, banner.parent ? banner.parent.width * 0.8 : 600))
                    text: banner.shownCaption
                    color: Theme.imperialGold
                    font.family: Theme.serif
                    font.pixelSize: 54
                    font.weight: Font.Black
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 27
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("duel", "NEXT DUEL STARTING…")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.family: Theme.serif
                font.pixelSize: 13
                font.bold: true
                font.letterSpacing: 2
            }
        }
    }
}
