import QtQuick
import Divoziz.Foundation

// The Connect win screen: the shared result card with score, time and experience, and the
// result buttons, or a banner while the bot plays boards in a row.
Item {
    id: victory
    objectName: "victoryContent"
    property var vm: null
    // The Watch Bot Play controller, or null.
    property var autoPlay: null
    readonly property bool botPlaying: !!autoPlay && autoPlay.isActive

    ResultScreen {
        anchors.fill: parent
        seal: "勝"
        title: qsTranslate("shell", "VICTORY!")
        titleColor: !!victory.vm && victory.vm.darkChrome ? "cyan" : "white"
        badge: !!victory.vm && victory.vm.isNewRecord
               ? L10n.format(qsTranslate("shell", "NEW RECORD!  +%lld 🔵"), [victory.vm.newRecordReward])
               : ""
        sections: victory.vm ? [
            { rows: [
                { label: qsTranslate("shell", "SCORE:"),
                  value: L10n.format(qsTranslate("shell", "%lld"), [victory.vm.currentScoreText]),
                  small: false },
                { label: qsTranslate("shell", "TIME:"),
                  value: L10n.format(qsTranslate("shell", "%llds"), [victory.vm.timeElapsed]),
                  small: false }
            ] },
            { rows: [
                { label: qsTranslate("shell", "TOTAL XP:"),
                  value: L10n.format(qsTranslate("shell", "%lld"), [victory.vm.totalXPText]),
                  small: false }
            ] }
        ] : []
        buttons: victory.botPlaying ? botBanner : resultButtons
    }

    Component {
        id: botBanner
        Column {
            objectName: "botBanner"
            spacing: 8
            topPadding: 20
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("shell", "BOT IS PLAYING")
                color: Theme.imperialGold
                font.family: Theme.serif
                font.pixelSize: 14
                font.weight: Font.Black
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("shell", "Next board starting…  ·  Esc to take over")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.family: Theme.monospace
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }
    Component {
        id: resultButtons
        ResultButtons {
            tab: "Connect"
            onPlayAgain: {
                victory.vm.startNewGame(false, true)
                victory.vm.enterPlaying()
            }
            onMenu: victory.vm.returnToMenu()
        }
    }
}
