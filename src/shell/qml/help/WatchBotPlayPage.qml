import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Watch Bot Play: handing a game to the bot.
Column {
    objectName: "watchBotPlayPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "What it is")
        body: qsTranslate("shell", "Hand a game to the bot and watch: restful in the background, and handy for screen recording. The bot can play a Connect board, build Classic Solo hands, race another bot in a Duel, play a two-player Classic match against another bot, or climb the Bump ladder.")
    }
    HelpSection {
        heading: qsTranslate("shell", "How to use it")
        body: qsTranslate("shell", "Choose Watch Bot Play on the main menu and pick the game. In Connect, Classic Solo and Bump, Esc stops the bot and hands the game back to you; in a Duel, Esc (or Stop) returns to the menu. During a Connect game, Bot Play (Ctrl+B) lets the bot finish the board, and Solo has the same Bot Play button.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Fair play")
        body: qsTranslate("shell", "The bot never spends Orbs, its wins never count towards best times or leaderboards, and a watched Duel is free.")
    }
}
