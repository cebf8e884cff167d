// A backdrop plate with the live simulation on it, as the backdrop views stack them: the plate
// on its own while the field shows nothing, the simulation's pass drawing both otherwise.
import QtQuick
import Divoziz.Scenery

Item {
    id: stage

    property url plate
    property string environment: "Wet Window"
    property bool dark: false
    property alias ink: inkPlate

    width: 1280
    height: 720

    Image {
        id: plateImage
        objectName: "plate"
        anchors.fill: parent
        visible: !inkPlate.visible
        source: stage.plate
        fillMode: Image.PreserveAspectCrop
    }

    LiquidInkPlate {
        id: inkPlate

        anchors.fill: parent
        plate: plateImage
        environment: stage.environment
        isDarkMode: stage.dark
    }
}
