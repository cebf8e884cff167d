import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Settings: where they are and what each tab holds.
Column {
    objectName: "settingsPage"
    width: parent ? parent.width : 0
    spacing: 22

    HelpSection {
        heading: qsTranslate("shell", "Where")
        body: qsTranslate("shell", "The settings open with the gear in the top corner. They have five tabs: General, Connect, Classic, Match and Bot; the Match tab sets the level of Match.")
    }
    HelpSection {
        heading: qsTranslate("shell", "General")
        // The language names stay in their own scripts, as in the language picker.
        body: qsTranslate("shell", "The language: English, 繁體中文, 简体中文 or 日本語, or the system's own choice. It applies to the whole game.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Connect")
        body: qsTranslate("shell", "Layout, level (Easy, Medium, Hard), environment, tile pictures, 2D or 3D, Gravity and the Duel board layout (picture-in-picture). A new level, environment, tile set or 2D/3D choice deals a fresh board at once, and turning 3D on switches Gravity off; a new layout is used from the next board.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Classic")
        body: qsTranslate("shell", "The hand (Quick or Classic) and the difficulty (Easy, Medium, Hard) of Solo. Changing either deals a fresh hand.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Bot")
        body: qsTranslate("shell", "The strength of the Duel bot, and the Watch Bot Play options: the speed, whether new games keep starting, and a recording mode that hides the controls while nothing happens.")
    }
}
