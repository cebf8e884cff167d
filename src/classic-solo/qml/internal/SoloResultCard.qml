import QtQuick
import Divoziz.Foundation
import Divoziz.ClassicSolo

// The result card of a Solo hand: the won hand's faan card, score, draws, best and Orbs earned,
// or the exhausted wall with its advice and, while the wall still holds tiles beyond the budget,
// "Extend +8" to play on.
ResultScreen {
    id: card
    objectName: "soloResultCard"
    required property SoloGameModel game
    property var economy: EconomyManager

    signal playAgain()
    signal menu()

    readonly property bool won: game.stateName === "won"

    seal: won ? "胡" : "終"
    title: won ? qsTranslate("classic-solo", "DIVOZIZ!") : qsTranslate("classic-solo", "OUT OF TILES")
    titleColor: "white"
    badge: won && game.isNewBest ? qsTranslate("classic-solo", "NEW BEST!") : ""
    subtitle: won ? "" : qsTranslate("classic-solo", "The wall ran out. Extend to keep going, try again — or ease the difficulty.")
    sections: {
        if (!won)
            return []
        const parts = []
        if (game.hasScoreBreakdown)
            parts.push({ header: "", rows: game.scoreLines.map(line => ({ label: line.name, value: line.value, small: true })) })
        parts.push({ header: "", rows: [
            { label: qsTranslate("classic-solo", "SCORE:"), value: String(game.lastScore), small: false },
            { label: qsTranslate("classic-solo", "DRAWS:"), value: String(game.drawsUsed), small: false }
        ] })
        parts.push({ header: "", rows: [
            { label: qsTranslate("classic-solo", "BEST:"), value: String(game.bestScore), small: false }
        ] })
        return parts
    }
    reward: won && game.lastWinOrbs >= 1
            ? [L10n.format(qsTranslate("classic-solo", "EARNED  %lld 🔵"), [game.lastWinOrbs])].concat(game.lastWinReasons)
            : []
    compact: false
    buttons: Component {
        ResultButtons {
            tab: "Classic"
            lead: card.won || !card.game.canExtend ? null : extendButton
            onPlayAgain: card.playAgain()
            onMenu: card.menu()
        }
    }

    Component {
        id: extendButton
        SoloOrbButton {
            objectName: "extendPlusEight"
            icon: "plus.rectangle.on.rectangle.fill"
            title: qsTranslate("classic-solo", "Extend +8")
            cost: card.game.extendCost
            tint: Theme.systemGreen
            live: card.economy.orbBalance >= card.game.extendCost
            onClicked: card.game.buyExtend()
        }
    }
}
