import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// The Solo part of the Classic page: hand building against a draw budget, and its scoring.
Column {
    objectName: "classicSoloSections"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "The goal")
        body: qsTranslate("shell", "You hold a hand of tiles. Each turn you receive one tile and toss one. You win when your hand makes the required sets plus a pair.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Sets and the pair")
        body: qsTranslate("shell", "• A set is three of a kind, or three in a row in one suit.\n• The pair is two identical tiles.\n• Quick needs 3 sets and a pair; Classic needs 4 sets and a pair.\n• Flower and season tiles do not count and are tossed.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Playing")
        body: qsTranslate("shell", "Click a tile in your hand to toss it. The bar above the hand shows the sets you have made and whether the hand is one tile away; then it shows which tile to toss and which tiles would win.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Draws and difficulty")
        body: qsTranslate("shell", "You have a budget of draws: 70 on Easy, 50 on Medium and 35 on Hard. The fewer draws you use, the higher you score.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Hint and Extend")
        body: L10n.format(qsTranslate("shell", "Hint costs %lld Orb. It suggests the best tile to toss and shows how many winning tiles are still out there, and your chance of drawing one in time.\nExtend adds 8 more draws. It costs 2 Orbs the first time, then 3, then 4."), [1])
    }
    HelpSection {
        heading: qsTranslate("shell", "Winning is your choice")
        body: qsTranslate("shell", "When your hand is complete, a WIN button shows what it is worth right now. Take the win, or toss a tile and play on for a bigger hand; but if the draws run out first, the hand is lost.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Kong 槓")
        body: qsTranslate("shell", "Four of a kind may be declared a Kong. It counts as a finished set and brings one replacement tile, which costs no draw but shortens the wall by one.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Scoring")
        body: qsTranslate("shell", "A hand is worth 20 points, doubled for each faan (番), up to 10 faan. The faan: all runs 1, all triplets 3, one suit plus honors 3, a pure single suit 7, each dragon triplet 1, your own wind and the round wind 1 each, self-drawn 1, no face-up sets 1, a win right after a Kong 1, the last tile 1, and 1 for each season tile. Kongs and an early finish add flat points, and harder modes multiply the total.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Rewards")
        body: qsTranslate("shell", "Orbs come for milestones, not for every win: 3 for the first win of the day, 2 for a new best score and 5 for every fifth win in a row.")
    }
}
