import QtQuick
import Divoziz.Foundation

// A side's combo multiplier, shown only above 1 ("x1.5"); it pops in and out.
Item {
    id: badge
    property real multiplier: 1
    readonly property bool shown: multiplier > 1

    implicitWidth: Math.max(20, label.implicitWidth)
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "comboText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, badge.width)
        text: badge.shown ? L10n.format(qsTranslate("duel", "x%.1f"), [badge.multiplier]) : ""
        color: Theme.imperialGold
        font.family: Theme.monospace
        font.pixelSize: 18
        font.weight: Font.Black
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18 * 0.6
        horizontalAlignment: Text.AlignHCenter
        scale: badge.shown ? 1 : 0.00001
        opacity: badge.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
