import QtQuick
import Divoziz.Bump

// The picture of one Bump tile, `height` tall and 0.74 x `height` wide, from the shared tile
// cache at the window's pixel ratio. The picture's margin (the back's shadow, the ring and its
// glow) reaches past the item's frame; layout sees the tile's own size only.
Item {
    id: art

    property int level: 1
    property bool ringed: false
    property bool dimmed: false
    readonly property real margin: MergeTileCache.margin(level, height, ringed)
    readonly property bool loaded: picture.status === Image.Ready

    width: MergeMetrics.tileWidth(height)

    Image {
        id: picture
        objectName: "tilePicture"
        x: -art.margin
        y: -art.margin
        width: art.width + 2 * art.margin
        height: art.height + 2 * art.margin
        asynchronous: true
        smooth: true
        source: art.height > 0 && art.level >= 1 && art.level <= MergeMetrics.topLevel
                ? MergeTileCache.tileUrl(art.level, art.height, Screen.devicePixelRatio,
                                         art.ringed, art.dimmed) : ""
    }
}
