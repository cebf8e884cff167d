import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Match: the triple-match game with its small tray.
Column {
    objectName: "matchPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "The goal")
        body: qsTranslate("shell", "Click tiles in the pile to move them into the tray at the bottom. Three of a kind in the tray vanish. Clear the pile to win; if the tray fills up, you lose.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Which tiles you can take")
        body: qsTranslate("shell", "Only uncovered tiles can be clicked. A covered tile is dimmed until the tiles above it are cleared.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Plan ahead")
        body: qsTranslate("shell", "Every kind has exactly three tiles, spread through the pile, so tiles often wait in the small tray for their partners. Look ahead, so that the tray never fills up with tiles that have no partner yet.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Levels")
        body: qsTranslate("shell", "• Easy: 2 layers, 8 kinds, a 7-slot tray, unlimited Undo and Hint.\n• Medium: 3 layers, 14 kinds, a 7-slot tray, 3 Undos.\n• Hard: 4 layers, 20 kinds, a 6-slot tray, 1 Undo.\n• Expert: 4 layers, 34 kinds, a 5-slot tray, no Undo, 1 Hint.\nPick the level at the top of the screen.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Undo, Hint and Shuffle")
        body: qsTranslate("shell", "Undo takes back your last pick, Hint shows a tile worth taking, and Shuffle rearranges the pile. Each level gives a set number of them, and they cost no Orbs. Match keeps no score yet.")
    }
}
