import QtQuick
import Divoziz.Bump
import "internal/MergeMotion.js" as Motion

// One tile on the Bump board, made and removed by the board view so that it can slide, pop in
// and shrink away. A merged tile appears at once at 1.16 and settles to full size; a spawned tile
// grows from 0.85 while its white ring fades; both start settling 0.08 s after they appear, over
// 0.35 s. How the tile comes and goes follows the model's latest change of its tile list: at once
// for a new game or an undo, eased for a slide or the Zen rescue, on the settling spring after a
// move.
Item {
    id: tile

    // The board that made the tile: its model, geometry and shared hover level.
    required property Item board
    property int tileId: 0
    property int level: 1
    property int cellIndex: 0
    property bool dying: false
    property bool merged: false
    property bool fresh: false
    property real cell: board.pitch
    property point center: board.cellCenter(cellIndex)
    property bool showValues: board.showValues
    property bool settled: false
    // The board is done with the tile; it is on its way out.
    property bool leaving: false

    readonly property real tileHeight: MergeMetrics.boardTileHeight(cell, level)
    readonly property real tileWidth: MergeMetrics.tileWidth(tileHeight)
    // How the tile came in (and later goes): the board's latest change at that moment.
    property int arrival: MergeGameModel.TileTransition.none
    // 0 to 1 on the way in, back to 0 on the way out.
    property real presence: 1
    // The spring overshoots a little on its way; at rest it stands exactly at full size.
    readonly property real presenceCurve: arrival !== MergeGameModel.TileTransition.settle
                                          || presence === (leaving ? 0 : 1) ? presence
                                          : leaving ? 1 - Motion.spring((1 - presence) * Motion.springSeconds)
                                          : Motion.spring(presence * Motion.springSeconds)
    // Where the slide still has to take the tile, from its cell's centre: eased to nothing.
    property real slideX: 0
    property real slideY: 0
    // A merged or spawned tile's way from its pop (0) to full size (1); 1 for the others.
    property real popProgress: 0
    readonly property real popFrom: merged ? 1.16 : fresh ? 0.85 : 1
    readonly property real settleScale: popFrom + (1 - popFrom) * popProgress
    // Any of its slide, arrival, departure or pop is still under way.
    readonly property bool animating: slide.running || enter.running || pop.running

    objectName: "boardTile"
    width: tileWidth
    height: tileHeight
    x: center.x - width / 2 + slideX
    y: center.y - height / 2 + slideY
    z: dying ? 0.1 : 1
    opacity: (dying ? 0.85 : 1) * (merged ? presence : Math.max(0, Math.min(1, presenceCurve)))
    scale: (merged ? 1 : 0.4 + 0.6 * presenceCurve) * settleScale

    // A move's slide belongs to the tile once it has begun: the settling of the move that follows
    // 0.13 s later (sooner than the slide's last frame when frames run late) leaves it running.
    property int shownCell: -1
    onCellIndexChanged: {
        if (shownCell < 0)
            return
        const from = board.cellCenter(shownCell)
        const to = board.cellCenter(cellIndex)
        const slides = board.tileTransition === MergeGameModel.TileTransition.slide
        shownCell = cellIndex
        slide.stop()
        slideX = slides ? slideX + from.x - to.x : 0
        slideY = slides ? slideY + from.y - to.y : 0
        if (slides)
            slide.start()
    }
    ParallelAnimation {
        id: slide
        NumberAnimation {
            target: tile; property: "slideX"; to: 0; duration: 130
            easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOutCurve
        }
        NumberAnimation {
            target: tile; property: "slideY"; to: 0; duration: 130
            easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOutCurve
        }
    }
    SequentialAnimation {
        id: pop
        PauseAnimation { duration: 80 }
        NumberAnimation {
            target: tile; property: "popProgress"; to: 1; duration: 350
            easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOutCurve
        }
    }

    MergeTileFace {
        id: face
        anchors.centerIn: parent
        height: tile.tileHeight
        level: tile.level
        showValue: tile.showValues
        ringed: true
    }

    // A spawned tile's white ring, fading as it settles.
    Loader {
        active: tile.fresh
        anchors.centerIn: parent
        sourceComponent: Rectangle {
            objectName: "freshRing"
            width: tile.tileWidth + 6
            height: tile.tileHeight + 6
            radius: 10
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.9)
            border.width: 3
            opacity: 1 - tile.popProgress
        }
    }

    // A tile on its way out is no longer the board's: the pointer passes through it.
    HoverHandler {
        id: hover
        enabled: !tile.leaving
        onHoveredChanged: tile.hoverChanged(hovered)
    }
    TapHandler {
        enabled: !tile.leaving
        onTapped: tile.tapped()
    }

    function hoverChanged(inside) {
        if (inside)
            board.hoverLevel = level
        else if (board.hoverLevel === level)
            board.hoverLevel = null
    }

    function tapped() {
        board.showHoverFor(level)
    }

    // The tile has come into view: merged and spawned tiles settle, the rest are settled at once.
    function settle() {
        settled = true
        if (merged || fresh)
            pop.start()
        else
            popProgress = 1
    }

    function presenceDuration() {
        return merged ? 10 : arrival === MergeGameModel.TileTransition.settle ? Motion.springSeconds * 1000
                           : arrival === MergeGameModel.TileTransition.rescue ? 250 : 130
    }

    function arrive() {
        arrival = board.tileTransition
        if (arrival === MergeGameModel.TileTransition.none)
            return
        presence = 0
        enter.duration = presenceDuration()
        enter.to = 1
        enter.start()
    }

    // Removes the tile, shrinking and fading it on the board's latest curve.
    function leave() {
        // The hint line stops explaining a tile that is going, even while the pointer rests on
        // the cell it leaves.
        if (hover.hovered)
            hoverChanged(false)
        leaving = true
        enter.stop()
        arrival = board.tileTransition
        if (arrival === MergeGameModel.TileTransition.none) {
            // Deleted only when the event loop comes round: until then it must not be seen or hovered.
            visible = false
            destroy()
            return
        }
        enter.duration = presenceDuration()
        enter.to = 0
        enter.start()
    }

    NumberAnimation {
        id: enter
        target: tile
        property: "presence"
        easing.type: tile.merged || tile.arrival === MergeGameModel.TileTransition.settle ? Easing.Linear : Easing.BezierSpline
        easing.bezierCurve: Motion.easeOutCurve
        onFinished: if (tile.leaving) tile.destroy()
    }

    Component.onCompleted: {
        shownCell = cellIndex
        arrive()
        settle()
    }
}
