pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Which game should the bot play: one row per mode of this build with a Watch Bot Play row. A row
// closes the sheet first and then reports its mode's key.
Rectangle {
    id: sheet
    objectName: "watchBotChooser"
    property ModeRegistry modes: null
    signal closeRequested()
    signal chosen(string key)

    width: 400
    implicitHeight: column.implicitHeight + 44
    color: Theme.inkBrown

    function choose(key) {
        closeRequested()
        chosen(key)
    }

    Column {
        id: column
        x: 22
        y: 22
        width: parent.width - 44
        spacing: 18

        Item {
            width: parent.width
            height: 28
            SymbolIcon {
                objectName: "chooserClose"
                anchors.right: parent.right
                width: 24; height: 24
                name: "xmark.circle.fill"
                color: Qt.rgba(1, 1, 1, 0.6)
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("shell", "Close")
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sheet.closeRequested()
                }
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("shell", "Watch Bot Play")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 28
                font.weight: Font.Black
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("shell", "Which game should the bot play?")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        Column {
            width: parent.width
            spacing: 12
            Repeater {
                model: sheet.modes ? sheet.modes.watchEntries.map((entry) => ({
                    key: entry.key,
                    title: qsTranslate("shell", entry.watchTitle),
                    subtitle: qsTranslate("shell", entry.watchSubtitle)
                })) : []
                delegate: Rectangle {
                    id: choice
                    required property var modelData
                    objectName: "chooserRow:" + modelData.key
                    width: parent ? parent.width : 0
                    height: rowText.implicitHeight + 24
                    radius: 12
                    color: Theme.lacquerRed
                    border.color: Theme.imperialGold
                    border.width: 1.5
                    Column {
                        id: rowText
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: choice.modelData.title
                            color: "white"
                            font.family: Theme.serif
                            font.pixelSize: 18
                            font.weight: Font.Black
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: choice.modelData.subtitle
                            color: Qt.rgba(1, 1, 1, 0.85)
                            font.family: Theme.serif
                            font.pixelSize: 11
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sheet.choose(choice.modelData.key)
                    }
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("shell", "Esc stops the bot at any time.")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.family: Theme.serif
            font.pixelSize: 11
        }
    }
}
