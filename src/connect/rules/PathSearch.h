#pragma once
// The connection test of Connect: a line of at most two turns through grid points that no other
// live tile on the same or a higher layer occupies.
//
// The answer is the first line found in a fixed order (a straight line; then lines whose first leg
// is horizontal, by ascending first corner; then vertical ones), never the shortest, so the line
// drawn, the hint and the bot's choices are the same on every machine.
//
// The search is exhaustive over every corner of the scan range, and the move test, the hint and
// the bot run it for many pairs, so it works on a blocked-cell grid: per layer threshold, prefix
// sums of how many live tiles cover each grid point along rows and columns. A point test or a
// whole segment test is then a handful of array reads instead of a walk through hash buckets.
// PathSearchReference.h keeps the plain form the grid must agree with; a differential test holds
// them to the same answers and the same paths.

#include <cstdint>
#include <optional>
#include <vector>

#include "connect/rules/BoardLayouts.h"
#include "connect/rules/ConnectTypes.h"

namespace connect {

// The arguments of one search in its general form.
struct PathQuery {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    int layer = 0;
    int turnsUsed = 0;
    int maxTurns = 2;
    TileId firstID;
    TileId secondID;
    std::optional<bool> nextHorizontal;  // restricts the direction of the next leg
};

// The standard form every caller uses for tiles A and B: centre to centre, on the higher of the
// two layers, no turns used, at most two, the two tiles never blocking their own line.
PathQuery standardQuery(const DivozizTile& a, const DivozizTile& b);

class OccupancyGrid {
public:
    // Takes in the live tiles of the list; the grid stays valid until positions, the removed flags
    // or the order of the tiles change (faces and covered flags play no part).
    void rebuild(const std::vector<DivozizTile>& tiles, const BoardGeometry& geometry);

    std::optional<Path> findConnectionPath(const std::vector<DivozizTile>& tiles,
                                           const PathQuery& query) const;

private:
    friend class GridSearch;

    // Whether the live tile is in the grid's counts: a tile far outside the scan range is not.
    bool counts(const DivozizTile& tile) const;
    int levelFor(int layer) const;
    // Index of the first tile with this id, or -1.
    int indexOf(const TileId& id) const;
    // Sum of covering counts on one level over x in [a, b] of row y (clipped to the grid).
    int rowSum(int level, int y, int a, int b) const;
    int columnSum(int level, int x, int a, int b) const;

    int m_originX = 0;
    int m_originY = 0;
    int m_width = 0;
    int m_height = 0;
    int m_scanLimitX = 0;
    int m_scanLimitY = 0;
    std::vector<int> m_levelZ;                 // distinct layers of live tiles, ascending
    std::vector<std::int32_t> m_rowPrefix;     // per level, per row: width + 1 running sums
    std::vector<std::int32_t> m_columnPrefix;  // per level, per column: height + 1 running sums
    std::vector<std::int32_t> m_counts;        // scratch for rebuilding
    // Open-addressing table of (id, index + 1); index + 1 == 0 marks an empty slot.
    std::vector<std::pair<TileId, int>> m_idSlots;
    bool m_duplicateIds = false;
};

}  // namespace connect
