import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Bump: the sliding merge game up the tile ladder.
Column {
    objectName: "bumpPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "The goal")
        body: qsTranslate("shell", "Slide the tiles. When two identical tiles bump together, they merge into the next tile of the ladder. Reach 8 Wan (worth 2048) to win; in Classic you can play on beyond it, to East and further.")
    }
    HelpSection {
        heading: qsTranslate("shell", "The ladder")
        body: qsTranslate("shell", "The ladder climbs from Bing to Bamboo to Wan, then on to the winds and dragons. Within a suit the tiles go 1, 2, 4, 8: two 8 Bing make 1 Bamboo (the bird), and two 8 Bamboo make 1 Wan. Each step makes the tile bigger, and each suit has its own ring colour: blue for Bing, green for Bamboo, red for Wan and gold for the honors.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Controls")
        body: qsTranslate("shell", "Use the arrow keys, W A S D, a two-finger swipe on the trackpad, a mouse drag on the board, or the four arrow buttons beside the board. Every tile slides as far as it can, and a new tile drops in after each move. Hover over a tile to see what two of them make; the ladder on the left shows your progress.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Classic and Journey")
        body: qsTranslate("shell", "Classic is played on 4×4 or 5×5, for score. Journey has 15 levels in four chapters, each with a goal tile and some with a move limit. Reaching the goal earns one star; doing it without Undo or Hint earns two; doing that within the par number of moves earns three. A star opens the next level.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Undo and Hint")
        // The keys are written as the board takes them, in every language.
        body: L10n.format(qsTranslate("shell", "Undo (%lld Orb · Ctrl+Z) takes back the last move.\nHint (%lld Orb · H) shows the best next move as an arrow.\nWhen you are stuck, the game offers one Undo before it ends."), [1, 1])
    }
    HelpSection {
        heading: qsTranslate("shell", "Rewards")
        body: qsTranslate("shell", "The first time you reach Bamboo, Wan or the honors, you earn a small Orb reward, with sparks that grow with each step. Zen is a relaxed mode with no losing and free Undo and Hint. Games the bot plays never count towards scores, stars or rewards.")
    }
}
