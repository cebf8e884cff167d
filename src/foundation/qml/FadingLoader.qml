import QtQuick

// A layer that comes and goes with a fade: its item is made and fades in when `shown` turns true,
// and fades out before it is dropped when `shown` turns false. A screen that another screen
// replaces names the incoming one in `heldBy`: it then stays as it is under the other until that
// one has faded in, and only then goes, so the backdrop never shows through the crossing.
Loader {
    id: layer

    property bool shown: false
    property int duration: 250
    property int easingType: Easing.InOutQuad
    // False: the layer shows at once and only fades when it goes.
    property bool fadesIn: true
    // The layer that comes in over this one when this one goes; none fades this one out.
    property Loader heldBy: null
    // How far the layer is in: 0 gone, 1 shown. It is the layer's opacity.
    property real level: 0

    // The item stays while it fades out; a layer on its way out takes no clicks, and the one on
    // its way in lies above it.
    active: shown || level > 0
    opacity: level
    enabled: shown
    z: shown ? 1 : 0

    // Ends the fade at once: for a layer that is to show (or go) without one.
    function settle() {
        fade.stop()
        level = shown ? 1 : 0
    }

    function follow() {
        fade.stop()
        if (shown && !fadesIn) {
            level = 1
            return
        }
        if (shown) {
            fade.to = 1
        } else if (heldBy && heldBy.shown && heldBy.level < 1) {
            return
        } else {
            fade.to = 0
        }
        if (level !== fade.to)
            fade.start()
    }

    onShownChanged: follow()
    Component.onCompleted: follow()

    NumberAnimation {
        id: fade
        target: layer
        property: "level"
        duration: layer.duration
        easing.type: layer.easingType
    }
    Connections {
        target: layer.heldBy
        enabled: !layer.shown && layer.level > 0
        function onLevelChanged() {
            if (layer.heldBy.level >= 1)
                layer.level = 0
        }
        function onShownChanged() {
            layer.follow()
        }
    }
}
