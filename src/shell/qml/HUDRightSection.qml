import QtQuick
import Divoziz.Foundation

// Top right of the Connect screens: the sound switches, and Restart Level while playing or the
// settings otherwise.
HUDBar {
    id: section
    objectName: "hudRight"
    signal openSettings()

    height: 60
    radius: 12
    spacing: 16

    SymbolButton {
        objectName: "effectsSwitch"
        anchors.verticalCenter: parent.verticalCenter
        // The sound manager's own switch, so that every screen shows the same state.
        readonly property bool muted: SoundManager.isSfxMuted
        symbol: muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
        color: muted ? "#ff3b30" : section.primary
        size: 20
        tooltip: qsTranslate("shell", "Mute or unmute sound effects (clicks, matches, win)")
        onClicked: section.vm.toggleSoundEffects()
    }
    Item {
        objectName: "musicSwitch"
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 26
        SoundIcon {
            anchors.centerIn: parent
            size: 20
            kind: "music"
            muted: SoundManager.isMusicMuted
            color: section.primary
        }
        MouseArea {
            id: musicArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: section.vm.toggleMusic()
        }
        ToolTipText {
            visible: musicArea.containsMouse
            text: qsTranslate("shell", "Mute or unmute background music")
        }
    }
    SymbolButton {
        objectName: "restartLevel"
        anchors.verticalCenter: parent.verticalCenter
        visible: !!section.vm && section.vm.gameStateName === "playing"
        symbol: "arrow.counterclockwise"
        color: section.primary
        size: 20
        tooltip: qsTranslate("shell", "Restart Level")
        onClicked: section.vm.startNewGame(true, true)
    }
    SymbolButton {
        objectName: "openSettings"
        anchors.verticalCenter: parent.verticalCenter
        visible: !section.vm || section.vm.gameStateName !== "playing"
        symbol: "gearshape.fill"
        color: section.primary
        size: 20
        tooltip: qsTranslate("shell", "Settings")
        onClicked: section.openSettings()
    }
}
