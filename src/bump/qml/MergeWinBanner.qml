import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The Classic win: the first 8 Wan of the game. Keep going plays on; New game starts afresh.
// While the bot plays it clears the banner itself after a short hold.
EndCard {
    id: banner
    objectName: "bumpWinBanner"
    required property MergeGameModel model
    signal newGameRequested()

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("bump", "八萬 · 2048")
        color: Theme.imperialGold
        font.family: Theme.serif
        font.pixelSize: 40
        font.weight: Font.Black
    }
    MergeTileFace {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 120
        level: banner.model.goalLevel
        ringed: true
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("bump", "You made 8 Wan. You win!")
        color: "white"
        font.family: Theme.serif
        font.pixelSize: 20
        font.bold: true
    }
    Text {
        objectName: "winScore"
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format(qsTranslate("bump", "Score %lld"), [banner.model.score])
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.8)
        font.family: Theme.monospace
        font.pixelSize: 14
    }
    EndButtons {
        anchors.horizontalCenter: parent.horizontalCenter
        availableWidth: banner.contentWidth
        entries: [{ key: "keepGoing", title: qsTranslate("bump", "Keep going"), primary: true },
                  { key: "newGame", title: qsTranslate("bump", "New game"), primary: false }]
        onChosen: (key) => {
            if (key === "keepGoing")
                banner.model.showWinBanner = false
            else
                banner.newGameRequested()
        }
    }
}
