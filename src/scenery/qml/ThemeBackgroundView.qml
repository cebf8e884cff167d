import QtQuick
import Divoziz.Scenery

// The backdrop of the current room: the plate picture filling the window, the live ink or
// glass simulation over it while `animated` is set, and the neon overlay in the Neon Dynasty.
// It takes no pointer input.
Item {
    id: backdrop

    required property var vm
    property size screenSize: Qt.size(width, height)
    property bool animated: true
    // Whether the system's appearance is dark (handed to the simulation).
    property bool isDarkMode: false

    readonly property int environment: vm.currentEnvironment

    width: screenSize.width
    height: screenSize.height
    clip: true
    enabled: false

    Image {
        objectName: "plate"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        smooth: true
        // Decoded at the screen's size: sharp, and no larger in memory than it needs to be.
        sourceSize: Qt.size(Math.min(2560, Screen.width * Screen.devicePixelRatio),
                            Math.min(1440, Screen.height * Screen.devicePixelRatio))
        source: SceneryArt.plateUrl(backdrop.vm.currentBackground)
    }

    Loader {
        objectName: "simulation"
        anchors.fill: parent
        active: backdrop.animated
        sourceComponent: LiquidInkView {
            manager: MaterialSimulationManager
            environment: backdrop.vm.currentEnvironmentName
            isDarkMode: backdrop.isDarkMode
        }
    }

    NeonDynastyView {
        objectName: "neonOverlay"
        anchors.fill: parent
        visible: backdrop.environment === 2
        screenSize: backdrop.screenSize
        opacity: 0.16
    }
}
