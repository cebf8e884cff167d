/*
 * Turns the vectors of tiles and sparks into rows that a QML view can bind to. Publishing passes
 * the stored vector, the new one and a key for each row to the keyed diff, which matches old rows
 * with new ones by that key. The view then reads single values by role from the stored vector,
 * under the names given for the roles.
 */
#include "bump/MergeListModels.h"

#include "bump/rules/MergeGame.h"

namespace {

// A board rebuilt with all-new tiles, or a new set of sparks, starts the list over.
constexpr KeyedDiffOptions bumpRows{.diff = KeyedDiff::flow, .replaceWhenDisjoint = true};

}  // namespace

// The row indexes the vector without a check, so it must be below rowTotal(). An unknown role
// gives an invalid QVariant.
QVariant MergeTileListModel::rowData(std::size_t row, int role) const {
    const MergeBoardTile& tile = m_tiles[row];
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

// Rows are matched by tile id alone, so a tile that slides to another cell keeps its row and only
// its values change.
bool MergeTileListModel::publish(const std::vector<MergeBoardTile>& tiles) {
    return publishRows(
        m_tiles, tiles, [](const MergeBoardTile& tile) { return tile.id; }, bumpRows);
}

QVariant MergeSparkListModel::rowData(std::size_t row, int role) const {
    const MergeSpark& spark = m_sparks[row];
    switch (role) {
        case SparkIdRole:
            // QML gets the id as plain text, while publish compares the QUuid itself.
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
    return publishRows(
        m_sparks, sparks, [](const MergeSpark& spark) { return spark.id; }, bumpRows);
}
