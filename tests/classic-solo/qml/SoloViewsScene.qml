import QtQuick
import Divoziz.ClassicSolo

// The Classic tile views on their own, in the states the edge cases name.
Rectangle {
    width: 1280
    height: 720
    color: "#1d3b2a"

    Row {
        x: 20
        y: 40
        spacing: 24
        SoloTileView { objectName: "plain"; assetName: "trad_dot_3"; displayName: "3 Circles" }
        SoloTileView { objectName: "small"; assetName: "trad_dot_3"; size: 20 }
        SoloTileView { objectName: "drawn"; assetName: "trad_dot_3"; displayName: "3 Circles"; drawn: true }
        SoloTileView { objectName: "drawnAndHinted"; assetName: "trad_dot_3"; drawn: true; hinted: true }
        SoloTileView { objectName: "hinted"; assetName: "trad_dot_3"; hinted: true }
        SoloTileView {
            objectName: "season"
            assetName: "trad_spring"
            displayName: "Spring (bonus)"
            role: "bonus"
            drawn: true
        }
        SoloTileView { objectName: "still"; assetName: "trad_char_5"; size: 80 }
        SoloTileView { objectName: "live"; assetName: "trad_char_5"; size: 80; interactive: true }
    }

    Column {
        x: 20
        y: 200
        spacing: 10
        SoloWallView {
            objectName: "fullHardWall"
            remaining: 35; capacity: 35; handTileH: 60; availW: 1184; backStyle: "lacquer"
        }
        SoloWallView {
            objectName: "wallAfterKongs"
            remaining: 4; tailGone: 2; capacity: 35; handTileH: 60; availW: 1184; backStyle: "jade"
        }
        SoloWallView {
            objectName: "spentWall"
            remaining: 0; capacity: 35; handTileH: 60; availW: 1184; backStyle: "bone"
        }
    }
}
