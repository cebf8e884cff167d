/*
 * Serves board tiles to QML as list rows and reports which roles changed. publish hands new tiles
 * to publishRows with a way to identify and compare them. m_ids caches each tile's id text and
 * must stay parallel to m_tiles, since rowData and rowOf use the same index for both. Hints and
 * bot focus live in separate id sets, so they can change without a publish.
 */
#include "connect/DivozizTileModel.h"

#include "connect/ConnectQt.h"

using connect::DivozizTile;

QVariant DivozizTileModel::rowData(std::size_t row, int role) const {
    // There is no bounds check here, so row must lie within both m_tiles and m_ids.
    const DivozizTile& tile = m_tiles[row];
    switch (role) {
        case TileIdRole:
            return m_ids[row];
        case ValRole:
            return tile.val ? QVariant(connect::qtText(*tile.val)) : QVariant();
        case TileXRole:
            return tile.x;
        case TileYRole:
            return tile.y;
        case TileZRole:
            return tile.z;
        case IsSelectedRole:
            return tile.isSelected;
        case IsEmptyRole:
            return tile.isEmpty;
        case IsCoveredRole:
            return tile.isCovered;
        case IsHintedRole:
            return m_hinted.contains(m_ids[row]);
        case IsBotFocusRole:
            return m_botFocus.contains(m_ids[row]);
        default:
            return {};
    }
}

QHash<int, QByteArray> DivozizTileModel::roleNames() const {
    return {{TileIdRole, "tileId"},     {ValRole, "val"},
            {TileXRole, "tileX"},       {TileYRole, "tileY"},
            {TileZRole, "tileZ"},       {IsSelectedRole, "isSelected"},
            {IsEmptyRole, "isEmpty"},   {IsCoveredRole, "isCovered"},
            {IsHintedRole, "isHinted"}, {IsBotFocusRole, "isBotFocus"}};
}

QVariantMap DivozizTileModel::get(int row) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    return connect::tileMap(m_tiles[static_cast<std::size_t>(row)]);
}

// Scans the cached texts in order and gives -1 for an unknown id, which updateMarks uses to skip
// it.
int DivozizTileModel::rowOf(const QString& tileId) const {
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == tileId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Has to run after m_tiles is replaced; otherwise marks and lookups would use the ids of earlier
// rows.
void DivozizTileModel::rowsReplaced() {
    m_ids.clear();
    m_ids.reserve(m_tiles.size());
    for (const auto& tile : m_tiles) {
        m_ids.push_back(connect::tileIdText(tile.id));
    }
}

bool DivozizTileModel::publish(const std::vector<DivozizTile>& tiles) {
    return publishRows(
        m_tiles, tiles, [](const DivozizTile& tile) { return tile.id; }, {},
        [](const DivozizTile& was, const DivozizTile& now) {
            QList<int> roles;
            const auto note = [&](bool differs, int role) {
                if (differs) {
                    roles << role;
                }
            };
            note(now.val != was.val, ValRole);
            note(now.x != was.x, TileXRole);
            note(now.y != was.y, TileYRole);
            note(now.z != was.z, TileZRole);
            note(now.isSelected != was.isSelected, IsSelectedRole);
            note(now.isEmpty != was.isEmpty, IsEmptyRole);
            note(now.isCovered != was.isCovered, IsCoveredRole);
            return roles;
        });
}

void DivozizTileModel::updateMarks(QSet<QString>& marks, const QSet<QString>& ids, int role) {
    if (marks == ids) {
        return;
    }
    // Only ids that gain or lose the mark are announced: going from {a, b} to {b, c} touches a and
    // c.
    const QSet<QString> touched = (marks - ids) + (ids - marks);
    // Stored before the signals go out, because a view may read the role back at once and rowData
    // looks in this set.
    marks = ids;
    for (const QString& id : touched) {
        const int row = rowOf(id);
        if (row >= 0) {
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at, {role});
        }
    }
}

void DivozizTileModel::setHinted(const QSet<QString>& ids) {
    updateMarks(m_hinted, ids, IsHintedRole);
}

void DivozizTileModel::setBotFocus(const QSet<QString>& ids) {
    updateMarks(m_botFocus, ids, IsBotFocusRole);
}
