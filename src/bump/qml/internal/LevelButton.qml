pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Bump

// A Journey level on the map: its goal tile with the level's number, its best stars and its move
// allowance. A closed level (the one before it has no star yet) is dimmed, locked and deaf.
Item {
    id: button
    objectName: "levelButton" + level.id
    // { id, chapter, board, goal, moveLimit, par }
    property var level: ({})
    property bool compact: false
    signal chosen()

    readonly property bool unlocked: {
        MergeProgress.starsByLevel
        return MergeProgress.isUnlocked(level.id)
    }
    readonly property int stars: MergeProgress.starsByLevel[String(level.id)] || 0
    readonly property bool limited: level.moveLimit !== null && level.moveLimit !== undefined
    readonly property string tooltip: {
        AppLanguageStore.localeName
        if (!unlocked)
            return qsTranslate("bump", "Finish the level before it to unlock")
        const goal = L10n.format(qsTranslate("bump", "Make %@"), [MergeMetrics.tileName(level.goal)])
        return limited ? goal + L10n.format(qsTranslate("bump", " in %lld moves"), [level.moveLimit]) : goal
    }

    implicitWidth: compact ? column.implicitWidth : Math.min(84, column.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: tile.width
            height: tile.height
            MergeTileFace {
                id: tile
                height: 56
                level: button.level.goal
                ringed: button.unlocked
                dimmed: !button.unlocked
            }
            Rectangle {
                x: -6
                y: -6
                width: number.implicitWidth + 10
                height: number.implicitHeight + 2
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.8)
                Text {
                    id: number
                    anchors.centerIn: parent
                    text: String(button.level.id)
                    color: "white"
                    font.family: "DejaVu Sans"
                    font.weight: Font.Black
                    font.pixelSize: 10
                }
            }
        }
        Row {
            objectName: "levelStars"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 1
            Repeater {
                model: 3
                SymbolIcon {
                    required property int index
                    objectName: button.stars > index ? "levelStarEarned" : "levelStarOpen"
                    width: 10
                    height: 10
                    name: button.stars > index ? "star.fill" : "star"
                    color: button.stars > index ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.35)
                }
            }
        }
        Text {
            objectName: "levelAllowance"
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.limited ? L10n.format(qsTranslate("bump", "%lld moves"), [button.level.moveLimit])
                                 : qsTranslate("bump", "no limit")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: Theme.serif
            font.weight: Font.DemiBold
            font.pixelSize: 9
        }
    }
    SymbolIcon {
        objectName: "levelLock"
        anchors.centerIn: parent
        visible: !button.unlocked
        width: 18
        height: 18
        name: "lock.fill"
        color: Qt.rgba(1, 1, 1, 0.85)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.unlocked ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.unlocked) button.chosen()
    }
    BumpTip {
        visible: area.containsMouse
        text: button.tooltip
    }
}
