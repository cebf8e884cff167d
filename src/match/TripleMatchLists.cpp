/*
 * Turns pile and tray rows into the values and role names that the views bind to. Each list
 * answers its own roles first and hands the rest to a shared template, which covers the tile's
 * identity, face and place. Publishing passes the new rows to the keyed base model with the tile
 * id as key, so that a view can stay with its tile.
 */
#include "match/TripleMatchLists.h"

#include "foundation/QtText.h"

namespace {

template <class Row>
std::int64_t idOf(const Row& row) {
    return row.id;
}

// Both lists draw Classic tile views: the roles of a tile's face and place are shared, with the
// same numbers in both lists.
template <class List, class Row>
QVariant tileData(const Row& row, int role) {
    // The labels come from List's own enumeration, so both lists must declare these six roles.
    switch (role) {
        case List::TileIdRole:
            return QVariant::fromValue(row.id);
        case List::AssetNameRole:
            return qtText(row.kind.assetName());
        case List::DisplayNameRole:
            return qtText(row.kind.displayName());
        case List::XRole:
            return row.x;
        case List::YRole:
            return row.y;
        case List::ZRole:
            return QVariant::fromValue(row.z);
        default:
            // A role neither list knows gives an invalid QVariant.
            return {};
    }
}

template <class List>
QHash<int, QByteArray> tileRoleNames() {
    // These names are what delegates bind to; the prefix in tileX, tileY and tileZ keeps them
    // apart from an item's own x, y and z.
    return {{List::TileIdRole, "tileId"},
            {List::AssetNameRole, "assetName"},
            {List::DisplayNameRole, "displayName"},
            {List::XRole, "tileX"},
            {List::YRole, "tileY"},
            {List::ZRole, "tileZ"}};
}

}  // namespace

QVariant TripleMatchPileList::rowData(std::size_t at, int role) const {
    // The index is not checked here, so it must be below rowTotal().
    const TripleMatchPileRow& row = m_rows[at];
    switch (role) {
        case OnPileRole:
            return row.onPile;
        case FreeRole:
            return row.free;
        case HintedRole:
            return row.hinted;
        default:
            return tileData<TripleMatchPileList>(row, role);
    }
}

QHash<int, QByteArray> TripleMatchPileList::roleNames() const {
    QHash<int, QByteArray> names = tileRoleNames<TripleMatchPileList>();
    names.insert(OnPileRole, "onPile");
    names.insert(FreeRole, "free");
    names.insert(HintedRole, "hinted");
    return names;
}

void TripleMatchPileList::publish(std::vector<TripleMatchPileRow> rows) {
    publishRows(m_rows, rows, idOf<TripleMatchPileRow>);
}

QVariant TripleMatchTrayList::rowData(std::size_t at, int role) const {
    const TripleMatchTrayRow& row = m_rows[at];
    switch (role) {
        case FliesRole:
            return row.flies;
        case ClearingRole:
            return row.clearing;
        default:
            return tileData<TripleMatchTrayList>(row, role);
    }
}

QHash<int, QByteArray> TripleMatchTrayList::roleNames() const {
    QHash<int, QByteArray> names = tileRoleNames<TripleMatchTrayList>();
    names.insert(FliesRole, "flies");
    names.insert(ClearingRole, "clearing");
    return names;
}

void TripleMatchTrayList::publish(const std::vector<TripleMatchTrayRow>& rows) {
    // The tray asks for the flow diff because its rows come and go, while the pile keeps the same
    // ids for a whole game.
    publishRows(m_rows, rows, idOf<TripleMatchTrayRow>, {.diff = KeyedDiff::flow});
}
