import QtQuick
import Divoziz.Foundation

// The card over a finished duel: the Connect Duel and the Classic tables all end on it. It owns no
// model: the caller gives the outcome, both sides' figures, a Classic hand's score lines when
// there is one, the state of an online rematch and the actions. For 1.5 s after it is shown, and
// after every change of the rematch state, its buttons do not respond.
Item {
    id: card
    objectName: "duelResult"

    // "localPlayer", "opponent" or "tie", seen from the local player.
    property string winner: "localPlayer"
    property int playerTime: 0
    property int botTime: 0
    property int playerScore: 0
    property int botScore: 0
    property bool playerFinished: true
    property bool opponentFinished: true
    // A text replaces the built-in subtitle, even an empty one; null or undefined keeps it.
    property var customSubtitle: null
    // True for the Connect Duel (times and points), false at the Classic tables.
    property bool showTime: true
    // The breakdown of a Classic hand, [{ label, value }] in display order, or null.
    property var scoreCard: null
    // The opponent's display name, shown as it comes.
    property string opponentName: ""
    property bool isOnline: false
    // "idle", "waiting" (we asked for a rematch) or "received" (the opponent asked).
    property string rematchState: "idle"
    property bool rematchTimedOut: false
    property var playAgainHandler: null
    property var acceptRematchHandler: null
    property var declineRematchHandler: null
    property var menuHandler: null
    // The settings tab SETTINGS opens: "Connect", or "Classic" at the Classic tables.
    property string settingsTab: "Connect"
    // The compact card: only the winning side's line.
    property bool overlayStyle: false
    // REVIEW TABLE exists only with this action.
    property var reviewHandler: null
    // What the card keeps clear above and below it (the screen's bar): see ResultScreen.
    property real fitMargin: 0

    // Whether the buttons respond.
    property bool armed: false
    // When each wait for the buttons ends (ms since the epoch), earliest first; the first to end
    // arms them.
    property var waits: []

    readonly property string shownOpponentName: String(opponentName).substring(0, 64)

    // The card's own size, for a caller that frames it (the four-player table's overlay).
    implicitWidth: result.implicitWidth
    implicitHeight: result.implicitHeight

    function call(action) {
        if (typeof action === "function")
            action()
    }
    function disarm() {
        armed = false
        waits = waits.concat([Date.now() + 1500])
        armTimer.interval = Math.max(1, waits[0] - Date.now())
        armTimer.restart()
    }
    function twoDigits(n) { return n < 10 ? "0" + n : "" + n }
    // One side's line: its time and points, its score alone, or why it has none.
    function sideLine(finished, seconds, score) {
        if (!finished)
            return showTime ? qsTranslate("foundation", "did not finish") : qsTranslate("foundation", "no win")
        if (!showTime)
            return "" + score
        const whole = Math.max(0, Math.floor(seconds))
        return Math.floor(whole / 60) + ":" + twoDigits(whole % 60) + " · "
               + L10n.format(qsTranslate("foundation", "%lld pts"), [score])
    }

    readonly property var look: {
        switch (winner) {
        case "opponent":
            return { seal: "敗", title: qsTranslate("foundation", "DEFEAT"), color: "#ff3b30",
                     subtitle: isOnline ? qsTranslate("foundation", "Your opponent was faster this time.")
                                        : qsTranslate("foundation", "The bot was faster this time.") }
        case "tie":
            return { seal: "和", title: qsTranslate("foundation", "DRAW"), color: "white",
                     subtitle: qsTranslate("foundation", "Connection lost. Both players had equal progress.") }
        default:
            return { seal: "勝", title: qsTranslate("foundation", "VICTORY"), color: Theme.imperialGold,
                     subtitle: qsTranslate("foundation", "You cleared the board first!") }
        }
    }
    readonly property string subtitle: customSubtitle === null || customSubtitle === undefined
                                       ? look.subtitle : String(customSubtitle)

    readonly property var sections: {
        const list = []
        const you = qsTranslate("foundation", "YOU")
        if (!overlayStyle) {
            list.push({ header: "", rows: [
                { label: you, value: sideLine(playerFinished, playerTime, playerScore), small: false },
                { label: shownOpponentName, value: sideLine(opponentFinished, botTime, botScore), small: false }] })
        } else if (winner === "localPlayer") {
            list.push({ header: "", rows: [{ label: you, value: sideLine(true, playerTime, playerScore), small: false }] })
        } else if (winner === "opponent") {
            list.push({ header: "", rows: [{ label: shownOpponentName, value: sideLine(true, botTime, botScore), small: false }] })
        }
        const lines = scoreCard ? scoreCard : []
        if (lines.length > 0) {
            const rows = []
            for (let i = 0; i < lines.length; ++i)
                rows.push({ label: String(lines[i].label), value: String(lines[i].value), small: true })
            // The whole caption in capitals, the name as well: "VM'S HAND", not "vm'S HAND".
            list.push({ header: winner === "localPlayer" ? qsTranslate("foundation", "YOUR HAND")
                                                         : (shownOpponentName + "'S HAND").toUpperCase(),
                        rows: rows })
        }
        return list
    }

    onRematchStateChanged: disarm()
    Component.onCompleted: disarm()

    Timer {
        id: armTimer
        onTriggered: {
            const now = Date.now()
            const left = card.waits.filter((end) => end > now)
            card.waits = left
            card.armed = true
            if (left.length > 0) {
                interval = Math.max(1, left[0] - now)
                restart()
            }
        }
    }

    ResultScreen {
        id: result
        anchors.fill: parent
        seal: card.look.seal
        title: card.look.title
        titleColor: card.look.color
        subtitle: card.subtitle
        sections: card.sections
        compact: card.overlayStyle
        fitMargin: card.fitMargin
        buttons: Component {
            Column {
                id: buttonArea
                objectName: "resultButtonArea"
                spacing: 12
                enabled: card.armed
                opacity: card.armed ? 1 : 0.45
                Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }

                // Idle: the standard buttons, after a note when our rematch request ran out.
                Text {
                    objectName: "rematchTimedOut"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "idle" && card.rematchTimedOut
                    text: qsTranslate("foundation", "Rematch request timed out.")
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: Theme.serif
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                ResultButtons {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "idle"
                    tab: card.settingsTab
                    lead: typeof card.reviewHandler === "function" ? reviewButton : null
                    onPlayAgain: card.call(card.playAgainHandler)
                    onMenu: card.call(card.menuHandler)
                }

                // Waiting for the opponent's answer.
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "waiting"
                    text: qsTranslate("foundation", "Waiting for opponent...")
                    color: Qt.rgba(Theme.imperialGold.r, Theme.imperialGold.g, Theme.imperialGold.b, 0.7)
                    font.family: Theme.serif
                    font.pixelSize: 16
                    font.bold: true
                }
                TextButton {
                    objectName: "cancelRematchButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "waiting"
                    text: qsTranslate("foundation", "Cancel")
                    onClicked: card.call(card.menuHandler)
                }

                // The opponent asks.
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "received"
                    text: qsTranslate("foundation", "Opponent wants a rematch!")
                    color: Theme.imperialGold
                    font.family: Theme.serif
                    font.pixelSize: 16
                    font.bold: true
                }
                DivozizMenuButton {
                    objectName: "acceptRematchButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "received"
                    text: qsTranslate("foundation", "Accept")
                    tint: Theme.lacquerRed
                    onClicked: card.call(card.acceptRematchHandler)
                }
                TextButton {
                    objectName: "declineRematchButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.rematchState === "received"
                    text: qsTranslate("foundation", "Decline")
                    onClicked: card.call(card.declineRematchHandler)
                }
            }
        }
    }

    Component {
        id: reviewButton
        DivozizMenuButton {
            objectName: "reviewTableButton"
            text: qsTranslate("foundation", "REVIEW TABLE")
            tint: Theme.jadeGreen
            onClicked: card.call(card.reviewHandler)
        }
    }
}
