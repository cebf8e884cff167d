import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The Connect Duel part of the Connect page.
Column {
    objectName: "connectDuelSections"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "Connect Duel")
        body: qsTranslate("shell", "A head-to-head race on identical boards: the first to clear the board wins. Your opponent's progress shows while you play.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Who you can play")
        body: qsTranslate("shell", "• The bot, whose skill you choose with a slider.\n• A nearby player on the same network.") + "\n"
              + qsTranslate("shell", "• Online matches through Game Center are offered in other editions of the game.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Power-ups")
        body: qsTranslate("shell", "Chains of quick matches send power-ups to your opponent:\n• Shuffle Storm (a 3-match combo) scrambles their board.\n• Tile Freeze (a 4-match combo) freezes it for 3 seconds.\n• Fog of War (a 5-match combo) hides it for 5 seconds.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Cost")
        body: L10n.format(qsTranslate("shell", "A Duel costs %lld Orbs, charged when the match begins; looking around the lobby is free. A rematch costs another %lld Orbs."), [5, 5])
    }
}
