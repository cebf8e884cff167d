import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// QUIT and the sound switch of the race bar: gold on ink brown, outlined in gold.
Button {
    id: button
    property alias symbol: icon.name
    property real symbolSize: 16
    property string caption: ""

    padding: 0
    leftPadding: caption !== "" ? 10 : 0
    rightPadding: caption !== "" ? 10 : 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitHeight: 32
    implicitWidth: caption !== "" ? implicitContentWidth + leftPadding + rightPadding : 32

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: 32
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            SymbolIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                width: button.symbolSize
                height: button.symbolSize
                weight: 1.2
                color: Theme.imperialGold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.caption !== ""
                text: button.caption
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 11
                font.weight: Font.Black
            }
        }
    }
    background: Rectangle {
        radius: 8
        color: Qt.rgba(Theme.inkBrown.r, Theme.inkBrown.g, Theme.inkBrown.b, button.down ? 1 : 0.9)
        border.color: Theme.imperialGold
        border.width: 1.5
    }
}
