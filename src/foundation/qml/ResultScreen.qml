import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Divoziz.Foundation

// The result card every mode ends on. It only draws what it is given, and draws every text as it
// stands: a name in it may be a peer's.
Item {
    id: root
    // One CJK character stamped behind the title (勝, 敗, 和, 胡, 終).
    property string seal: ""
    property string title: ""
    property color titleColor: "white"
    // Drawn verbatim; an empty string means none.
    property string badge: ""
    property string subtitle: ""
    // [{ header: "" or text, rows: [{ label, value, small }] }]
    property var sections: []
    // Reward lines: the first is the headline, the others details.
    property var reward: []
    property bool compact: false
    property Component extra: null
    property Component buttons: null
    // What the card keeps clear above and below it (a screen's bar over it): a card taller than
    // the room left shrinks, down to half its size, rather than run under the bar or off the
    // screen.
    property real fitMargin: 0

    readonly property real partSpacing: compact ? 14 : 26
    readonly property real sealSide: compact ? 84 : 140
    readonly property real sealBorder: compact ? 7 : 11
    readonly property real sealGlyph: compact ? 62 : 104
    readonly property real titleSize: compact ? 34 : 52

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: !root.compact
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    Column {
        id: stack
        objectName: "resultStack"
        anchors.centerIn: parent
        spacing: root.partSpacing
        scale: root.height > 0
               ? Math.max(0.5, Math.min(1, (root.height - 2 * root.fitMargin) / Math.max(1, implicitHeight)))
               : 1

        // 1. Header: the seal under the badge and the title.
        Item {
            id: header
            objectName: "resultHeader"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(root.sealSide, titleText.width)
            height: Math.max(root.sealSide, headline.height)

            Item {
                id: headerContent
                anchors.fill: parent
                TraditionalSeal {
                    anchors.centerIn: parent
                    character: root.seal
                    size: root.sealSide
                    borderWeight: root.sealBorder
                    fontSize: root.sealGlyph
                    rotation: -5
                    opacity: 0.85
                }
                Column {
                    id: headline
                    anchors.centerIn: parent
                    spacing: 10
                    Item {
                        objectName: "resultBadge"
                        visible: root.badge !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: badgeBox.width
                        height: badgeBox.height
                        Rectangle {
                            id: badgeBox
                            width: badgeText.implicitWidth + 40
                            height: badgeText.implicitHeight + 12
                            radius: height / 2
                            color: Theme.imperialGold
                            rotation: -5
                            y: -22
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: root.badge
                                textFormat: Text.PlainText
                                color: Theme.sealRed
                                font.family: Theme.serif
                                font.pixelSize: 18
                                font.weight: Font.Black
                            }
                        }
                    }
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: titleText.width
                        height: titleText.height
                        DropShadow {
                            anchors.fill: titleText
                            source: titleText
                            color: "black"
                            radius: 2
                            samples: 5
                            horizontalOffset: 3
                            verticalOffset: 3
                            transparentBorder: true
                        }
                        Text {
                            id: titleText
                            objectName: "resultTitle"
                            width: Math.min(implicitWidth, Math.max(200, root.width * 0.9))
                            text: root.title
                            textFormat: Text.PlainText
                            color: root.titleColor
                            font.family: Theme.serif
                            font.pixelSize: root.titleSize
                            font.weight: Font.Black
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: root.titleSize * 0.5
                            maximumLineCount: 1
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            DropShadow {
                anchors.fill: headerContent
                source: headerContent
                color: Qt.rgba(0, 0, 0, 0.6)
                radius: 8
                samples: 17
                verticalOffset: 4
                transparentBorder: true
                z: -1
            }
        }

        // 2. Subtitle, on a soft dark halo: the card may lie over a bright board.
        Item {
            visible: root.subtitle !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: subtitleText.width
            height: subtitleText.height
            DropShadow {
                anchors.fill: subtitleText
                source: subtitleText
                color: "black"
                radius: 10
                samples: 21
                spread: 0.6
                transparentBorder: true
                cached: true
            }
            Text {
                id: subtitleText
                objectName: "resultSubtitle"
                visible: root.subtitle !== ""
                width: Math.min(implicitWidth, 560)
                text: root.subtitle
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.85)
                font.family: Theme.serif
                font.pixelSize: 16
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        // 3. Figures on parchment.
        Item {
            objectName: "resultFigures"
            visible: root.sections.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(260, figures.implicitWidth + 50)
            height: figures.implicitHeight + 50

            Rectangle {
                id: paperMask
                anchors.fill: parent
                radius: 15
                visible: false
            }
            ParchmentBackground {
                id: paper
                anchors.fill: parent
                visible: false
            }
            OpacityMask {
                anchors.fill: parent
                source: paper
                maskSource: paperMask
            }
            ColumnLayout {
                id: figures
                anchors.centerIn: parent
                width: parent.width - 50
                spacing: 10
                Repeater {
                    model: root.sections
                    delegate: ColumnLayout {
                        id: section
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 10
                        Rectangle {
                            visible: section.index > 0
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.3)
                        }
                        Text {
                            visible: !!section.modelData.header
                            text: section.modelData.header || ""
                            textFormat: Text.PlainText
                            color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.7)
                            font.family: Theme.serif
                            font.pixelSize: 12
                            font.weight: Font.Black
                        }
                        Repeater {
                            model: section.modelData.rows
                            delegate: RowLayout {
                                id: row
                                objectName: "resultRow"
                                required property var modelData
                                readonly property real textSize: modelData.small ? 13 : 20
                                Layout.fillWidth: true
                                spacing: 16
                                Text {
                                    text: row.modelData.label
                                    textFormat: Text.PlainText
                                    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.7)
                                    font.family: Theme.serif
                                    font.pixelSize: row.textSize
                                    font.weight: row.modelData.small ? Font.DemiBold : Font.Black
                                }
                                Item {
                                    Layout.fillWidth: true
                                    Layout.minimumWidth: 12
                                }
                                Text {
                                    text: row.modelData.value
                                    textFormat: Text.PlainText
                                    color: Theme.sealRed
                                    font.family: Theme.serif
                                    font.pixelSize: row.textSize
                                    font.weight: row.modelData.small ? Font.DemiBold : Font.Black
                                }
                            }
                        }
                    }
                }
            }
        }

        // 4. Reward capsule.
        Rectangle {
            objectName: "resultReward"
            visible: root.reward.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: rewardLines.implicitWidth + 40
            height: rewardLines.implicitHeight + 20
            radius: height / 2
            color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.9)
            Column {
                id: rewardLines
                anchors.centerIn: parent
                spacing: 3
                Repeater {
                    model: root.reward
                    delegate: Text {
                        required property string modelData
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData
                        textFormat: Text.PlainText
                        color: index === 0 ? Theme.sealRed
                                           : Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.75)
                        font.family: Theme.serif
                        font.pixelSize: index === 0 ? 17 : 12
                        font.weight: index === 0 ? Font.Black : Font.DemiBold
                    }
                }
            }
        }

        // 5. The mode's own extra view.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: root.extra !== null
            sourceComponent: root.extra
        }

        // 6. The buttons, 6 points lower.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: buttonsLoader.width
            height: buttonsLoader.height + 6
            visible: root.buttons !== null
            Loader {
                id: buttonsLoader
                y: 6
                sourceComponent: root.buttons
            }
        }
    }
}
