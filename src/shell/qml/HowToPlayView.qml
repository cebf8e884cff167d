import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Divoziz.Foundation
import Divoziz.Shell

// The help window's content: the title and topic picker, the chosen topic's page, and a footer
// with the support and privacy links. The games' topics are the modes' (every mode's rules, built
// or not, in the registry's order); Watch Bot Play, Orbs and Settings follow. The pages hold
// their own texts and numbers; nothing here reads a game model.
Item {
    id: root
    objectName: "howToPlayView"
    property ModeRegistry modes: null

    // The topic on show, by its place in the picker; every newly opened window starts on the
    // first.
    property int topic: 0

    // The picker's titles in topic order; each is also the topic's translation key.
    readonly property var topicTitles: (modes ? modes.helpTopics : []).concat([
        QT_TRANSLATE_NOOP("shell", "Watch Bot Play"),
        QT_TRANSLATE_NOOP("shell", "Orbs"),
        QT_TRANSLATE_NOOP("shell", "Settings")
    ])
    readonly property var pages: (modes ? modes.helpTopics.map((title) => modes.helpPage(title))
                                        : []).concat([watchBotPlayPage, orbsPage, settingsPage])

    // Back to the first topic, at the top of its page.
    function reset() {
        topic = 0
        pageArea.contentY = 0
    }

    function showTopic(newTopic) {
        if (newTopic < 0 || newTopic >= topicTitles.length || newTopic === topic)
            return
        topic = newTopic
        pageArea.contentY = 0
    }

    focus: true
    Keys.onLeftPressed: showTopic(topic - 1)
    Keys.onRightPressed: showTopic(topic + 1)
    Keys.onUpPressed: pageArea.scrollBy(-40)
    Keys.onDownPressed: pageArea.scrollBy(40)
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_PageUp) {
            pageArea.scrollBy(-pageArea.height * 0.9)
        } else if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space) {
            pageArea.scrollBy(pageArea.height * 0.9)
        } else if (event.key === Qt.Key_Home) {
            pageArea.scrollBy(-pageArea.contentHeight)
        } else if (event.key === Qt.Key_End) {
            pageArea.scrollBy(pageArea.contentHeight)
        } else {
            return
        }
        event.accepted = true
    }

    ParchmentBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: the title over the topic picker.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 22
            Layout.bottomMargin: 14
            spacing: 10

            Text {
                objectName: "helpTitle"
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("shell", "HOW TO PLAY")
                textFormat: Text.PlainText
                color: Theme.sealRed
                font.family: Theme.serif
                font.pixelSize: 30
                font.weight: Font.Black
            }
            TopicPicker {
                objectName: "topicPicker"
                Layout.fillWidth: true
                Accessible.name: qsTranslate("shell", "Topic")
                titles: root.topicTitles.map(title => qsTranslate("shell", title))
                current: root.topic
                onPicked: index => root.showTopic(index)
            }
        }

        HelpDivider {}

        // The page of the chosen topic, scrolling between the fixed header and footer.
        Flickable {
            id: pageArea
            objectName: "pageArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: pageLoader.height + 2 * 28
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                objectName: "pageScrollBar"
                policy: ScrollBar.AlwaysOn
            }

            function scrollBy(delta) {
                contentY = Math.max(0, Math.min(contentHeight - height, contentY + delta))
            }

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                x: 28
                y: 28
                width: pageArea.width - 2 * 28
                sourceComponent: root.pages[root.topic]
            }
        }

        HelpDivider {}

        // Footer: the two web pages and a tip.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 18

            HelpLink {
                objectName: "supportLink"
                text: qsTranslate("shell", "Support")
                address: AppCommands.supportUrl
            }
            HelpLink {
                objectName: "privacyLink"
                text: qsTranslate("shell", "Privacy Policy")
                address: AppCommands.privacyUrl
            }
            Text {
                objectName: "helpTip"
                Layout.fillWidth: true
                text: qsTranslate("shell", "Tip: hover over any button in the game for a short description.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.7)
                font.family: Theme.serif
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }

    Component { id: watchBotPlayPage; WatchBotPlayPage {} }
    Component { id: orbsPage; OrbsPage {} }
    Component { id: settingsPage; SettingsPage {} }
}
