import QtQuick
import Divoziz.Foundation
import Divoziz.Shell

// Connect: the rules, the paid aids and the score, then the Connect Duel.
Column {
    objectName: "connectPage"
    width: parent ? parent.width : 0
    spacing: 22

    // "Hint (1 Orb · H)": the aid's name with its price and its key on the board.
    function aidLabel(name, price, key) {
        if (price === 1)
            return L10n.format(qsTranslate("L10n", "%@ (1 Orb · H)"), [name])
        return L10n.format(qsTranslate("L10n", "%@ (%lld Orbs · %@)"), [name, price, key])
    }

    HelpSection {
        heading: qsTranslate("L10n", "The goal")
        body: qsTranslate("L10n", "Clear every tile from the board. Tiles go two at a time: pick two tiles with the same picture, and they are removed if they can be connected.")
    }
    HelpSection {
        heading: qsTranslate("L10n", "When two tiles connect")
        body: qsTranslate("L10n", "Two tiles connect when a line through empty space joins them with at most two turns, that is, in no more than three straight segments. The line may run around the outside edge of the board. If the way is blocked, or the line would need a third turn, the tiles do not match.")
    }
    HelpSection {
        heading: qsTranslate("L10n", "3D boards")
        body: qsTranslate("L10n", "On 3D boards the tiles are stacked in layers. A tile with another tile on top of it is dimmed and cannot be picked until the tiles above it are cleared.")
    }
    HelpSection {
        heading: qsTranslate("L10n", "Gravity (2D only)")
        body: qsTranslate("L10n", "With Gravity switched on in the settings, the tiles drop to fill the gaps after every match. Switch it off for a calmer game.")
    }
    HelpSection {
        heading: qsTranslate("L10n", "Hint, Undo and Shuffle")
        // The keys are written as the board takes them, in every language.
        body: L10n.format(qsTranslate("L10n", "%@  %@\n%@  %@\n%@  %@\nA board with no match left is shuffled free of charge."), [
            aidLabel(qsTranslate("L10n", "Hint"), 1, "H"),
            qsTranslate("L10n", "Shows a pair that can be matched."),
            aidLabel(qsTranslate("L10n", "Undo"), 2, "Ctrl+Z"),
            qsTranslate("L10n", "Takes back the last match."),
            aidLabel(qsTranslate("L10n", "Shuffle"), 3, "Ctrl+R"),
            qsTranslate("L10n", "Rearranges the tiles that are left.")
        ])
    }
    HelpSection {
        heading: qsTranslate("L10n", "Score")
        body: qsTranslate("L10n", "Every match scores 100 points. Matches made within three seconds of each other build a combo multiplier of up to 3×. Finishing under the target time earns a bonus, and a new personal best time earns 2 Orbs.")
    }
    HelpSection {
        heading: qsTranslate("L10n", "Connect Solo and Duel")
        body: qsTranslate("L10n", "On the main menu, Connect offers Solo, where you play alone, and Duel, a race against another player.")
    }
    ConnectDuelSections {}
}
