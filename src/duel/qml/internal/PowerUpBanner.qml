import QtQuick
import Divoziz.Foundation

// The banner of a power-up just sent (">>>", green, in from the leading edge) or just received
// ("<<<", red, in from the trailing edge). It keeps the last power-up it showed while it leaves.
Item {
    id: banner
    // The power-up's raw name ("" for none) and its title in the chosen language.
    property string type: ""
    property string title: ""
    property bool sent: true

    readonly property bool shown: type !== ""
    property string shownType: ""
    property string shownTitle: ""
    onTypeChanged: if (type !== "") { shownType = type; shownTitle = title }
    onTitleChanged: if (type !== "") shownTitle = title

    readonly property color tint: sent ? "#34c759" : "#ff3b30"
    readonly property string symbol: {
        switch (shownType) {
        case "Shuffle Storm": return "tornado"
        case "Tile Freeze": return "snowflake"
        case "Fog of War": return "cloud.fog.fill"
        default: return ""
        }
    }

    implicitWidth: pill.width
    implicitHeight: shown || slide.running ? pill.height : 0
    width: implicitWidth
    height: implicitHeight
    visible: pill.opacity > 0

    Component.onCompleted: if (type !== "") { shownType = type; shownTitle = title }

    Rectangle {
        id: pill
        objectName: "powerUpBanner"
        // Off to its own edge while hidden.
        x: banner.shown ? 0 : (banner.sent ? -60 : 60)
        width: content.implicitWidth + 24
        height: content.implicitHeight + 10
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.7)
        opacity: banner.shown ? 1 : 0
        // A spring of 0.4 s that barely overshoots.
        Behavior on x { NumberAnimation { id: slide; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 0.5 } }
        Behavior on opacity { NumberAnimation { duration: 300 } }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                name: banner.symbol
                color: banner.tint
            }
            Text {
                objectName: "powerUpTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: banner.shownTitle
                textFormat: Text.PlainText
                color: banner.tint
                font.family: Theme.serif
                font.pixelSize: 13
                font.bold: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: banner.sent ? ">>>" : "<<<"
                color: banner.tint
                font.family: Theme.monospace
                font.pixelSize: 10
                font.bold: true
            }
        }
    }
}
