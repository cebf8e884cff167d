#pragma once
// The model's tiles and sparks as list models for the board view. A change updates only the rows
// that changed: a slide changes the rows of the moving tiles, a settled move removes the dying
// rows and appends the merged and spawned tiles, a spark comes and goes as one row; a board
// rebuilt with all-new tiles resets the list. So a view item stays with its tile (or spark) for
// as long as the tile lives.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <algorithm>
#include <set>
#include <vector>

#include "bump/MergeTypes.h"

// The row bookkeeping shared by both lists.
class MergeRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Brings `rows` to `next`: rows whose key is gone are removed, the others changed in place
    // and new ones appended; a list whose surviving rows are not in the same order, or that
    // shares no row with the new one, is reset. True when anything changed.
    template <class Item, class KeyOf>
    bool publishRows(std::vector<Item>& rows, const std::vector<Item>& next, KeyOf keyOf);
    virtual void countChangedHook() = 0;
};

class MergeTileListModel : public MergeRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game model owns its tile list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        TileIdRole = Qt::UserRole + 1,
        LevelRole,
        CellIndexRole,  // not "index", which a delegate already has
        DyingRole,
        MergedRole,
        FreshRole,
    };
    Q_ENUM(Role)

    using MergeRowsModel::MergeRowsModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool publish(const std::vector<MergeBoardTile>& tiles);
    const std::vector<MergeBoardTile>& tiles() const { return m_tiles; }

Q_SIGNALS:
    void countChanged();

private:
    void countChangedHook() override { Q_EMIT countChanged(); }
    std::vector<MergeBoardTile> m_tiles;
};

class MergeSparkListModel : public MergeRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game model owns its sparks")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        SparkIdRole = Qt::UserRole + 1,
        CellIndexRole,
        IntensityRole,
        LevelRole,
    };
    Q_ENUM(Role)

    using MergeRowsModel::MergeRowsModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool publish(const std::vector<MergeSpark>& sparks);
    const std::vector<MergeSpark>& sparks() const { return m_sparks; }

Q_SIGNALS:
    void countChanged();

private:
    void countChangedHook() override { Q_EMIT countChanged(); }
    std::vector<MergeSpark> m_sparks;
};

template <class Item, class KeyOf>
bool MergeRowsModel::publishRows(std::vector<Item>& rows, const std::vector<Item>& next,
                                 KeyOf keyOf) {
    using Key = decltype(keyOf(next.front()));
    std::set<Key> nextKeys;
    for (const Item& item : next) {
        nextKeys.insert(keyOf(item));
    }
    const bool sharesRows = std::any_of(rows.begin(), rows.end(), [&](const Item& item) {
        return nextKeys.count(keyOf(item)) > 0;
    });
    const std::size_t oldCount = rows.size();
    const auto reset = [&] {
        beginResetModel();
        rows = next;
        endResetModel();
        if (rows.size() != oldCount) {
            countChangedHook();
        }
        return true;
    };
    if (!rows.empty() && !next.empty() && !sharesRows) {
        return reset();
    }
    bool changed = false;
    // Gone rows, in runs from the back so that the row numbers ahead stay valid.
    for (int last = static_cast<int>(rows.size()) - 1; last >= 0;) {
        if (nextKeys.count(keyOf(rows[static_cast<std::size_t>(last)])) > 0) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && nextKeys.count(keyOf(rows[static_cast<std::size_t>(first - 1)])) == 0) {
            --first;
        }
        beginRemoveRows(QModelIndex(), first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        changed = true;
        last = first - 1;
    }
    const bool samePrefix =
        rows.size() <= next.size() &&
        std::equal(rows.begin(), rows.end(), next.begin(),
                   [&](const Item& a, const Item& b) { return keyOf(a) == keyOf(b); });
    if (!samePrefix) {
        return reset();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i] == next[i])) {
            rows[i] = next[i];
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
            changed = true;
        }
    }
    if (next.size() > rows.size()) {
        beginInsertRows(QModelIndex(), static_cast<int>(rows.size()),
                        static_cast<int>(next.size()) - 1);
        rows.insert(rows.end(), next.begin() + static_cast<std::ptrdiff_t>(rows.size()),
                    next.end());
        endInsertRows();
        changed = true;
    }
    if (rows.size() != oldCount) {
        countChangedHook();
    }
    return changed;
}
