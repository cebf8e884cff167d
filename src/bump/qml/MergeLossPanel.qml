import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// A lost Classic game or Journey level: why, the score and best tile, and the way on: take the
// losing move back for an Orb, start again, or leave for the Bump home screen.
EndCard {
    id: panel
    objectName: "bumpLossPanel"
    required property MergeGameModel model
    signal retryRequested()
    signal menuRequested()

    readonly property bool journey: model.modeKind === MergeGameModel.ModeKind.journey
    readonly property var level: journey ? MergeJourney.level(model.levelId) : ({})
    readonly property bool outOfMoves: journey && level.moveLimit !== null && level.moveLimit !== undefined
                                       && model.moves >= level.moveLimit

    Text {
        objectName: "lossTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: panel.outOfMoves ? qsTranslate("bump", "Out of moves") : qsTranslate("bump", "No moves left")
        color: "white"
        font.family: Theme.serif
        font.pixelSize: 30
        font.weight: Font.Black
    }
    Text {
        objectName: "lossScore"
        anchors.horizontalCenter: parent.horizontalCenter
        text: {
            AppLanguageStore.localeName
            return L10n.format(qsTranslate("bump", "Score %lld  ·  Best tile %@"),
                               [panel.model.score, MergeMetrics.tileName(panel.model.best)])
        }
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.8)
        font.family: Theme.monospace
        font.pixelSize: 14
    }
    EndButtons {
        anchors.horizontalCenter: parent.horizontalCenter
        availableWidth: panel.contentWidth
        entries: [{ key: "undo", primary: true, shown: panel.model.canUndo,
                    title: L10n.format(qsTranslate("bump", "Undo last move (%lld Orb)"), [panel.model.undoCost]) },
                  { key: "retry", primary: !panel.model.canUndo,
                    title: panel.model.modeKind === MergeGameModel.ModeKind.classic ? qsTranslate("bump", "New game")
                                                                           : qsTranslate("bump", "Retry") },
                  { key: "menu", title: qsTranslate("bump", "Menu"), primary: false }]
        onChosen: (key) => {
            if (key === "undo")
                panel.model.undo()
            else if (key === "retry")
                panel.retryRequested()
            else
                panel.menuRequested()
        }
    }
}
