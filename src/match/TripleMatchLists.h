#pragma once
// The Match screen's tiles as list models. The pile lists every position of the deal for the
// whole game, in drawing order (layer, then row, then column), and a taken tile stays as a row
// that is off the pile, so that its view can shrink away and grow back on undo. The tray lists
// what the tray shows, left to right: a change inserts and removes single rows, so that a tile
// view stays with its tile while it flies in, slides along and vanishes.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <cstdint>
#include <vector>

#include "classic-solo/rules/SoloTile.h"
#include "foundation/KeyedListModel.h"

struct TripleMatchPileRow {
    std::int64_t id = 0;
    SoloTile kind;
    double x = 0;
    double y = 0;
    std::int64_t z = 0;
    bool onPile = true;
    bool free = false;
    bool hinted = false;

    friend bool operator==(const TripleMatchPileRow&, const TripleMatchPileRow&) = default;
};

struct TripleMatchTrayRow {
    std::int64_t id = 0;
    SoloTile kind;
    // The tile's place on the pile, where it flies in from.
    double x = 0;
    double y = 0;
    std::int64_t z = 0;
    // Just taken from the pile: its view flies in instead of growing in place.
    bool flies = false;
    // Part of a triple that has left the tray; the view shrinks it away.
    bool clearing = false;

    friend bool operator==(const TripleMatchTrayRow&, const TripleMatchTrayRow&) = default;
};

class TripleMatchPileList : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each Match model owns its pile")
public:
    enum Role {
        TileIdRole = Qt::UserRole + 1,
        AssetNameRole,
        DisplayNameRole,
        XRole,
        YRole,
        ZRole,
        OnPileRole,
        FreeRole,
        HintedRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    // Rows with the same ids in the same order change in place; any other list replaces them all.
    void publish(std::vector<TripleMatchPileRow> rows);
    const std::vector<TripleMatchPileRow>& rows() const { return m_rows; }

private:
    std::size_t rowTotal() const override { return m_rows.size(); }
    QVariant rowData(std::size_t row, int role) const override;
    std::vector<TripleMatchPileRow> m_rows;
};

class TripleMatchTrayList : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each Match model owns its tray")
public:
    enum Role {
        TileIdRole = Qt::UserRole + 1,
        AssetNameRole,
        DisplayNameRole,
        XRole,
        YRole,
        ZRole,
        FliesRole,
        ClearingRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    // Rows whose tile is gone are removed and new tiles inserted where they stand; the rows that
    // stay change in place. Survivors in another order replace the whole list.
    void publish(const std::vector<TripleMatchTrayRow>& rows);
    const std::vector<TripleMatchTrayRow>& rows() const { return m_rows; }

private:
    std::size_t rowTotal() const override { return m_rows.size(); }
    QVariant rowData(std::size_t row, int role) const override;
    std::vector<TripleMatchTrayRow> m_rows;
};
