#include "match/TripleMatchLists.h"

#include <algorithm>

#include "foundation/QtText.h"

namespace {

template <class Row>
bool sameIds(const std::vector<Row>& a, const std::vector<Row>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Row& x, const Row& y) { return x.id == y.id; });
}

// Both lists draw Classic tile views: the roles of a tile's face and place are shared, with the
// same numbers in both lists.
template <class List, class Row>
QVariant tileData(const Row& row, int role) {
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
            return {};
    }
}

template <class List>
QHash<int, QByteArray> tileRoleNames() {
    return {{List::TileIdRole, "tileId"},
            {List::AssetNameRole, "assetName"},
            {List::DisplayNameRole, "displayName"},
            {List::XRole, "tileX"},
            {List::YRole, "tileY"},
            {List::ZRole, "tileZ"}};
}

}  // namespace

int TripleMatchPileList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TripleMatchPileList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const TripleMatchPileRow& row = m_rows[static_cast<std::size_t>(index.row())];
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
    if (!sameIds(m_rows, rows)) {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges) {
            Q_EMIT countChanged();
        }
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (m_rows[i] != rows[i]) {
            m_rows[i] = rows[i];
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
        }
    }
}

int TripleMatchTrayList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TripleMatchTrayList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const TripleMatchTrayRow& row = m_rows[static_cast<std::size_t>(index.row())];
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
    const int before = rowCount();
    auto wanted = [&rows](std::int64_t id) {
        return std::any_of(rows.begin(), rows.end(),
                           [id](const TripleMatchTrayRow& row) { return row.id == id; });
    };
    // Step 1. The rows whose tile is gone leave.
    for (int i = before - 1; i >= 0; --i) {
        if (!wanted(m_rows[static_cast<std::size_t>(i)].id)) {
            beginRemoveRows({}, i, i);
            m_rows.erase(m_rows.begin() + i);
            endRemoveRows();
        }
    }
    // Step 2. The survivors must keep their order; otherwise the list starts over.
    std::vector<std::int64_t> survivors;
    for (const TripleMatchTrayRow& row : rows) {
        if (std::any_of(m_rows.begin(), m_rows.end(),
                        [&row](const TripleMatchTrayRow& kept) { return kept.id == row.id; })) {
            survivors.push_back(row.id);
        }
    }
    const bool inOrder =
        std::equal(m_rows.begin(), m_rows.end(), survivors.begin(), survivors.end(),
                   [](const TripleMatchTrayRow& kept, std::int64_t id) { return kept.id == id; });
    if (!inOrder) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        // Step 3. New tiles go in where they stand; the others change in place.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int at = static_cast<int>(i);
            if (i < m_rows.size() && m_rows[i].id == rows[i].id) {
                if (m_rows[i] != rows[i]) {
                    m_rows[i] = rows[i];
                    Q_EMIT dataChanged(index(at), index(at));
                }
                continue;
            }
            beginInsertRows({}, at, at);
            m_rows.insert(m_rows.begin() + at, rows[i]);
            endInsertRows();
        }
    }
    if (rowCount() != before) {
        Q_EMIT countChanged();
    }
}
