pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// One chapter of the Journey map: its title and board size over its level buttons, each with
// its goal tile, stars and move allowance, or its lock.
Rectangle {
    id: box
    // { index, name, chineseName, board }
    property var chapter: ({})
    property bool compact: false
    signal levelChosen(int levelId)

    // In English the chapter carries its Chinese title first.
    readonly property string title: {
        const code = AppLanguageStore.localeName.split(/[_-]/)[0]
        const name = MergeJourney.chapterName(chapter.index)
        return code === "en" ? chapter.chineseName + "  ·  " + name : name
    }

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Qt.rgba(0, 0, 0, 0.38)

    Column {
        id: column
        x: 14
        y: 14
        width: box.width - 28
        spacing: 8
        Row {
            spacing: 8
            Text {
                objectName: "chapterTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: box.title
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.serif
                font.weight: Font.Black
                font.pixelSize: 16
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.format(qsTranslate("bump", "%lld×%lld"), [box.chapter.board, box.chapter.board])
                textFormat: Text.PlainText
                color: Theme.imperialGold
                font.family: Theme.monospace
                font.bold: true
                font.pixelSize: 12
            }
        }
        Row {
            spacing: box.compact ? 6 : 12
            Repeater {
                model: MergeJourney.levelsOfChapter(box.chapter.index)
                LevelButton {
                    required property var modelData
                    level: modelData
                    compact: box.compact
                    onChosen: box.levelChosen(modelData.id)
                }
            }
        }
    }
}
