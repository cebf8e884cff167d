import QtQuick
import Divoziz.Foundation

// Which game should the bot play: one row per game whose bot this build has. A row closes the
// sheet first and then starts its game.
Rectangle {
    id: sheet
    objectName: "watchBotChooser"
    property var onConnect: null
    property var onSolo: null
    property var onDuel: null
    property var onSoloDuel: null
    property var onBump: null
    signal closeRequested()

    width: 400
    implicitHeight: column.implicitHeight + 44
    color: Theme.inkBrown

    function choose(action) {
        closeRequested()
        if (typeof action === "function")
            action()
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
                model: [
                    { key: "connect", title: qsTranslate("shell", "Varnel"),
                      subtitle: qsTranslate("shell", "The bot clears board after board"),
                      action: sheet.onConnect },
                    { key: "solo", title: qsTranslate("shell", "Solo Divoziz"),
                      subtitle: qsTranslate("shell", "The bot builds winning hands"),
                      action: sheet.onSolo },
                    { key: "duel", title: qsTranslate("shell", "Connect Duel"),
                      subtitle: qsTranslate("shell", "Two bots race, power-ups and all"),
                      action: sheet.onDuel },
                    { key: "soloDuel", title: qsTranslate("shell", "Duel Divoziz"),
                      subtitle: qsTranslate("shell", "Two bots play real Divoziz: chows, pungs, kongs"),
                      action: sheet.onSoloDuel },
                    { key: "bump", title: qsTranslate("shell", "Divoziz Bump"),
                      subtitle: qsTranslate("shell", "The bot merges its way up to 8 Wan"),
                      action: sheet.onBump }
                ].filter((row) => typeof row.action === "function")
                delegate: Rectangle {
                    required property var modelData
                    objectName: "chooserRow:" + modelData.key
                    width: parent.width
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
                            text: modelData.title
                            color: "white"
                            font.family: Theme.serif
                            font.pixelSize: 18
                            font.weight: Font.Black
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.subtitle
                            color: Qt.rgba(1, 1, 1, 0.85)
                            font.family: Theme.serif
                            font.pixelSize: 11
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sheet.choose(modelData.action)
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
