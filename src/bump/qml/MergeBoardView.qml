pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal/MergeMotion.js" as Motion

// The Bump board: an n x n square of `side` points with its cell backdrops, the model's tiles
// (made and removed here, so that they slide, pop and shrink away), the hint arrow, a spark burst
// for every spark, the arrow of each move and the kong banner. A drag on the board is one move:
// once it has gone more than 26 points along one axis it fires `swipe` and nothing more until the
// pointer is released. Hovering or tapping a tile sets `hoverLevel`, which the hint line reads.
// The board only reads the model.
Item {
    id: board

    required property MergeGameModel model
    property real side: 400
    property bool showValues: false
    // The level under the pointer (or tapped last), null when none.
    property var hoverLevel: null
    property bool dragFired: false

    signal swipe(int direction)

    readonly property int n: model ? model.n : 4
    readonly property real pitch: side / n
    readonly property int tileTransition: model ? model.tileTransition : MergeGameModel.TileTransition.none
    readonly property int hintDirection: model ? model.hintDirection : -1
    readonly property bool kongShown: model !== null && model.kongFlash !== ""

    width: side
    height: side

    function cellCenter(index) {
        return MergeMetrics.cellCenter(index, n, side)
    }

    function dragChanged(dx, dy) {
        if (dragFired)
            return
        const direction = MergeMetrics.swipeDirection(dx, dy)
        if (direction < 0)
            return
        dragFired = true
        swipe(direction)
    }

    function dragEnded() {
        dragFired = false
    }

    // A tapped tile's recipe shows for three seconds, unless another tile has taken its place.
    function showHoverFor(level) {
        hoverLevel = level
        delays.after(3000, () => {
            if (board.hoverLevel === level)
                board.hoverLevel = null
        })
    }

    MergeDelay { id: delays }

    // 1. The board's ground.
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.42)
    }

    // 2. The cells.
    Repeater {
        model: board.n * board.n
        Rectangle {
            required property int index
            readonly property point centre: board.cellCenter(index)
            objectName: "cellBackdrop"
            width: board.pitch - 6
            height: board.pitch - 6
            x: centre.x - width / 2
            y: centre.y - height / 2
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.07)
        }
    }

    // 3. The tiles: one view per row of the model's list, kept past its row while it leaves.
    Component {
        id: tileComponent
        MergeBoardTileView {}
    }
    Instantiator {
        model: board.model ? board.model.tiles : null
        delegate: QtObject {
            required property int tileId
            required property int level
            required property int cellIndex
            required property bool dying
            required property bool merged
            required property bool fresh
            property MergeBoardTileView view: null

            onCellIndexChanged: if (view) view.cellIndex = cellIndex
            onDyingChanged: if (view) view.dying = dying
            Component.onCompleted: view = tileComponent.createObject(board, {
                board: board, tileId: tileId, level: level, cellIndex: cellIndex, dying: dying,
                merged: merged, fresh: fresh
            })
            Component.onDestruction: if (view) view.leave()
        }
    }

    // 4. The hint arrow, above the dying tiles and below the others.
    MergeGlyphPicture {
        id: hintArrow
        objectName: "hintArrow"
        property int shownDirection: 0
        property real presence: board.hintDirection >= 0 ? 1 : 0
        readonly property point place: MergeMetrics.hintArrowPosition(shownDirection, board.side)
        z: 0.2
        width: implicitWidth
        height: implicitHeight
        x: place.x - width / 2
        y: place.y - height / 2
        visible: presence > 0
        opacity: presence
        scale: Math.max(0.00001, presence)
        enabled: false
        symbol: MergeMetrics.arrowSymbol(shownDirection)
        symbolSize: 34
        symbolWeight: 1.9
        topColor: "black"
        bottomColor: "black"
        discColor: Theme.imperialGold
        discPadding: 12
        shadowColor: Qt.rgba(0, 0, 0, 0.5)
        shadowRadius: 6
        Behavior on presence {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
        Connections {
            target: board
            function onHintDirectionChanged() {
                if (board.hintDirection >= 0)
                    hintArrow.shownDirection = board.hintDirection
            }
        }
    }

    // 5. The spark bursts.
    Repeater {
        model: board.model ? board.model.sparks : null
        Item {
            id: sparkRow
            required property string sparkId
            required property int cellIndex
            required property int intensity
            required property int level
            z: 5
            width: board.side
            height: board.side
            MergeSparkBurst {
                objectName: "sparkBurst"
                anchors.fill: parent
                sparkId: sparkRow.sparkId
                intensity: sparkRow.intensity
                level: sparkRow.level
                center: board.cellCenter(sparkRow.cellIndex)
                cell: board.pitch
            }
        }
    }

    // 6. The move arrow: a new one for every flash.
    Repeater {
        model: board.model && board.model.flash ? [board.model.flash] : []
        MergeMoveArrow {
            required property var modelData
            z: 6
            flash: modelData
            side: board.side
        }
    }

    // 7. The kong banner.
    MergeGlyphPicture {
        id: kongBanner
        objectName: "kongBanner"
        property real presence: board.kongShown ? 1 : 0
        z: 7
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        visible: presence > 0
        opacity: presence
        scale: 0.4 + 0.6 * presence
        enabled: false
        lines: [
            { text: qsTranslate("bump", "杠!"), size: 70, tracking: 0 },
            { text: qsTranslate("bump", "KONG"), size: 18, tracking: 6 }
        ]
        fontFamily: Theme.serif
        topColor: "white"
        bottomColor: Theme.imperialGold
        glowColor: Theme.imperialGold
        glowRadius: 16
        shadowColor: Qt.rgba(0, 0, 0, 0.7)
        shadowRadius: 3
        shadowOffset: Qt.point(0, 2)
        Behavior on presence {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }
    }

    // The border over everything.
    Rectangle {
        z: 8
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.color: Qt.alpha(Theme.imperialGold, 0.55)
        border.width: 2
    }

    // A drag anywhere on the board.
    DragHandler {
        id: drag
        target: null
        dragThreshold: MergeMetrics.dragThreshold
        onCentroidChanged: {
            if (!active)
                return
            const from = board.mapFromItem(null, centroid.scenePressPosition)
            const to = board.mapFromItem(null, centroid.scenePosition)
            board.dragChanged(to.x - from.x, to.y - from.y)
        }
        onActiveChanged: if (!active) board.dragEnded()
    }
}
