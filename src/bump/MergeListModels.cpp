#include "bump/MergeListModels.h"

#include "bump/rules/MergeGame.h"

namespace {

bool validRow(const QModelIndex& index, int count) {
    return index.isValid() && index.row() >= 0 && index.row() < count;
}

}  // namespace

int MergeTileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant MergeTileListModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rowCount())) {
        return {};
    }
    const MergeBoardTile& tile = m_tiles[static_cast<std::size_t>(index.row())];
    switch (role) {
        case TileIdRole:
            return tile.id;
        case LevelRole:
            return static_cast<int>(tile.level);
        case CellIndexRole:
            return tile.index;
        case DyingRole:
            return tile.dying;
        case MergedRole:
            return tile.merged;
        case FreshRole:
            return tile.fresh;
        default:
            return {};
    }
}

QHash<int, QByteArray> MergeTileListModel::roleNames() const {
    return {{TileIdRole, "tileId"}, {LevelRole, "level"},   {CellIndexRole, "cellIndex"},
            {DyingRole, "dying"},   {MergedRole, "merged"}, {FreshRole, "fresh"}};
}

bool MergeTileListModel::publish(const std::vector<MergeBoardTile>& tiles) {
    return publishRows(m_tiles, tiles, [](const MergeBoardTile& tile) { return tile.id; });
}

int MergeSparkListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_sparks.size());
}

QVariant MergeSparkListModel::data(const QModelIndex& index, int role) const {
    if (!validRow(index, rowCount())) {
        return {};
    }
    const MergeSpark& spark = m_sparks[static_cast<std::size_t>(index.row())];
    switch (role) {
        case SparkIdRole:
            return spark.id.toString(QUuid::WithoutBraces);
        case CellIndexRole:
            return spark.index;
        case IntensityRole:
            return spark.intensity;
        case LevelRole:
            return static_cast<int>(spark.level);
        default:
            return {};
    }
}

QHash<int, QByteArray> MergeSparkListModel::roleNames() const {
    return {{SparkIdRole, "sparkId"},
            {CellIndexRole, "cellIndex"},
            {IntensityRole, "intensity"},
            {LevelRole, "level"}};
}

bool MergeSparkListModel::publish(const std::vector<MergeSpark>& sparks) {
    return publishRows(m_sparks, sparks, [](const MergeSpark& spark) { return spark.id; });
}
