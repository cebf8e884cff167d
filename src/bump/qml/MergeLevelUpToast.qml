import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// The new-suit toast: the tile reached, "You reached Wan!" over "Next: Winds", on a black capsule
// outlined in the suit's colour. It moves in from above with a fade while the model holds a
// level-up and back out when it is cleared; the play screen places it at its top edge.
Item {
    id: toast

    // { id, suit, level } of the model's level-up, or null.
    property var levelUp: null
    readonly property bool present: levelUp !== null && levelUp !== undefined
    // What the toast shows, kept while it moves out.
    property int level: 1
    property int suit: 0
    property real presence: present ? 1 : 0

    objectName: "levelUpToast"
    implicitWidth: capsule.width
    implicitHeight: capsule.height
    visible: presence > 0
    opacity: presence
    enabled: false

    onLevelUpChanged: {
        if (levelUp) {
            level = levelUp.level
            suit = levelUp.suit
        }
    }

    Behavior on presence {
        NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        id: capsule
        y: -(1 - toast.presence) * (height + 20)
        width: row.implicitWidth + 36
        height: row.implicitHeight + 20
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.78)
        border.color: MergeMetrics.suitColor(toast.suit)
        border.width: 2

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12
            MergeTileFace {
                anchors.verticalCenter: parent.verticalCenter
                height: 44
                level: toast.level
                ringed: true
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "toastTitle"
                    text: {
                        AppLanguageStore.localeName
                        return L10n.format(qsTranslate("bump", "You reached %@!"), [MergeMetrics.suitName(toast.suit)])
                    }
                    textFormat: Text.PlainText
                    font.family: Theme.serif
                    font.pixelSize: 18
                    font.weight: Font.Black
                    color: Theme.imperialGold
                }
                Text {
                    objectName: "toastNext"
                    visible: toast.suit < MergeMetrics.suits.length - 1
                    text: {
                        AppLanguageStore.localeName
                        return L10n.format(qsTranslate("bump", "Next: %@"), [MergeMetrics.suitName(toast.suit + 1)])
                    }
                    textFormat: Text.PlainText
                    font.family: Theme.serif
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
            }
        }
    }
}
