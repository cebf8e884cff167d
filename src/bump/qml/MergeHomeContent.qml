pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// What the home screen lays out: a scrolling column of the title, the mode cards and the Journey
// chapters, under a fixed top fade with the Menu and help buttons. Choosing a card or an open
// level reports its mode: { kind: "classic" | "zen" | "journey", side, level }.
Item {
    id: content
    property bool compact: false
    signal exitRequested()
    signal startRequested(var mode)
    signal helpRequested()

    Flickable {
        id: scroller
        objectName: "bumpHomeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }

        Column {
            id: column
            x: (scroller.width - width) / 2
            width: Math.min(980, scroller.width)
            topPadding: content.compact ? 62 : 70
            bottomPadding: 40
            leftPadding: content.compact ? 16 : 40
            rightPadding: leftPadding
            spacing: content.compact ? 20 : 26

            readonly property real inner: width - leftPadding - rightPadding

            // 1. The title.
            Column {
                width: column.inner
                spacing: 6
                Text {
                    objectName: "homeTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("bump", "vozuz")
                    color: Theme.imperialGold
                    font.family: Theme.serif
                    font.weight: Font.Black
                    font.pixelSize: content.compact ? 40 : 54
                    layer.enabled: true
                    layer.effect: DropShadow {
                        radius: 8
                        samples: 17
                        color: Qt.rgba(0, 0, 0, 0.33)
                        transparentBorder: true
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("bump", "DIVOZIZ BUMP")
                    color: Qt.rgba(1, 1, 1, 0.85)
                    font.family: Theme.serif
                    font.bold: true
                    font.pixelSize: 16
                    font.letterSpacing: 5
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTranslate("bump", "Slide the tiles. Two of a kind bump together and become the next tile, all the way up to 8 Wan.")
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.family: Theme.serif
                    font.pixelSize: 14
                }
            }

            // 2. The modes.
            Column {
                width: column.inner
                spacing: 12
                Grid {
                    width: parent.width
                    columns: content.compact ? 1 : 2
                    columnSpacing: 18
                    rowSpacing: 12
                    readonly property real cardWidth: content.compact ? width : (width - columnSpacing) / 2
                    HomeCard {
                        objectName: "classicCard4"
                        width: parent.cardWidth
                        compact: content.compact
                        side: 4
                        onClicked: content.startRequested({ kind: "classic", side: 4 })
                    }
                    HomeCard {
                        objectName: "classicCard5"
                        width: parent.cardWidth
                        compact: content.compact
                        side: 5
                        onClicked: content.startRequested({ kind: "classic", side: 5 })
                    }
                }
                HomeCard {
                    objectName: "zenCard"
                    width: parent.width
                    compact: content.compact
                    zen: true
                    side: 6
                    onClicked: content.startRequested({ kind: "zen", side: 6 })
                }
            }

            // 3. The Journey.
            Column {
                width: column.inner
                spacing: 14
                Text {
                    text: qsTranslate("bump", "JOURNEY")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.family: Theme.serif
                    font.weight: Font.Black
                    font.pixelSize: 13
                    font.letterSpacing: 3
                }
                Repeater {
                    model: MergeJourney.chapters
                    ChapterBox {
                        required property var modelData
                        width: column.inner
                        chapter: modelData
                        compact: content.compact
                        onLevelChosen: (levelId) => content.startRequested({ kind: "journey", level: levelId })
                    }
                }
            }
        }
    }

    // The top fade, and the two buttons over it; all three stay while the column scrolls.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 92
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.95) }
            GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
        }
    }
    Item {
        objectName: "bumpHomeMenu"
        x: 70
        y: 12
        width: menuRow.implicitWidth + 28
        height: 44
        BumpMaterial {
            anchors.fill: parent
        }
        Row {
            id: menuRow
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                name: "chevron.left.circle.fill"
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("bump", "Menu")
                color: "white"
                font.family: Theme.serif
                font.bold: true
                font.pixelSize: 14
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: content.exitRequested()
        }
    }
    Item {
        objectName: "bumpHomeHelp"
        anchors.right: parent.right
        anchors.rightMargin: content.compact ? 16 : 30
        y: 12
        width: 42
        height: 42
        BumpMaterial {
            anchors.fill: parent
        }
        SymbolIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: "questionmark.circle"
            color: "white"
        }
        MouseArea {
            id: helpArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: content.helpRequested()
        }
        BumpTip {
            visible: helpArea.containsMouse
            text: qsTranslate("bump", "How to play")
        }
    }
}
