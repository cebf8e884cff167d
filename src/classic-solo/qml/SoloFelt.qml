import QtQuick
import Divoziz.Scenery

// The table surface behind a Classic screen: the current room's backdrop filling the window,
// darkened, with the room's weather falling over it. It takes no clicks.
Item {
    id: felt
    // The Connect model: its room (backdrop picture and weather) is the table's.
    required property var vm

    enabled: false
    clip: true

    Image {
        objectName: "feltPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        // Decoded at the felt's own size and drawn pixel for pixel: a software renderer draws
        // an unfiltered picture of the screen's size several times faster than a scaled one.
        smooth: false
        sourceSize: Qt.size(Math.ceil(felt.width * Screen.devicePixelRatio),
                            Math.ceil(felt.height * Screen.devicePixelRatio))
        source: felt.vm ? SceneryArt.plateUrl(felt.vm.currentBackground) : ""
    }
    Rectangle {
        objectName: "feltShade"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    SakuraView {
        objectName: "feltWeather"
        anchors.fill: parent
        atmosphere: felt.vm ? felt.vm.currentAtmosphere : 3
    }
}
