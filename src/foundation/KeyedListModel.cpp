/*
 * Answers views from the rows a derived model holds, checking each index before rowData sees it.
 */
#include "foundation/KeyedListModel.h"

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row and has no children, so it must report 0.
    return parent.isValid() ? 0 : static_cast<int>(rowTotal());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    return rowData(static_cast<std::size_t>(index.row()), role);
}

QVariantMap KeyedListModel::roleMap(int row) const {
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
