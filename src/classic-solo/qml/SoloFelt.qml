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

    // The picture comes with the darkening laid on it: one full-window layer less to blend.
    Image {
        objectName: "feltPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        // Decoded at the felt's own size and drawn pixel for pixel: a software renderer draws
        // an unfiltered picture of the screen's size several times faster than a scaled one.
        smooth: false
        sourceSize: Qt.size(Math.ceil(felt.width * Screen.devicePixelRatio),
                            Math.ceil(felt.height * Screen.devicePixelRatio))
        source: felt.vm ? SceneryArt.dimmedPlateUrl(felt.vm.currentBackground, 0.4) : ""
    }
    SakuraView {
        objectName: "feltWeather"
        anchors.fill: parent
        atmosphere: felt.vm ? felt.vm.currentAtmosphere : 3
    }
}
