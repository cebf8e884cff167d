import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Orbs: the small currency, what it buys and how it comes.
Column {
    objectName: "orbsPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "What are Orbs?")
        body: qsTranslate("shell", "Orbs are the game's small currency. You spend them on Hints, Undo, Shuffle, Duels and extra Solo draws. Nothing requires them: every board can be played without spending any.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Getting Orbs")
        body: qsTranslate("shell", "• A daily visit: 2 Orbs a day, or 5 after two or more days in a row.\n• The Daily Fortune in the shop: a short house message from Hollowfen Studio for 5 Orbs. It is always your choice and never shows on its own.\n• A new best time in Connect: 2 Orbs.\n• Solo milestones: see the Classic tab.")
    }
}
