import QtQuick
import Divoziz.Foundation
import Divoziz.Connect
import Divoziz.Scenery
import "internal"

// One Connect board: fits the board model's grid to the area it is given, places every live
// tile with its layer's lift, draws the line of the last match, and answers each match with two
// ink splashes and a burst of sparks. Clicks on tiles go to the model's tapTile.
Item {
    id: board

    required property DivozizViewModel vm
    property ParticleBridge particleBridge: null
    // How much of the match line is drawn, 0 to 1; the embedding screen may bind it.
    property real qiTrimEnd: 0
    // The window's content size: the reference of the ink splashes (ignored while not positive).
    property size screenSize: Qt.size(0, 0)
    // Resting tiles drawn a layer at a time (a few draws a frame); off, every tile view draws
    // itself, as a benchmark compares.
    property bool batchesRestingTiles: true

    // The shuffle spin every tile turns by about its own centre, sprung as one.
    property real spin: vm.shuffleRotation
    Behavior on spin { SpringNumber { response: 0.5; dampingFraction: 1.0 } }

    readonly property int environment: vm.currentEnvironment
    readonly property var layout: layoutMetrics(width, height)

    function layoutMetrics(w, h) {
        // Half a unit more on stacked boards for the layers' lift.
        const extra = vm.is3DMode ? 0.5 : 0
        const wu = vm.gridWidthUnits + extra
        const hu = vm.gridHeightUnits + extra
        const usableW = Math.max(100, w - 2 * 24)
        const usableH = Math.max(100, h - 2 * 16)
        const unit = Math.min(usableW / wu, usableH / (hu * 1.35), 110)
        const tW = 2 * unit
        const tH = 1.35 * tW
        return {
            unitSize: unit,
            tW: tW,
            tH: tH,
            tileDepth: Math.min(30, 0.25 * tW),
            startX: (w - unit * wu) / 2,
            startY: (h - tH * 0.5 * hu) / 2
        }
    }

    // Centre of a grid position without the layer's lift.
    function tileCentre(x, y) {
        return Qt.point(x * layout.unitSize + layout.startX + layout.tW * 0.5,
                        y * layout.tH * 0.5 + layout.startY + layout.tH * 0.5)
    }

    // The match path's points on screen: each point is a tile position shifted by +1.
    readonly property var matchPoints: {
        const path = vm.lastMatchPath
        const points = []
        for (let i = 0; i < path.length; ++i)
            points.push(tileCentre(path[i].x - 1, path[i].y - 1))
        return points
    }

    function handleMatch(tile1, tile2) {
        const origin = board.mapToItem(null, 0, 0)
        const first = tileCentre(tile1.x, tile1.y)
        const second = tileCentre(tile2.x, tile2.y)
        const ref = screenSize.width > 0 ? screenSize : Qt.size(width, height)
        MaterialSimulationManager.addEvent(first.x + origin.x, first.y + origin.y, ref.width, ref.height, 0.6)
        MaterialSimulationManager.addEvent(second.x + origin.x, second.y + origin.y, ref.width, ref.height, 0.6)
        if (particleBridge)
            particleBridge.emitSubject(Qt.point(second.x + origin.x, second.y + origin.y), 40)
    }

    // The simulation's top layer: the largest layer of all tiles, removed ones included.
    function updateMaxZ() {
        const tiles = vm.tiles
        let top = 0
        for (let i = 0; i < tiles.count; ++i)
            top = i === 0 ? tiles.get(i).z : Math.max(top, tiles.get(i).z)
        MaterialSimulationManager.maxZ = top
    }

    Connections {
        target: board.vm
        function onAllTilesChanged() { board.updateMaxZ() }
        function onGameEvents(event) {
            if (event.kind === "match")
                board.handleMatch(event.tile1, event.tile2)
        }
    }

    onMatchPointsChanged: {
        if (matchPoints.length > 0) {
            trimAnimation.stop()
            qiTrimEnd = 0
            trimAnimation.start()
        }
    }

    NumberAnimation {
        id: trimAnimation
        target: board
        property: "qiTrimEnd"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.OutCubic
    }

    ZoomableContainer {
        id: zoom
        objectName: "zoom"
        anchors.fill: parent
        isEnabled: board.vm.isZoomEnabled

        Item {
            id: stack
            width: board.width
            height: board.height
            // The board is drawn into a picture of its own and composed as one layer: a frame in
            // which nothing on the board changes (the weather falls, the ink spreads) takes the
            // picture as it is, and only a change on the board (a match, a deal, a hover, a
            // resize, another room) draws it again. Not while the board is magnified or panned
            // by part of a point, where the picture would not be drawn texel for pixel.
            layer.enabled: zoom.shownScale === 1 && Number.isInteger(zoom.shownOffset.x)
                           && Number.isInteger(zoom.shownOffset.y)

            // The resting tiles, a layer at a time: its bodies beneath the bodies of its moving
            // tiles, its faces above every body of the layer and beneath the tile views' faces.
            TileBatch {
                id: batch
                tiles: board.vm.tiles
                enabled: board.batchesRestingTiles
                environment: board.environment
                backgroundName: board.vm.activeTileBackground
                orvaneBackgrounds: board.vm.currentTileSet === 3
                fontName: board.vm.activeFont
                fontSize: 1.4 * board.layout.unitSize
                ratio: Screen.devicePixelRatio
                unitSize: board.layout.unitSize
                tileWidth: board.layout.tW
                tileHeight: board.layout.tH
                tileDepth: board.layout.tileDepth
                startX: board.layout.startX
                startY: board.layout.startY
                spin: board.spin
            }
            Repeater {
                model: batch.layerCount
                delegate: TileLayerView {
                    required property int index
                    objectName: "bodyLayer_" + index
                    batch: batch
                    layerIndex: index
                    part: 0
                    z: 2 * index + 0.25
                }
            }
            Repeater {
                model: batch.layerCount
                delegate: TileLayerView {
                    required property int index
                    objectName: "faceLayer_" + index
                    batch: batch
                    layerIndex: index
                    part: 1
                    z: 2 * index + 0.75
                }
            }

            // One cell per tile: its place and its hit area. Its tile view exists only while the
            // tile needs one (hovered, pressed, still settling, or showing the selection, the
            // bot's focus or the hint): a resting tile is drawn by its layer, so a board of
            // hundreds of tiles keeps only a few views. Removed tiles keep their row but draw
            // nothing and take no clicks.
            Repeater {
                id: tileRepeater
                model: board.vm.tiles

                delegate: Item {
                    id: cell
                    required property var model
                    required property int index
                    readonly property bool interactive: !model.isEmpty && !model.isCovered
                    // Set by the pointer; cleared by the view once it has settled again.
                    property bool settling: false
                    readonly property TileView view: viewLoader.item as TileView
                    readonly property bool isHovering: view !== null && view.isHovering
                    readonly property bool drawnByLayer: view === null || (batch.drawing && view.atRest)
                    // A click on a live, uncovered tile, handed on to the model.
                    signal tapped()

                    objectName: "tile_" + model.tileId
                    visible: !model.isEmpty
                    enabled: visible
                    width: board.layout.tW
                    height: board.layout.tH
                    // Each layer lifted up and to the left by its share of the tile's depth.
                    x: model.tileX * board.layout.unitSize + board.layout.startX
                       - 0.17 * board.layout.tileDepth * model.tileZ
                    y: model.tileY * board.layout.tH / 2 + board.layout.startY
                       - 0.17 * board.layout.tileDepth * model.tileZ
                    // Higher layers above lower ones; the hovered tile above its own layer.
                    z: 2 * model.tileZ + 1 + (isHovering ? 0.5 : 0)
                    rotation: board.spin

                    onTapped: board.vm.tapTile(model.tileId)
                    onDrawnByLayerChanged: batch.setResting(index, drawnByLayer)
                    onIndexChanged: batch.setResting(index, drawnByLayer)
                    Component.onCompleted: batch.setResting(index, drawnByLayer)

                    function handleHover(active, px, py) {
                        if (active && view === null) {
                            if (!interactive)
                                return
                            settling = true
                        }
                        if (view !== null) {
                            view.handleHover(active, px, py)
                            settling = settling && !view.atRest
                        }
                    }

                    function handleTap() {
                        if (!interactive)
                            return
                        settling = true
                        view.handleTap()
                    }

                    Loader {
                        id: viewLoader
                        anchors.fill: parent
                        active: cell.settling || !batch.takesRestingTiles || cell.model.isSelected
                                || cell.model.isBotFocus || cell.model.isHinted
                        sourceComponent: TileView {
                            id: tileView
                            objectName: "tileView"
                            environment: board.environment
                            tileId: cell.model.tileId
                            val: cell.model.val === undefined ? "" : cell.model.val
                            isSelected: cell.model.isSelected
                            isEmpty: cell.model.isEmpty
                            isCovered: cell.model.isCovered
                            isHinted: cell.model.isHinted
                            isBotFocus: cell.model.isBotFocus
                            depth: board.layout.tileDepth
                            fontSize: 1.4 * board.layout.unitSize
                            fontName: board.vm.activeFont
                            backgroundName: board.vm.currentTileSet === 3
                                            ? TileArt.orvaneTileBackgroundName(val)
                                            : board.vm.activeTileBackground
                            drawsBody: false
                            drawnByLayer: cell.drawnByLayer
                            handlesPointer: false
                            // Only once made: while its bindings first settle, atRest may flicker.
                            onAtRestChanged: if (atRest && ready) cell.settling = false
                            onHoverStarted: board.vm.hoveredTileID = tileId
                            onHoverEnded: board.vm.hoveredTileID = ""
                            onTapped: cell.tapped()

                            // Its body lies beneath every face of its layer, so it is drawn in
                            // the board's stack at the layer's depth, not inside the tile.
                            TileBody {
                                parent: stack
                                visible: cell.visible && !cell.drawnByLayer
                                environment: board.environment
                                w: board.layout.tW
                                h: board.layout.tH
                                x: cell.x + tileView.contentX
                                y: cell.y + tileView.contentY
                                z: 2 * cell.model.tileZ + (tileView.isHovering ? 0.5 : 0)
                                hovering: tileView.isHovering
                                hoverFade: tileView.hoverFade
                                ready: tileView.ready
                                scale: tileView.contentScale
                                rotation: cell.rotation
                            }
                        }
                    }

                    TileHitArea {
                        interactive: cell.interactive
                        onTileTapped: cell.handleTap()
                        onTileHovered: (active, px, py) => cell.handleHover(active, px, py)
                    }
                }
            }

            MatchLineShape {
                objectName: "matchLine"
                visible: board.matchPoints.length > 0
                z: 10000
                points: board.matchPoints
                trimEnd: board.qiTrimEnd
                x: bounds.x
                y: bounds.y
                width: bounds.width
                height: bounds.height
            }
        }
    }

    Component.onCompleted: updateMaxZ()
}
