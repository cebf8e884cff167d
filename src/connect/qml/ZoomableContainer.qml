import QtQuick
import Divoziz.Foundation

// Magnifies its content with a pinch (or Ctrl and the wheel, as trackpad pinches rarely reach
// X11 programs) and moves it with a drag, between 0.5 and 3 times; a pinch that ends below the
// normal size springs back to it and to the centre. While disabled the content shows at its
// normal size and place, and the magnification and pan wait for the next enabling.
Item {
    id: container

    property bool isEnabled: false
    default property alias content: holder.data

    property real zoomScale: 1
    property real lastScale: 1
    property point offset: Qt.point(0, 0)
    property point lastOffset: Qt.point(0, 0)
    property bool springing: false

    readonly property real shownScale: isEnabled ? zoomScale : 1
    readonly property point shownOffset: isEnabled ? offset : Qt.point(0, 0)

    function clampScale(s) { return Math.min(3.0, Math.max(0.5, s)) }

    function pinchChanged(factor) {
        if (!isEnabled || !(factor > 0))
            return
        const delta = factor / lastScale
        lastScale = factor
        springing = false
        zoomScale = clampScale(zoomScale * delta)
    }

    function pinchEnded() {
        lastScale = 1
        if (zoomScale < 1) {
            springing = true
            zoomScale = 1
            offset = Qt.point(0, 0)
            lastOffset = Qt.point(0, 0)
        }
    }

    function dragChanged(tx, ty) {
        if (!isEnabled)
            return
        springing = false
        offset = Qt.point(lastOffset.x + tx, lastOffset.y + ty)
    }

    function dragEnded() { lastOffset = offset }

    Behavior on zoomScale {
        enabled: container.springing
        SpringNumber { response: 0.5; dampingFraction: 1.0 }
    }
    Behavior on offset {
        enabled: container.springing
        PropertyAnimation { duration: 600; easing.type: Easing.OutCubic }
    }

    Item {
        id: holder
        width: container.width
        height: container.height
        transform: [
            Scale {
                origin.x: container.width / 2
                origin.y: container.height / 2
                xScale: container.shownScale
                yScale: container.shownScale
            },
            Translate {
                x: container.shownOffset.x
                y: container.shownOffset.y
            }
        ]
    }

    PinchHandler {
        id: pinch
        enabled: container.isEnabled
        target: null
        onActiveScaleChanged: if (active) container.pinchChanged(activeScale)
        onActiveChanged: if (!active) container.pinchEnded()
    }

    DragHandler {
        id: drag
        enabled: container.isEnabled
        target: null
        dragThreshold: 10
        onTranslationChanged: if (active) container.dragChanged(translation.x, translation.y)
        onActiveChanged: if (!active) container.dragEnded()
    }

    WheelHandler {
        enabled: container.isEnabled
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: event => {
            // One notch is a small pinch of its own.
            container.pinchChanged(Math.pow(1.0015, event.angleDelta.y))
            container.pinchEnded()
        }
    }
}
