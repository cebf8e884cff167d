#pragma once
// A list model whose rows are keyed: each row stands for one thing (a tile, a spark) with a key
// of its own, and a new list is brought onto the rows on show by key, so that a delegate lives
// exactly as long as its thing is listed. The derived model owns the rows (a std::vector of its
// row type), names the roles and answers one row's role; this class does the index checks, the
// count and the diffing.
//
// Two ways to bring a new list in:
// - `KeyedDiff::inPlace`: rows with the same keys in the same order change in place; any other
//   list replaces them all (a new deal).
// - `KeyedDiff::flow`: rows whose key is gone leave and new keys come in where they stand, each
//   run of neighbours as one removal or insertion; the rows that stay change in place. Survivors
//   in another order replace the whole list. With `replaceWhenDisjoint`, so does a list that
//   shares no row with a non-empty list on show.
// A list that names one key twice is refused: nothing changes.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <algorithm>
#include <cstddef>
#include <set>
#include <type_traits>
#include <vector>

enum class KeyedDiff { inPlace, flow };

struct KeyedDiffOptions {
    KeyedDiff diff = KeyedDiff::inPlace;
    bool replaceWhenDisjoint = false;
};

// Every role of a changed row: the default answer to "which roles changed".
struct AllRolesChanged {
    template <class Row>
    QList<int> operator()(const Row&, const Row&) const {
        return {};
    }
};

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const final;
    QVariant data(const QModelIndex& index, int role) const final;

Q_SIGNALS:
    void countChanged();

protected:
    virtual std::size_t rowTotal() const = 0;
    // One role of a row in range.
    virtual QVariant rowData(std::size_t row, int role) const = 0;
    // Called while the whole list is replaced, after the new rows are in and before any view
    // reads them: the place to rebuild what a model keeps beside its rows.
    virtual void rowsReplaced() {}

    // Every role of a row by its name; empty for a row out of range.
    QVariantMap roleMap(int row) const;

    // Brings `rows` to `next` (see above); `changedRoles(was, now)` names the roles a changed row
    // announces (empty: all). True when anything changed.
    template <class Row, class KeyOf, class ChangedRoles = AllRolesChanged>
    bool publishRows(std::vector<Row>& rows, const std::vector<Row>& next, KeyOf keyOf,
                     KeyedDiffOptions options = {}, ChangedRoles changedRoles = {});

private:
    template <class Row>
    bool replaceRows(std::vector<Row>& rows, const std::vector<Row>& next);
    template <class Row, class ChangedRoles>
    bool updateRow(std::vector<Row>& rows, std::size_t at, const Row& now,
                   ChangedRoles& changedRoles);
};

template <class Row>
bool KeyedListModel::replaceRows(std::vector<Row>& rows, const std::vector<Row>& next) {
    const std::size_t before = rows.size();
    beginResetModel();
    rows = next;
    rowsReplaced();
    endResetModel();
    if (rows.size() != before) {
        Q_EMIT countChanged();
    }
    return true;
}

template <class Row, class ChangedRoles>
bool KeyedListModel::updateRow(std::vector<Row>& rows, std::size_t at, const Row& now,
                               ChangedRoles& changedRoles) {
    Row& was = rows[at];
    if (was == now) {
        return false;
    }
    const QList<int> roles = changedRoles(was, now);
    was = now;
    const QModelIndex place = index(static_cast<int>(at));
    Q_EMIT dataChanged(place, place, roles);
    return true;
}

template <class Row, class KeyOf, class ChangedRoles>
bool KeyedListModel::publishRows(std::vector<Row>& rows, const std::vector<Row>& next, KeyOf keyOf,
                                 KeyedDiffOptions options, ChangedRoles changedRoles) {
    using Key = std::decay_t<decltype(keyOf(next.front()))>;
    std::set<Key> nextKeys;
    for (const Row& row : next) {
        if (!nextKeys.insert(keyOf(row)).second) {
            return false;
        }
    }
    const auto sameKey = [&](const Row& a, const Row& b) { return keyOf(a) == keyOf(b); };
    if (options.diff == KeyedDiff::inPlace) {
        if (!std::equal(rows.begin(), rows.end(), next.begin(), next.end(), sameKey)) {
            return replaceRows(rows, next);
        }
        bool changed = false;
        for (std::size_t i = 0; i < next.size(); ++i) {
            changed = updateRow(rows, i, next[i], changedRoles) || changed;
        }
        return changed;
    }

    std::set<Key> keptKeys;
    for (const Row& row : rows) {
        if (nextKeys.contains(keyOf(row))) {
            keptKeys.insert(keyOf(row));
        }
    }
    if (options.replaceWhenDisjoint && keptKeys.empty() && !rows.empty() && !next.empty()) {
        return replaceRows(rows, next);
    }
    const auto kept = [&](const Row& row) { return keptKeys.contains(keyOf(row)); };
    std::vector<Key> oldOrder;
    std::vector<Key> newOrder;
    for (const Row& row : rows) {
        if (kept(row)) {
            oldOrder.push_back(keyOf(row));
        }
    }
    for (const Row& row : next) {
        if (kept(row)) {
            newOrder.push_back(keyOf(row));
        }
    }
    if (oldOrder != newOrder) {
        return replaceRows(rows, next);
    }

    const std::size_t before = rows.size();
    bool changed = false;
    // Gone rows, in runs from the back so that the row numbers ahead stay valid.
    for (int last = static_cast<int>(rows.size()) - 1; last >= 0;) {
        if (kept(rows[static_cast<std::size_t>(last)])) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !kept(rows[static_cast<std::size_t>(first - 1)])) {
            --first;
        }
        beginRemoveRows(QModelIndex(), first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        changed = true;
        last = first - 1;
    }
    // The survivors now stand in the new order: new rows go in between them, in runs.
    for (std::size_t i = 0; i < next.size();) {
        if (i < rows.size() && sameKey(rows[i], next[i])) {
            changed = updateRow(rows, i, next[i], changedRoles) || changed;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < next.size() && !kept(next[end])) {
            ++end;
        }
        beginInsertRows(QModelIndex(), static_cast<int>(i), static_cast<int>(end) - 1);
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i),
                    next.begin() + static_cast<std::ptrdiff_t>(i),
                    next.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        changed = true;
        i = end;
    }
    if (rows.size() != before) {
        Q_EMIT countChanged();
    }
    return changed;
}
