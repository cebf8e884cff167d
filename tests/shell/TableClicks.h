// The two-player Classic table in the main window, played by clicks as a player would: the
// hand tile of a code, the move button of a move, and the table's own suggestion clicked.
#pragma once

#include <QQuickItem>
#include <algorithm>

#include "classic-tables/SoloDuelManager.h"
#include "support/ViewTest.h"

namespace tables::clicks {

// The tile of the player's hand row holding this code (its first copy).
inline QQuickItem* handTile(const ViewHarness& view, int code) {
    QQuickItem* row = view.item(QStringLiteral("handRow"));
    for (QQuickItem* child : row ? row->childItems() : QList<QQuickItem*>{}) {
        if (child->objectName().startsWith(u"handTile:") &&
            child->property("code").toInt() == code) {
            return child;
        }
    }
    return nullptr;
}

// The move button of a move the table suggests: by kind, or the run chip with its tiles.
inline QQuickItem* buttonFor(const ViewHarness& view, const QVariantMap& move) {
    const QString kind = move.value("kind").toString();
    if (kind != u"chow") {
        return view.item(QStringLiteral("action:") + kind);
    }
    const auto sorted = [](QVariantList tiles) {
        std::sort(tiles.begin(), tiles.end(),
                  [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
        return tiles;
    };
    const QVariantList wanted = sorted(move.value("tiles").toList());
    QQuickItem* bar = view.item(QStringLiteral("actionBar"));
    for (QQuickItem* chip : bar ? bar->childItems() : QList<QQuickItem*>{}) {
        if (chip->objectName().startsWith(u"action:chow") &&
            sorted(chip->property("modelData").toMap().value("tiles").toList()) == wanted) {
            return chip;
        }
    }
    return nullptr;
}

// Clicks the table's own suggestion for the local side: its claim, draw or win on the live
// discard, or the win of a complete hand, or its discard. False when it is not the local side's
// move or the screen shows no such button.
inline bool clickSuggestedMove(ViewHarness& view, const SoloDuelManager& table) {
    QQuickItem* target = nullptr;
    if (table.canDecide()) {
        target = buttonFor(view, table.suggestedDecisionMap());
    } else if (table.canDiscard()) {
        QQuickItem* win = view.item(QStringLiteral("action:winSelf"));
        if (win && win->isVisible()) {
            target = win;
        } else if (const auto tile = table.suggestedDiscard()) {
            target = handTile(view, tile->orderIndex());
        }
    }
    if (!target || !target->isVisible()) {
        return false;
    }
    view.click(target);
    return true;
}

}  // namespace tables::clicks
