import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The two-player Duel part of the Classic page.
Column {
    objectName: "classicDuelSections"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "Duel: Divoziz for two")
        body: qsTranslate("shell", "Turn-based play with no clock, on one shared wall. On your turn you may take your opponent's last discard when it helps you; otherwise you draw. Then you toss one tile. The first complete hand wins: 3 sets and a pair in Quick, 4 in Classic. If the wall runs out, the game is a draw.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Taking a discard: Chow, Pung, Kong")
        body: qsTranslate("shell", "The last discard may complete a run in one suit (chow, 吃) or three of a kind (pung, 碰) with two tiles you hold; the set is then laid face-up. A discard that is not taken is gone. Four of a kind is a Kong (杠): taken from the discard (an open Kong), or declared from your hand, with all four held or by adding a drawn fourth tile to a face-up pung. A Kong of four held tiles is hidden: your opponent sees only the backs. A Kong draws a replacement from the far end of the wall, and you still toss one tile.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Winning in a Duel")
        body: qsTranslate("shell", "You may win on your opponent's discard or on a tile you draw, and as in Solo, winning is your choice. Quitting or losing the connection hands the win to the other player.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Duel scoring")
        body: qsTranslate("shell", "Scored as in Solo, except that beating your opponent adds 2 faan, and a win on a discard or after a face-up set gets neither the self-drawn nor the concealed bonus. The total is multiplied by the mode (Classic ×1.6) and by the opponent (a bot's level gives ×0.9 to ×1.8, a real player ×1.5). There is no clock. A win because the other player quit is worth only the base 20 points.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Who you can play")
        body: L10n.format(qsTranslate("shell", "• The bot, whose skill you set with the slider on the Bot tab of the settings.\n• A nearby player on the same network.\n%@\nA Duel costs the same as a Connect Duel: see Cost on the Connect tab."), [
            qsTranslate("shell", "• Online matches through Game Center are offered in other editions of the game.")
        ])
    }
}
