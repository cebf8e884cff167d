#pragma once
// The model's tiles and sparks as list models for the board view. A change updates only the rows
// that changed: a slide changes the rows of the moving tiles, a settled move removes the dying
// rows and appends the merged and spawned tiles, a spark comes and goes as one row; a board
// rebuilt with all-new tiles resets the list. So a view item stays with its tile (or spark) for
// as long as the tile lives.

#include <QtQml/qqmlregistration.h>
#include <vector>

#include "bump/MergeTypes.h"
#include "foundation/KeyedListModel.h"

class MergeTileListModel : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game model owns its tile list")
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

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    bool publish(const std::vector<MergeBoardTile>& tiles);
    const std::vector<MergeBoardTile>& tiles() const { return m_tiles; }

private:
    std::size_t rowTotal() const override { return m_tiles.size(); }
    QVariant rowData(std::size_t row, int role) const override;
    std::vector<MergeBoardTile> m_tiles;
};

class MergeSparkListModel : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game model owns its sparks")
public:
    enum Role {
        SparkIdRole = Qt::UserRole + 1,
        CellIndexRole,
        IntensityRole,
        LevelRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    bool publish(const std::vector<MergeSpark>& sparks);
    const std::vector<MergeSpark>& sparks() const { return m_sparks; }

private:
    std::size_t rowTotal() const override { return m_sparks.size(); }
    QVariant rowData(std::size_t row, int role) const override;
    std::vector<MergeSpark> m_sparks;
};
