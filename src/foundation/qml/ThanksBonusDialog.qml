import QtQuick
import Divoziz.Foundation

// The thank-you card of the one-time thanks bonus, shown once after the third win ever.
// The root view presents it in a 380 x 400 sheet and closes it from `done` (DONE or Return).
Item {
    id: dialog
    // The Orbs just added.
    property real amount: 0
    signal done()

    implicitWidth: 380
    implicitHeight: 400

    ParchmentBackground {
        anchors.fill: parent
    }

    Column {
        id: stack
        anchors.centerIn: parent
        width: parent.width - 40
        topPadding: 28
        bottomPadding: 28
        spacing: 14

        TraditionalSeal {
            anchors.horizontalCenter: parent.horizontalCenter
            character: "謝"
            size: 64
            borderWeight: 6
            fontSize: 46
        }
        Text {
            objectName: "thanksTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("foundation", "THANK YOU")
            color: Theme.sealRed
            font.family: Theme.serif
            font.pixelSize: 22
            font.weight: Font.Black
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 60
            height: 1
            color: Theme.sealRed
            opacity: 0.3
        }
        Text {
            objectName: "thanksLine"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("foundation", "Thanks for playing Pelavo Divoziz.")
            color: Theme.sealRed
            opacity: 0.85
            font.family: Theme.serif
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Text {
                objectName: "thanksAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.format(qsTranslate("foundation", "+%lld"), [dialog.amount])
                color: Theme.sealRed
                font.family: Theme.serif
                font.pixelSize: 34
                font.weight: Font.Black
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "🔵"
                font.pixelSize: 26
            }
        }
        Text {
            objectName: "thanksGift"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("foundation", "Spirit Orbs have been added to your balance, a small gift from us. Enjoy the game.")
            color: Theme.sealRed
            opacity: 0.7
            font.family: Theme.serif
            font.pixelSize: 13
        }
        // DONE, with 6 points of extra space above it.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: doneButton.width
            height: doneButton.height + 6

            Rectangle {
                id: doneButton
                objectName: "doneButton"
                y: 6
                width: doneLabel.implicitWidth + 80
                height: doneLabel.implicitHeight + 20
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.5)

                Text {
                    id: doneLabel
                    anchors.centerIn: parent
                    text: qsTranslate("foundation", "DONE")
                    color: Theme.sealRed
                    font.family: Theme.serif
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.done()
                }
            }
        }
    }

    // DONE answers the keyboard's default action.
    Shortcut {
        objectName: "doneShortcut"
        sequences: ["Return", "Enter"]
        enabled: dialog.visible
        onActivated: dialog.done()
    }
}
