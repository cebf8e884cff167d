#pragma once
// The connection search in its plain form: position buckets of the live tiles, a point test of
// four bucket look-ups, segment tests point by point, and the depth-first corner scan. Too slow
// for the move test and the bot, it is the definition the blocked-cell grid of PathSearch.h is
// held to by a differential test.

#include <optional>
#include <unordered_map>
#include <vector>

#include "connect/rules/BoardLayouts.h"
#include "connect/rules/ConnectTypes.h"
#include "connect/rules/PathSearch.h"

namespace connect {

class ReferencePathSearch {
public:
    ReferencePathSearch(const std::vector<DivozizTile>& tiles, const BoardGeometry& geometry);

    std::optional<Path> findConnectionPath(const PathQuery& query) const;

    // Position key of the buckets; distinct for every y from -64 to 4031.
    static int positionKey(int x, int y) { return (x + 64) * 4096 + (y + 64); }

private:
    bool pointBlocked(int px, int py, const PathQuery& query) const;
    bool segmentClear(GridPoint a, GridPoint b, const PathQuery& query) const;
    std::optional<Path> search(GridPoint from, GridPoint to, int turnsUsed,
                               std::optional<bool> nextHorizontal, const PathQuery& query) const;

    BoardGeometry m_geometry;
    std::vector<int> m_z;
    std::vector<TileId> m_id;
    std::unordered_map<int, std::vector<int>> m_buckets;
};

}  // namespace connect
