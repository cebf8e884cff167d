pragma ComponentBehavior: Bound
import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Connect: the rules, the paid aids and the score, then the Connect Duel.
Column {
    id: page
    objectName: "connectPage"
    width: parent ? parent.width : 0
    spacing: 22

    // "Hint (1 Orb · H)": the aid's name with its price and its key on the board.
    function aidLabel(name, price, key) {
        if (price === 1)
            return L10n.format(qsTranslate("shell", "%@ (1 Orb · H)"), [name])
        return L10n.format(qsTranslate("shell", "%@ (%lld Orbs · %@)"), [name, price, key])
    }

    HelpSection {
        heading: qsTranslate("shell", "The goal")
        body: qsTranslate("shell", "Clear every tile from the board. Tiles go two at a time: pick two tiles with the same picture, and they are removed if they can be connected.")
    }
    HelpSection {
        heading: qsTranslate("shell", "When two tiles connect")
        body: qsTranslate("shell", "Two tiles connect when a line through empty space joins them with at most two turns, that is, in no more than three straight segments. The line may run around the outside edge of the board. If the way is blocked, or the line would need a third turn, the tiles do not match.")
    }
    HelpSection {
        heading: qsTranslate("shell", "3D boards")
        body: qsTranslate("shell", "On 3D boards the tiles are stacked in layers. A tile with another tile on top of it is dimmed and cannot be picked until the tiles above it are cleared.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Gravity (2D only)")
        body: qsTranslate("shell", "With Gravity switched on in the settings, the tiles drop to fill the gaps after every match. Switch it off for a calmer game.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Hint, Undo and Shuffle")
        // The keys are written as the board takes them, in every language.
        body: L10n.format(qsTranslate("shell", "%@  %@\n%@  %@\n%@  %@\nA board with no match left is shuffled free of charge."), [
            page.aidLabel(qsTranslate("shell", "Hint"), 1, "H"),
            qsTranslate("shell", "Shows a pair that can be matched."),
            page.aidLabel(qsTranslate("shell", "Undo"), 2, "Ctrl+Z"),
            qsTranslate("shell", "Takes back the last match."),
            page.aidLabel(qsTranslate("shell", "Shuffle"), 3, "Ctrl+R"),
            qsTranslate("shell", "Rearranges the tiles that are left.")
        ])
    }
    HelpSection {
        heading: qsTranslate("shell", "Score")
        body: qsTranslate("shell", "Every match scores 100 points. Matches made within three seconds of each other build a combo multiplier of up to 3×. Finishing under the target time earns a bonus, and a new personal best time earns 2 Orbs.")
    }
    HelpSection {
        heading: qsTranslate("shell", "Connect Solo and Duel")
        body: qsTranslate("shell", "On the main menu, Connect offers Solo, where you play alone, and Duel, a race against another player.")
    }
    ConnectDuelSections {}
}
