import QtQuick
import Divoziz.Scenery

// The backdrop of the current room: the plate picture filling the window, the live ink or
// glass simulation on it while `animated` is set, and the neon overlay in the Neon Dynasty.
// It takes no pointer input.
Item {
    id: backdrop

    required property var vm
    property size screenSize: Qt.size(width, height)
    property bool animated: true
    // Whether the system's appearance is dark (handed to the simulation).
    property bool isDarkMode: false
    // The constant dimming of the screens over the backdrop (black at this opacity over all of
    // it). While neither the simulation nor the neon shows, it is laid on the plate picture
    // itself, which saves the window a layer.
    property real dimming: 0

    readonly property int environment: vm.currentEnvironment

    width: screenSize.width
    height: screenSize.height
    clip: true
    enabled: false

    // The plate is decoded at the size it is shown, in device pixels, so that it is drawn texel
    // for pixel: sharp, and the cheapest full-window picture there is for a software renderer.
    // A resize decodes it again once the size has held still for a moment.
    readonly property size shownPixels: Qt.size(Math.ceil(width * Screen.devicePixelRatio),
                                                Math.ceil(height * Screen.devicePixelRatio))
    property size decodeSize: Qt.size(0, 0)
    onShownPixelsChanged: {
        if (shownPixels.width <= 0 || shownPixels.height <= 0)
            return
        if (decodeSize.width > 0)
            resizeSettle.restart()
        else
            decodeSize = shownPixels
    }
    Component.onCompleted: shownPixelsChanged()
    Timer {
        id: resizeSettle
        interval: 250
        onTriggered: backdrop.decodeSize = backdrop.shownPixels
    }

    // The plate, and the plate with the dimming already laid on it: drawn in one pass while no
    // layer between the plate and the dimming shows. While the simulation shows, the plate is
    // drawn by the simulation's own pass, with the ink or the glass and the dimming on it.
    Image {
        id: plateImage
        objectName: "plate"
        anchors.fill: parent
        visible: !backdrop.composed && (neonOverlay.visible || backdrop.dimming <= 0)
        fillMode: Image.PreserveAspectCrop
        // The simulation's pass reads it between texels where the water bends it.
        smooth: !backdrop.texelForPixel || backdrop.composed
        sourceSize: backdrop.decodeSize
        source: backdrop.decodeSize.width > 0 ? SceneryArt.plateUrl(backdrop.vm.currentBackground)
                                              : ""
    }
    Image {
        objectName: "dimmedPlate"
        anchors.fill: parent
        visible: !backdrop.composed && !neonOverlay.visible && backdrop.dimming > 0
        fillMode: Image.PreserveAspectCrop
        smooth: !backdrop.texelForPixel
        sourceSize: backdrop.decodeSize
        source: backdrop.decodeSize.width > 0 && backdrop.dimming > 0
                ? SceneryArt.dimmedPlateUrl(backdrop.vm.currentBackground, backdrop.dimming) : ""
    }
    // Texel for pixel, filtering would only blur; while a resize is settling it smooths.
    readonly property bool texelForPixel: decodeSize.width === shownPixels.width
                                          && decodeSize.height === shownPixels.height

    Loader {
        id: simulation
        objectName: "simulation"
        anchors.fill: parent
        active: backdrop.animated
        // A settled ink field leaves the plate bare: it hides, and the plate is drawn alone.
        sourceComponent: LiquidInkPlate {
            plate: plateImage
            manager: MaterialSimulationManager
            environment: backdrop.vm.currentEnvironmentName
            isDarkMode: backdrop.isDarkMode
            dimming: backdrop.dimming
        }
    }
    // The simulation draws the plate, its look and the dimming.
    readonly property bool composed: simulation.item !== null && simulation.item.visible

    // Its light is added, so over the simulation, which has dimmed the plate already, it is laid
    // as dimmed as the veil would have made it.
    NeonDynastyView {
        id: neonOverlay
        objectName: "neonOverlay"
        anchors.fill: parent
        visible: backdrop.environment === 2
        screenSize: backdrop.screenSize
        opacity: backdrop.composed ? 0.16 * (1 - backdrop.dimming) : 0.16
    }

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        visible: !backdrop.composed && neonOverlay.visible && backdrop.dimming > 0
        color: Qt.rgba(0, 0, 0, backdrop.dimming)
    }
}
