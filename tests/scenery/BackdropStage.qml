// The backdrop with its dimming beside the two layers it stands for (the plate and a veil over
// it), switched by `reference`.
import QtQuick
import Divoziz.Scenery

Item {
    id: stage

    property string plate: "bg_mountain_1"
    property int environment: 0
    property bool reference: false
    property real dimming: 0.3

    width: 1280
    height: 720

    // A room as a board model publishes it.
    QtObject {
        id: room
        readonly property string currentBackground: stage.plate
        readonly property int currentEnvironment: stage.environment
        readonly property string currentEnvironmentName: ["Wet Window", "Jade Pavilion",
                                                          "Neon Dynasty", "Snow Temple"][stage.environment]
    }

    ThemeBackgroundView {
        objectName: "backdrop"
        visible: !stage.reference
        vm: room
        screenSize: Qt.size(stage.width, stage.height)
        animated: false
        dimming: stage.dimming
    }

    Item {
        anchors.fill: parent
        visible: stage.reference
        Image {
            objectName: "referencePlate"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(stage.width, stage.height)
            source: SceneryArt.plateUrl(stage.plate)
        }
        NeonDynastyView {
            objectName: "referenceNeon"
            anchors.fill: parent
            visible: stage.environment === 2
            opacity: 0.16
            running: false
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, stage.dimming)
        }
    }
}
