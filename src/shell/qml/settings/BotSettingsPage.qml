import QtQuick
import QtQuick.Controls
import Divoziz.Foundation

// The Bot page: the duel bot's strength (when the duel is part of the build) and the Watch Bot
// Play options.
Flickable {
    id: page
    // The duel manager, or null while the duel is not part of the build.
    property var duelManager: null
    // function(level) -> the rank name of a bot level, or null.
    property var levelName: null
    property var settings: AutoPlaySettings

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        width: page.width
        spacing: 20

        Column {
            visible: !!page.duelManager
            spacing: 8
            SettingsCaption { text: qsTranslate("shell", "BOT DIFFICULTY") }
            Row {
                spacing: 12
                Slider {
                    id: level
                    objectName: "botLevelSlider"
                    width: 200
                    from: 1
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: page.duelManager ? page.duelManager.botDifficulty : 5
                    onMoved: page.duelManager.botDifficulty = Math.round(value)
                    // The filled part of the track in the seal red (the style draws it in the
                    // palette's dark colour).
                    palette.dark: Theme.sealRed
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    text: Math.round(level.value) + " — "
                          + (page.levelName ? page.levelName(Math.round(level.value)) : "")
                    color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.8)
                    font.family: Theme.serif
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
        }
        Rectangle {
            visible: !!page.duelManager
            width: column.width
            height: 1
            color: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.3)
        }
        Column {
            width: column.width
            spacing: 14
            SettingsCaption { text: qsTranslate("shell", "WATCH BOT PLAY") }
            Column {
                spacing: 6
                SegmentBar {
                    objectName: "speedBar"
                    segmentWidth: 78
                    options: [{ title: QT_TRANSLATE_NOOP("shell", "Slow"), value: 0 },
                              { title: QT_TRANSLATE_NOOP("shell", "Medium"), value: 1 },
                              { title: QT_TRANSLATE_NOOP("shell", "Fast"), value: 2 }]
                    selection: page.settings.speed
                    onPressed: (value) => page.settings.speed = value
                }
                SettingsNote {
                    objectName: "speedSummary"
                    width: 330
                    text: {
                        const speeds = page.settings.speeds
                        for (let i = 0; i < speeds.length; ++i) {
                            if (speeds[i].value === page.settings.speed)
                                return speeds[i].summary
                        }
                        return ""
                    }
                }
            }
            BotToggle {
                objectName: "chainToggle"
                text: qsTranslate("shell", "Keep starting new boards")
                checked: page.settings.chainBoards
                onToggled: (on) => page.settings.chainBoards = on
            }
            BotToggle {
                objectName: "varietyToggle"
                text: qsTranslate("shell", "Vary layout, room & tiles each board")
                checked: page.settings.rotateVariety
                onToggled: (on) => page.settings.rotateVariety = on
            }
            Column {
                spacing: 4
                BotToggle {
                    objectName: "recordingToggle"
                    text: qsTranslate("shell", "Recording mode (hide HUD when idle)")
                    checked: page.settings.recordingMode
                    onToggled: (on) => page.settings.recordingMode = on
                }
                SettingsNote {
                    width: 330
                    text: qsTranslate("shell", "For screen capture: the HUD fades after a few still seconds and the win screen advances itself. Move the mouse to bring it back.")
                }
            }
        }
    }

    component BotToggle: Item {
        id: toggle
        property alias text: inner.text
        property alias checked: inner.checked
        signal toggled(bool on)
        width: 330
        height: inner.implicitHeight
        CompactToggle {
            id: inner
            labelColor: Qt.rgba(Theme.sealRed.r, Theme.sealRed.g, Theme.sealRed.b, 0.8)
            onToggled: (on) => toggle.toggled(on)
        }
    }
}
