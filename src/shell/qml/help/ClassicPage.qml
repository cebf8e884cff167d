import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Classic: what it is, then Solo, the two-player Duel and the four-player table.
Column {
    objectName: "classicPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "Solo and Duel")
        body: qsTranslate("shell", "Classic is real mahjong. The main menu offers Solo, a hand you build alone; Duel, a full game against another player; and 4 Players, a table with three bots. All three use the same tiles, sets and scoring.")
    }
    ClassicSoloSections {}
    ClassicDuelSections {}
    ClassicFourPlayerSections {}
}
