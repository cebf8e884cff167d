pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// A won Journey level: its stars, what the next star asks for, and the way on: the next level,
// the same level again, or the map.
EndCard {
    id: result
    objectName: "bumpJourneyResult"
    required property MergeGameModel model
    // The level won: { id, chapter, board, goal, moveLimit, par }.
    required property var level
    signal nextLevelRequested(int levelId)
    signal replayRequested()
    signal mapRequested()

    readonly property int stars: model.earnedStars

    Text {
        objectName: "journeyResultTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.format(qsTranslate("bump", "Level %lld cleared"), [result.level.id])
        textFormat: Text.PlainText
        color: Theme.imperialGold
        font.family: Theme.serif
        font.pixelSize: 32
        font.weight: Font.Black
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: 3
            SymbolIcon {
                required property int index
                objectName: index < result.stars ? "starEarned" : "starOpen"
                width: 38
                height: 38
                name: index < result.stars ? "star.fill" : "star"
                color: index < result.stars ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.35)
            }
        }
    }
    Text {
        objectName: "journeyAdvice"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, Math.max(200, result.contentWidth))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: {
            AppLanguageStore.localeName
            if (result.stars === 3)
                return L10n.format(qsTranslate("bump", "Clean and quick: no undo or hint, and under %lld moves."), [result.level.par])
            if (result.stars === 2)
                return L10n.format(qsTranslate("bump", "No undo or hint. Reach it in %lld moves or fewer for the third star."), [result.level.par])
            return qsTranslate("bump", "Play without undo or hint for the second star.")
        }
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.8)
        font.family: Theme.serif
        font.pixelSize: 13
    }
    EndButtons {
        anchors.horizontalCenter: parent.horizontalCenter
        availableWidth: result.contentWidth
        entries: [{ key: "next", title: qsTranslate("bump", "Next level"), primary: true,
                    shown: result.level.id < MergeJourney.levelCount },
                  { key: "replay", title: qsTranslate("bump", "Replay"), primary: false },
                  { key: "map", title: qsTranslate("bump", "Map"), primary: false }]
        onChosen: (key) => {
            if (key === "next")
                result.nextLevelRequested(result.level.id + 1)
            else if (key === "replay")
                result.replayRequested()
            else
                result.mapRequested()
        }
    }
}
