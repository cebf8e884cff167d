import QtQuick
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// Three pages over the Bump screens: how to slide, how two equal tiles merge, how a full suit
// climbs into the next one. Next (or Return) turns the page, Play on the last page and Skip on
// any page close it.
Item {
    id: tutorial
    objectName: "bumpTutorial"
    signal done()
    property int page: 0

    readonly property var titles: [qsTranslate("bump", "Slide the tiles"),
                                   qsTranslate("bump", "Two of a kind become one"),
                                   qsTranslate("bump", "A full suit becomes the next suit")]
    readonly property var bodies: [qsTranslate("bump", "Press the arrow keys or W A S D, swipe on the trackpad, or drag on the board with the mouse. Every tile slides as far as it can."),
                                   qsTranslate("bump", "When two identical tiles bump together, they merge into the next tile on the ladder. Every move, a new tile drops in."),
                                   qsTranslate("bump", "The ladder goes Bing, Bamboo, Wan, then the winds and dragons. Each step up makes the tile bigger. Make 8 Wan to win.")]
    readonly property int lastPage: titles.length - 1
    // How long a page turn takes; the first page shows without one.
    readonly property int turnDuration: 350
    property bool turnsAnimated: false
    Component.onCompleted: Qt.callLater(() => turnsAnimated = true)

    function forward() {
        if (page < lastPage)
            page += 1
        else
            done()
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.7)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }
    Rectangle {
        id: card
        objectName: "bumpTutorialCard"
        anchors.centerIn: parent
        width: Math.min(column.implicitWidth + 52, tutorial.width - 36)
        height: column.implicitHeight + 52
        radius: 20
        color: Theme.inkBrown
        border.color: Theme.imperialGold
        border.width: 2

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 16

            // The three pages lie on one another; turning the page cross-fades from one to the
            // next while the card takes the new page's size.
            Item {
                id: pages
                objectName: "tutorialPages"
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property Item current: pageRepeater.count > 0
                                                ? pageRepeater.itemAt(Math.min(tutorial.page, tutorial.lastPage)) : null
                width: current ? current.implicitWidth : 0
                height: current ? current.implicitHeight : 0
                Behavior on width {
                    enabled: tutorial.turnsAnimated
                    NumberAnimation { duration: tutorial.turnDuration; easing.type: Easing.InOutQuad }
                }
                Behavior on height {
                    enabled: tutorial.turnsAnimated
                    NumberAnimation { duration: tutorial.turnDuration; easing.type: Easing.InOutQuad }
                }

                Repeater {
                    id: pageRepeater
                    model: tutorial.lastPage + 1
                    Column {
                        id: pageColumn
                        required property int index
                        readonly property bool current: index === Math.min(tutorial.page, tutorial.lastPage)
                        objectName: current ? "tutorialPage" : "tutorialPageHidden"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        visible: opacity > 0
                        opacity: current ? 1 : 0
                        Behavior on opacity {
                            enabled: tutorial.turnsAnimated
                            NumberAnimation { duration: tutorial.turnDuration; easing.type: Easing.InOutQuad }
                        }

                        Text {
                            objectName: pageColumn.current ? "tutorialTitle" : ""
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tutorial.titles[pageColumn.index]
                            color: Theme.imperialGold
                            font.family: Theme.serif
                            font.pixelSize: 26
                            font.weight: Font.Black
                        }
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: illustration.implicitWidth
                            height: 150
                            Loader {
                                id: illustration
                                objectName: pageColumn.current ? "tutorialIllustration" : ""
                                anchors.centerIn: parent
                                sourceComponent: pageColumn.index === 0 ? keys : pageColumn.index === 1 ? pair : climb
                            }
                        }
                        Text {
                            objectName: pageColumn.current ? "tutorialBody" : ""
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(420, Math.max(120, tutorial.width - 36 - 52))
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: tutorial.bodies[pageColumn.index]
                            color: Qt.rgba(1, 1, 1, 0.9)
                            font.family: Theme.serif
                            font.pixelSize: 15
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: tutorial.lastPage + 1
                    Rectangle {
                        required property int index
                        objectName: index === tutorial.page ? "pageDotCurrent" : "pageDot"
                        width: 8
                        height: 8
                        radius: 4
                        color: index === tutorial.page ? Theme.imperialGold : Qt.rgba(1, 1, 1, 0.3)
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Text {
                    objectName: "tutorialSkip"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("bump", "Skip")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 13
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        cursorShape: Qt.PointingHandCursor
                        onClicked: tutorial.done()
                    }
                }
                Item {
                    objectName: "tutorialForward"
                    width: forwardText.implicitWidth + 48
                    height: forwardText.implicitHeight + 18
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.lacquerRed
                        opacity: forwardArea.pressed ? 0.8 : 1
                    }
                    Text {
                        id: forwardText
                        objectName: "tutorialForwardText"
                        anchors.centerIn: parent
                        text: tutorial.page < tutorial.lastPage ? qsTranslate("bump", "Next") : qsTranslate("bump", "Play")
                        color: "white"
                        font.family: Theme.serif
                        font.pixelSize: 15
                        font.weight: Font.Black
                    }
                    MouseArea {
                        id: forwardArea
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: tutorial.forward()
                    }
                }
            }
        }
    }
    Shortcut {
        objectName: "tutorialReturn"
        sequences: ["Return", "Enter"]
        enabled: tutorial.visible
        onActivated: tutorial.forward()
    }

    // Page 0: the four arrow keys.
    Component {
        id: keys
        Row {
            spacing: 18
            Repeater {
                model: ["arrow.left", "arrow.up", "arrow.down", "arrow.right"]
                Rectangle {
                    required property string modelData
                    width: 64
                    height: 64
                    radius: 12
                    color: Theme.imperialGold
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        name: parent.modelData
                        weight: 1.5
                        color: "black"
                    }
                }
            }
        }
    }
    // Page 1: 2 Bing + 2 Bing → 4 Bing.
    Component {
        id: pair
        Row {
            spacing: 12
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 90; level: 2; ringed: true }
            Sign { text: "+"; size: 30 }
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 90; level: 2; ringed: true }
            Sign { text: "\u2192"; size: 30 }
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 90; level: 3; ringed: true }
        }
    }
    // Page 2: 8 Bing + 8 Bing → 1 Bamboo → 1 Wan.
    Component {
        id: climb
        Row {
            spacing: 10
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 70; level: 4; ringed: true }
            Sign { text: "+"; size: 26 }
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 70; level: 4; ringed: true }
            Sign { text: "\u2192"; size: 26 }
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 95; level: 5; ringed: true }
            Sign { text: "\u2192"; size: 22; opacity: 0.6 }
            MergeTileFace { anchors.verticalCenter: parent.verticalCenter; height: 118; level: 9; ringed: true }
        }
    }
    component Sign: Text {
        property real size: 30
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        color: "white"
        font.pixelSize: size
        font.weight: Font.Black
    }
}
