import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// The Classic page: the Solo hand (Quick or Classic) and its difficulty, with the draw budget
// they give. Every press of a segment, the selected one too, deals a fresh Solo hand.
Flickable {
    id: page
    // The window's Classic Solo model.
    property var game: null
    // The model's raw names are the segments' titles, looked up in the shell's tables.
    readonly property var titleKeys: [QT_TRANSLATE_NOOP("shell", "Quick"), QT_TRANSLATE_NOOP("shell", "Classic"),
        QT_TRANSLATE_NOOP("shell", "Easy"), QT_TRANSLATE_NOOP("shell", "Medium"), QT_TRANSLATE_NOOP("shell", "Hard")]

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        width: page.width
        spacing: 22

        Column {
            spacing: 8
            SettingsCaption { text: qsTranslate("shell", "HAND") }
            SegmentBar {
                objectName: "soloHandBar"
                segmentWidth: 78
                options: page.game ? page.game.modeNames.map((name) => ({ title: name, value: name })) : []
                selection: page.game ? page.game.modeName : ""
                onPressed: (value) => {
                    page.game.mode = page.game.modeNames.indexOf(value)
                    page.game.newGame()
                }
            }
        }
        Column {
            spacing: 8
            SettingsCaption { text: qsTranslate("shell", "DIFFICULTY") }
            SegmentBar {
                objectName: "soloDifficultyBar"
                segmentWidth: 78
                options: page.game ? page.game.difficultyNames.map((name) => ({ title: name, value: name })) : []
                selection: page.game ? page.game.difficultyName : ""
                onPressed: (value) => {
                    page.game.difficulty = page.game.difficultyNames.indexOf(value)
                    page.game.newGame()
                }
            }
        }
        Column {
            spacing: 4
            SettingsCaption { text: qsTranslate("shell", "DRAW BUDGET") }
            Text {
                objectName: "drawBudgetLine"
                text: page.game ? L10n.format(qsTranslate("shell", "%lld draws · %lld sets + a pair"),
                                              [page.game.drawBudget, page.game.groups])
                                : ""
                color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.8)
                font.family: Theme.serif
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        SettingsNote {
            topPadding: 2
            width: column.width
            size: 12
            text: qsTranslate("shell", "Changing hand or difficulty starts a fresh game.")
        }
    }
}
