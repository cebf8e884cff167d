import QtQuick
import Divoziz.ClassicSolo

// A face-down Classic tile in one of the five back styles ("jade", "bamboo", "lacquer", "bone",
// "indigo"), with its shadow; highlighted, it glows gold, wears a gold ring and rises 4 points.
Item {
    id: back
    property real w: 31.08
    property real h: 42
    property bool highlight: false
    property string style: "jade"
    // How much larger than its points the back is drawn on screen.
    property real renderScale: 1

    implicitWidth: w
    implicitHeight: h
    width: w
    height: h

    Image {
        objectName: "backPicture"
        readonly property real margin: SoloTileArt.backMargin(back.highlight)
        x: -margin
        y: -margin - (back.highlight ? 4 : 0)
        width: back.w + 2 * margin
        height: back.h + 2 * margin
        source: SoloTileArt.backUrl(back.style, back.highlight, back.w, back.h,
                                    Screen.devicePixelRatio * back.renderScale)
    }
}
