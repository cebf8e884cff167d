import QtQuick
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// Announces the daily visit bonus: the Orbs just added and the visit streak.
Item {
    id: toast
    property int amount: 0
    // The streak as a number for the choice of line, and its exact digits for the text (a QML
    // number loses 64-bit counts above 2^53).
    property real streak: 0
    property string streakText: String(streak)

    readonly property string streakLine: streak <= 1
        ? qsTranslate("foundation", "Welcome back — start of a new streak")
        : streak === 2 ? qsTranslate("foundation", "2-day streak · keep it going for +5 daily")
                       : L10n.format(qsTranslate("foundation", "%lld-day streak"), [streakText])

    implicitWidth: card.width
    implicitHeight: card.height

    DropShadow {
        anchors.fill: card
        source: card
        color: Qt.rgba(0, 0, 0, 0.5)
        radius: 12
        samples: 25
        verticalOffset: 6
        transparentBorder: true
    }
    Rectangle {
        id: card
        width: content.implicitWidth + 36
        height: content.implicitHeight + 24
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.85)
        border.color: Theme.imperialGold
        border.width: 1.5

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 12
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26
                name: "calendar.badge.plus"
                color: Theme.imperialGold
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Row {
                    spacing: 6
                    Text {
                        text: qsTranslate("foundation", "Daily Bonus")
                        color: "white"
                        font.family: Theme.serif
                        font.pixelSize: 14
                        font.weight: Font.Black
                    }
                    Text {
                        objectName: "toastAmount"
                        text: L10n.format(qsTranslate("foundation", "+%lld🔵"), [toast.amount])
                        color: Theme.imperialGold
                        font.family: Theme.monospace
                        font.pixelSize: 14
                        font.weight: Font.Black
                    }
                }
                Text {
                    objectName: "toastStreak"
                    text: toast.streakLine
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.family: Theme.serif
                    font.pixelSize: 10
                }
            }
        }
    }
}
