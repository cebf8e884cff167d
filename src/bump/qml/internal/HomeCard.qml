import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation
import Divoziz.Bump

// A Classic card (4×4 or 5×5: its best score and, once made, its 8 Wan seal) or the Zen card of
// the Bump home screen.
Item {
    id: card
    property int side: 4
    property bool zen: false
    property bool compact: false
    signal clicked()

    readonly property bool won: !zen && MergeProgress.hasWon(side)

    implicitHeight: row.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0, 0, 0, area.pressed ? 0.55 : 0.45)
        border.color: card.zen ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.6)
        border.width: 1.5
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Column {
            Layout.preferredWidth: card.compact ? 78 : 110
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Text {
                objectName: "cardSize"
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.zen ? "禅" : L10n.format(qsTranslate("bump", "%lld×%lld"), [card.side, card.side])
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: card.zen ? 40 : card.compact ? 30 : 36
            }
            Row {
                objectName: "cardWonSeal"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.won
                spacing: 3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    name: "checkmark.seal.fill"
                    color: Theme.imperialGold
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: {
                        AppLanguageStore.localeName
                        return MergeMetrics.tileName(MergeJourney.winLevel)
                    }
                    textFormat: Text.PlainText
                    color: Theme.imperialGold
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 11
                }
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.zen ? L10n.format(qsTranslate("bump", "Zen %lld×%lld"), [card.side, card.side])
                      : card.side === 4 ? qsTranslate("bump", "The classic game") : qsTranslate("bump", "More room to play")
                color: "white"
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: 16
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.zen ? qsTranslate("bump", "No losing: a stuck board clears its smallest tiles. Free Undo and Hint. Just climb.")
                      : qsTranslate("bump", "Make 8 Wan to win, then keep going for East.")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.family: Theme.serif
                font.pixelSize: 12
            }
            Text {
                objectName: "cardBest"
                visible: !card.zen
                text: L10n.format(qsTranslate("bump", "Best %lld"), [MergeProgress.best(card.side)])
                textFormat: Text.PlainText
                color: Theme.imperialGold
                font.family: Theme.monospace
                font.bold: true
                font.pixelSize: 12
            }
        }
        MergeTileFace {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            height: card.zen ? 60 : 70
            level: card.zen ? 6 : MergeJourney.winLevel
            ringed: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
    }
}
