// A backdrop plate with the live simulation over it, as the backdrop views stack them.
import QtQuick
import Divoziz.Scenery

Item {
    id: stage

    property url plate
    property string environment: "Wet Window"
    property bool dark: false
    property alias ink: inkView

    width: 1280
    height: 720

    Image {
        objectName: "plate"
        anchors.fill: parent
        source: stage.plate
        fillMode: Image.PreserveAspectCrop
    }

    LiquidInkView {
        id: inkView

        objectName: "ink"
        anchors.fill: parent
        environment: stage.environment
        isDarkMode: stage.dark
    }
}
