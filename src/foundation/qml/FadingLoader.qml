import QtQuick

// A layer that comes and goes with a fade: its item is made and fades in when `shown` turns true,
// and fades out before it is dropped when `shown` turns false. A screen that another screen
// replaces names the incoming one in `heldBy`: it then stays as it is under the other until that
// one has faded in, and only then goes, so the backdrop never shows through the crossing.
// A layer whose item follows a model that moves on as the layer goes (a result card after PLAY
// AGAIN) sets `freezesAsItGoes`: what fades out is then the last picture of the item, not the
// item redrawn for the next game.
Loader {
    id: layer

    property bool shown: false
    property int duration: 250
    property int easingType: Easing.InOutQuad
    // False: the layer shows at once and only fades when it goes.
    property bool fadesIn: true
    // The layer that comes in over this one when this one goes; none fades this one out.
    property FadingLoader heldBy: null
    // How far the layer is in: 0 gone, 1 shown. It is the layer's opacity.
    property real level: 0
    property bool freezesAsItGoes: false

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

    // The item is drawn through its picture, kept up to date while the layer shows and held
    // still once it goes.
    ShaderEffectSource {
        objectName: "fadingLayerPicture"
        anchors.fill: parent
        z: 1
        sourceItem: layer.freezesAsItGoes ? layer.item as Item : null
        hideSource: sourceItem !== null
        visible: sourceItem !== null
        live: layer.shown
        textureSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio),
                             Math.ceil(height * Screen.devicePixelRatio))
    }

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
