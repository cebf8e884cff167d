import QtQuick
import Divoziz.Foundation

// One offer of the shop: symbol, title and line, and a price pill at the end.
Rectangle {
    id: row
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property Component priceView: null
    property color baseColor: Theme.jadeGreen

    radius: 10
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(row.baseColor, 1.18) }
        GradientStop { position: 1; color: row.baseColor }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        spacing: 12
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 30; height: 22
            name: row.icon
            color: "white"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30 - 24 - pill.width
            Text {
                text: row.title
                color: "white"
                font.family: Theme.serif
                font.pixelSize: 16
                font.bold: true
            }
            Text {
                objectName: "shopRowSubtitle"
                text: row.subtitle
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: 10
            }
        }
        Rectangle {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            width: price.width + 16
            height: price.height + 8
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.3)
            Loader {
                id: price
                anchors.centerIn: parent
                sourceComponent: row.priceView
            }
        }
    }
}
