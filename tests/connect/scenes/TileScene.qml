import QtQuick
import Divoziz.Connect

// Tiles in every state, and a zoom container with a clickable tile, on one window.
Rectangle {
    id: scene
    width: 1280
    height: 720
    color: "#2e4a3a"

    property int environment: 0
    property int taps: 0
    property int zoomTaps: 0

    Row {
        x: 40
        y: 40
        spacing: 24
        TileView {
            objectName: "liveTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "a"; val: "trad_drag_red"
            fontSize: 84
            onTapped: scene.taps++
        }
        TileView {
            objectName: "coveredTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "b"; val: "trad_dot_5"; isCovered: true
            fontSize: 84
            onTapped: scene.taps++
        }
        TileView {
            objectName: "selectedTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "c"; val: "custom_pattern_08"; isSelected: true; isHinted: true
            fontSize: 84
        }
        TileView {
            objectName: "focusTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "d"; val: "ov_animal_03"; isBotFocus: true; backgroundName: "ov_bg_03"
            fontSize: 84
        }
        TileView {
            objectName: "glyphTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "e"; val: "唐"; fontName: "HanWangWeBe"; backgroundName: "tile_bg_02"
            fontSize: 84
        }
        TileView {
            objectName: "blankTile"
            width: 120; height: 162
            environment: scene.environment
            tileId: "f"; val: ""
            fontSize: 84
        }
    }

    ZoomableContainer {
        objectName: "zoom"
        x: 40
        y: 280
        width: 600
        height: 400
        isEnabled: true
        Rectangle { anchors.fill: parent; color: "#223" }
        TileView {
            objectName: "zoomTile"
            x: 240; y: 120
            width: 120; height: 162
            environment: scene.environment
            tileId: "z"; val: "trad_bam_1"
            fontSize: 84
            onTapped: scene.zoomTaps++
        }
    }

    MatchLineShape {
        id: line
        objectName: "matchLine"
        points: [Qt.point(760, 350), Qt.point(760, 500), Qt.point(1180, 500), Qt.point(1180, 380)]
        trimEnd: 1
        x: bounds.x; y: bounds.y; width: bounds.width; height: bounds.height
    }
}
