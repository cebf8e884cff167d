// The look drawn in one pass over the plate under the backdrop's veil, as the backdrop stacked
// it before (left), beside the backdrop's one pass from the field's terms (right).
import QtQuick
import Divoziz.Scenery

Row {
    id: stage

    property url plate
    property string environment: "Wet Window"
    property real dimming: 0.3
    property size viewSize: Qt.size(1280, 720)

    Item {
        width: stage.viewSize.width
        height: stage.viewSize.height
        Image {
            anchors.fill: parent
            source: stage.plate
            sourceSize: stage.viewSize
        }
        LiquidInkView {
            objectName: "onePass"
            anchors.fill: parent
            environment: stage.environment
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, stage.dimming)
        }
    }
    Item {
        width: stage.viewSize.width
        height: stage.viewSize.height
        Image {
            id: plateImage
            anchors.fill: parent
            visible: false
            source: stage.plate
            sourceSize: stage.viewSize
        }
        LiquidInkPlate {
            anchors.fill: parent
            plate: plateImage
            environment: stage.environment
            dimming: stage.dimming
        }
    }
}
