import QtQuick
import QtQuick.Layouts
import Divoziz.Foundation
import Divoziz.Bump
import "internal"

// The play screen's top bar: back to the Bump home screen, the Orb balance and the shop on the
// leading side, the title and the mode in the middle (when shown), the two sound switches and the
// tutorial on the trailing side. Large on the wide layout, small on the other two. A long press
// of 1 s on the title opens or closes the effects lab.
RowLayout {
    id: bar
    required property MergeGameModel model
    property bool compact: false
    property bool showsTitle: true
    signal homeRequested()
    signal shopRequested()
    signal helpRequested()
    signal labRequested()

    readonly property real groupPadding: compact ? 12 : 16
    readonly property real groupHeight: compact ? 44 : 60
    // "Classic 4×4", "Zen 6×6", "Level 3 · First Steps".
    readonly property string subtitle: {
        AppLanguageStore.localeName
        if (!model)
            return ""
        if (model.modeKind === MergeGameModel.ModeKind.journey)
            return L10n.format(qsTranslate("bump", "Level %lld · %@"),
                               [model.levelId, MergeJourney.chapterName(MergeJourney.level(model.levelId).chapter)])
        if (model.modeKind === MergeGameModel.ModeKind.zen)
            return L10n.format(qsTranslate("bump", "Zen %lld×%lld"), [model.n, model.n])
        return L10n.format(qsTranslate("bump", "Classic %lld×%lld"), [model.n, model.n])
    }

    spacing: 0

    // The leading group.
    Item {
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: bar.compact ? 0 : 50
        implicitWidth: leading.implicitWidth + 2 * bar.groupPadding
        implicitHeight: bar.groupHeight
        BumpMaterial {
            anchors.fill: parent
        }
        Row {
            id: leading
            anchors.centerIn: parent
            spacing: 14
            SymbolButton {
                objectName: "bumpBackButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.left.circle.fill"
                size: 22
                tooltip: qsTranslate("bump", "Back to the Divoziz Bump menu")
                onClicked: bar.homeRequested()
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🔵"
                    font.pixelSize: 12
                }
                Text {
                    objectName: "bumpOrbBalance"
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(EconomyManager.orbBalance)
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15
                    font.bold: true
                }
            }
            SymbolButton {
                objectName: "bumpGetOrbs"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "plus.circle.fill"
                color: "#34c759"
                size: 24
                tooltip: qsTranslate("bump", "Get Orbs")
                onClicked: bar.shopRequested()
            }
        }
    }
    Item {
        Layout.fillWidth: true
    }
    // The title block.
    Column {
        id: title
        objectName: "bumpTitleBlock"
        visible: bar.showsTitle
        Layout.alignment: Qt.AlignTop
        topPadding: bar.compact ? 2 : 8
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("bump", "vozuz")
            color: Theme.imperialGold
            font.family: Theme.serif
            font.weight: Font.Black
            font.pixelSize: bar.compact ? 18 : 22
        }
        Text {
            objectName: "bumpModeSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: bar.subtitle
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.8)
            font.family: Theme.serif
            font.bold: true
            font.pixelSize: bar.compact ? 10 : 12
        }
        TapHandler {
            longPressThreshold: 1
            dragThreshold: 10
            onLongPressed: bar.labRequested()
        }
    }
    Item {
        visible: bar.showsTitle
        Layout.fillWidth: true
    }
    // The trailing group.
    Item {
        Layout.alignment: Qt.AlignTop
        implicitWidth: trailing.implicitWidth + 2 * bar.groupPadding
        implicitHeight: bar.groupHeight
        BumpMaterial {
            anchors.fill: parent
        }
        Row {
            id: trailing
            anchors.centerIn: parent
            spacing: 16
            Item {
                objectName: "bumpEffectsSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                SoundIcon {
                    anchors.fill: parent
                    kind: "effects"
                    muted: SoundManager.isSfxMuted
                }
                MouseArea {
                    id: effectsArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: SoundManager.isSfxMuted = !SoundManager.isSfxMuted
                }
                BumpTip {
                    visible: effectsArea.containsMouse
                    text: qsTranslate("bump", "Mute or unmute sound effects")
                }
            }
            Item {
                objectName: "bumpMusicSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                SoundIcon {
                    anchors.fill: parent
                    kind: "music"
                    muted: SoundManager.isMusicMuted
                }
                MouseArea {
                    id: musicArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: SoundManager.isMusicMuted = !SoundManager.isMusicMuted
                }
                BumpTip {
                    visible: musicArea.containsMouse
                    text: qsTranslate("bump", "Mute or unmute background music")
                }
            }
            SymbolButton {
                objectName: "bumpHelpButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "questionmark.circle"
                size: 20
                tooltip: qsTranslate("bump", "How to play")
                onClicked: bar.helpRequested()
            }
        }
    }
}
