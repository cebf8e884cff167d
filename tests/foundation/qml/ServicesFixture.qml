import QtQuick
import Divoziz.Foundation

// The thanks dialog and the speed picker, for the services' view test.
Rectangle {
    id: fixture
    width: 1280
    height: 720
    color: "#202830"
    property int doneCount: 0

    ThanksBonusDialog {
        objectName: "thanks"
        x: 40; y: 40
        width: 380; height: 400
        amount: 10
        onDone: fixture.doneCount += 1
    }
    SpectateSpeedPicker {
        objectName: "picker"
        x: 500; y: 60
        segmentWidth: 70
        fontSize: 12
    }
    // Too narrow for its captions at their full size.
    SpectateSpeedPicker {
        objectName: "narrowPicker"
        x: 500; y: 160
        width: 150
        segmentWidth: 20
        fontSize: 18
    }
}
