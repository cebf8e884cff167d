#include "classic-solo/SoloHandModel.h"

#include <algorithm>
#include <set>

#include "classic-solo/SoloQt.h"

namespace {

std::vector<SoloHandModel::Row> rowsOf(const SoloGame& game,
                                       const std::vector<SoloHandModel::Row>& known) {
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

std::vector<SoloHandTile::ID> idsIn(const std::vector<SoloHandModel::Row>& rows,
                                    const std::set<SoloHandTile::ID>& keep) {
    std::vector<SoloHandTile::ID> ids;
    for (const auto& row : rows) {
        if (keep.contains(row.id)) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

}  // namespace

int SoloHandModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SoloHandModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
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
    QVariantMap map;
    if (row < 0 || row >= rowCount()) {
        return map;
    }
    const QModelIndex at = index(row);
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it) {
        map.insert(QString::fromLatin1(it.value()), data(at, it.key()));
    }
    return map;
}

int SoloHandModel::rowOf(const QString& tileId) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].idText == tileId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SoloHandModel::publish(const SoloGame& game) {
    std::vector<Row> rows = rowsOf(game, m_rows);
    std::set<SoloHandTile::ID> oldIds;
    for (const Row& row : m_rows) {
        oldIds.insert(row.id);
    }
    std::set<SoloHandTile::ID> newIds;
    for (const Row& row : rows) {
        newIds.insert(row.id);
    }
    std::set<SoloHandTile::ID> kept;
    std::set_intersection(oldIds.begin(), oldIds.end(), newIds.begin(), newIds.end(),
                          std::inserter(kept, kept.end()));
    // The hand keeps its tiles in their order, so rows only come and go; anything else (which
    // the game never does) is a whole new list.
    if (idsIn(m_rows, kept) != idsIn(rows, kept)) {
        replaceAll(std::move(rows));
        return;
    }
    const int countBefore = rowCount();
    // Step 1. Rows of tiles that left the hand, from the end.
    for (int i = rowCount() - 1; i >= 0; --i) {
        if (!newIds.contains(m_rows[static_cast<std::size_t>(i)].id)) {
            beginRemoveRows({}, i, i);
            m_rows.erase(m_rows.begin() + i);
            endRemoveRows();
        }
    }
    // Step 2. Rows of tiles that came in, at their places; marks of the others in place.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int at = static_cast<int>(i);
        if (i < m_rows.size() && m_rows[i].id == rows[i].id) {
            Row& row = m_rows[i];
            QList<int> changed;
            if (row.role != rows[i].role) {
                changed << RoleRole;
            }
            if (row.isDrawn != rows[i].isDrawn) {
                changed << IsDrawnRole;
            }
            if (row.isRecommended != rows[i].isRecommended) {
                changed << IsRecommendedRole;
            }
            if (!changed.isEmpty()) {
                row = rows[i];
                Q_EMIT dataChanged(index(at), index(at), changed);
            }
            continue;
        }
        beginInsertRows({}, at, at);
        m_rows.insert(m_rows.begin() + at, rows[i]);
        endInsertRows();
    }
    if (rowCount() != countBefore) {
        Q_EMIT countChanged();
    }
}

void SoloHandModel::replaceAll(std::vector<Row> rows) {
    const int countBefore = rowCount();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (rowCount() != countBefore) {
        Q_EMIT countChanged();
    }
}
