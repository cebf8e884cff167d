/*
 * Turns the game's hand into the list model's rows and answers the views from those stored rows. A
 * publish builds a fresh list from the game and the rows already held, then hands both to the base
 * class's differ with a key (the id) and a test for changed marks. Reads see the rows of the
 * latest publish, so the owner has to publish after a change to the game.
 */
#include "classic-solo/SoloHandModel.h"

#include <algorithm>

#include "classic-solo/SoloQt.h"

namespace {

std::vector<SoloHandModel::Row> rowsOf(const SoloGame& game,
                                       const std::vector<SoloHandModel::Row>& known) {
    // The roles run parallel to the hand: `roles[i]` belongs to `hand[i]`, so the two must have
    // the same length and order.
    const auto& hand = game.hand();
    const auto roles = game.tileRoles();
    std::vector<SoloHandModel::Row> rows;
    rows.reserve(hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const SoloHandTile& handTile = hand[i];
        // An id's text is made once, when its tile enters the hand.
        const auto same = std::find_if(known.begin(), known.end(),
                                       [&](const auto& row) { return row.id == handTile.id; });
        rows.push_back({handTile.id, same != known.end() ? same->idText : solo::idText(handTile.id),
                        handTile.tile, roles[i], game.lastDrawnID() == handTile.id,
                        game.recommendedDiscardID() == handTile.id});
    }
    return rows;
}

}  // namespace

// The index is not checked here; the caller must keep `at` below `rowTotal()`.
QVariant SoloHandModel::rowData(std::size_t at, int role) const {
    const Row& row = m_rows[at];
    switch (role) {
        case TileIdRole:
            return row.idText;
        case CodeRole:
            return row.tile.orderIndex();
        case AssetNameRole:
            return QString::fromStdString(row.tile.assetName());
        case DisplayNameRole:
            return QString::fromStdString(row.tile.displayName());
        case RoleRole:
            return solo::qtText(rawName(row.role));
        case IsSeasonRole:
            return row.tile.isSeason();
        case IsDrawnRole:
            return row.isDrawn;
        case IsRecommendedRole:
            return row.isRecommended;
        default:
            return {};
    }
}

QHash<int, QByteArray> SoloHandModel::roleNames() const {
    return {{TileIdRole, "tileId"},       {CodeRole, "code"},
            {AssetNameRole, "assetName"}, {DisplayNameRole, "displayName"},
            {RoleRole, "role"},           {IsSeasonRole, "isSeason"},
            {IsDrawnRole, "isDrawn"},     {IsRecommendedRole, "isRecommended"}};
}

QVariantMap SoloHandModel::get(int row) const {
    return roleMap(row);
}

// Compares the exact text, so an id must be written as `solo::idText` writes it, in lower case and
// without braces.
int SoloHandModel::rowOf(const QString& tileId) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].idText == tileId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SoloHandModel::publish(const SoloGame& game) {
    // The hand keeps its tiles in their order, so rows only come and go and their marks change;
    // anything else (which the game never does) is a whole new list.
    publishRows(
        m_rows, rowsOf(game, m_rows), [](const Row& row) { return row.id; },
        {.diff = KeyedDiff::flow},
        [](const Row& was, const Row& now) {
            // A kept id is taken to mean the same tile, so only the marks are compared. A new mark
            // in `Row` needs its own test here, or views would keep showing its old value.
            QList<int> changed;
            if (was.role != now.role) {
                changed << RoleRole;
            }
            if (was.isDrawn != now.isDrawn) {
                changed << IsDrawnRole;
            }
            if (was.isRecommended != now.isRecommended) {
                changed << IsRecommendedRole;
            }
            return changed;
        });
}
