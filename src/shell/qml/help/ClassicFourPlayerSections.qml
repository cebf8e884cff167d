import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The 4 Players part of the Classic page: the full table against three bots.
Column {
    objectName: "classicFourPlayerSections"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "4 Players: the full table")
        body: qsTranslate("shell", "You and three bots, whose skill you set on the start screen, hold 13 tiles each and need 4 sets and a pair. Play goes round from the dealer (East). On your turn, draw a tile, then discard one, or declare a win or a Kong. The last 14 tiles of the wall are never drawn, so when the live wall runs out, the hand is a draw.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Claiming a discard")
        body: qsTranslate("shell", "After any discard, the other players may claim it. A win beats everything, a pung or Kong beats a run, and only the next player may take a tile for a run. A claimed tile shows its set face-up, and the player who took it discards without drawing. Otherwise the next player draws. Pass lets a tile go.")
    }
    HelpSection {
        heading: qsTranslate("shell", "4 Players scoring")
        body: qsTranslate("shell", "Scored as in Solo and Duel, with 3 extra faan for beating the table. Your seat wind counts for wind triplets, and the total is multiplied by Classic's ×1.6 and by the bots' level (×0.9 to ×1.8). The table costs no Orbs.")
    }
}
