#include "connect/rules/PathSearch.h"

#include <algorithm>
#include <array>
#include <span>

namespace connect {

namespace {
// How far beyond the scan range a tile may stand and still be counted.
constexpr int kOutsideMargin = 8;
}  // namespace

PathQuery standardQuery(const DivozizTile& a, const DivozizTile& b) {
    return PathQuery{a.x + 1, a.y + 1, b.x + 1, b.y + 1, std::max(a.z, b.z),
                     0,       2,       a.id,    b.id,    std::nullopt};
}

void OccupancyGrid::rebuild(const std::vector<DivozizTile>& tiles, const BoardGeometry& geometry) {
    // Step 1. The extent: the scan range and every point a live tile covers. A tile further out
    // than the margin stands where no line between the board's places passes (only a faulty
    // layout puts one there): it is left out rather than let it size the grid.
    m_scanLimitX = geometry.scanLimitX();
    m_scanLimitY = geometry.scanLimitY();
    int minX = BoardGeometry::kScanLowest;
    int minY = BoardGeometry::kScanLowest;
    int maxX = m_scanLimitX;
    int maxY = m_scanLimitY;
    m_levelZ.clear();
    for (const auto& tile : tiles) {
        if (!counts(tile)) {
            continue;
        }
        minX = std::min(minX, tile.x);
        minY = std::min(minY, tile.y);
        maxX = std::max(maxX, tile.x + 1);
        maxY = std::max(maxY, tile.y + 1);
        m_levelZ.push_back(tile.z);
    }
    std::sort(m_levelZ.begin(), m_levelZ.end());
    m_levelZ.erase(std::unique(m_levelZ.begin(), m_levelZ.end()), m_levelZ.end());
    m_originX = minX;
    m_originY = minY;
    m_width = maxX - minX + 1;
    m_height = maxY - minY + 1;

    // Step 2. The identities, for finding the two tiles that never block their own line.
    std::size_t slots = 16;
    while (slots < 2 * tiles.size()) {
        slots *= 2;
    }
    m_idSlots.assign(slots, {TileId{}, 0});
    m_duplicateIds = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        std::size_t at = TileIdHash{}(tiles[i].id) & (slots - 1);
        while (m_idSlots[at].second != 0 && !(m_idSlots[at].first == tiles[i].id)) {
            at = (at + 1) & (slots - 1);
        }
        if (m_idSlots[at].second != 0) {
            m_duplicateIds = true;
        } else {
            m_idSlots[at] = {tiles[i].id, static_cast<int>(i) + 1};
        }
    }

    // Step 3. Covering counts from the top level down, each level adding the tiles of its layer,
    // then the running sums of each level along rows and columns.
    const auto levels = m_levelZ.size();
    const auto rowStride = static_cast<std::size_t>(m_width + 1);
    const auto columnStride = static_cast<std::size_t>(m_height + 1);
    const auto levelRows = rowStride * static_cast<std::size_t>(m_height);
    const auto levelColumns = columnStride * static_cast<std::size_t>(m_width);
    m_rowPrefix.assign(levels * levelRows, 0);
    m_columnPrefix.assign(levels * levelColumns, 0);
    m_counts.assign(static_cast<std::size_t>(m_width * m_height), 0);
    for (std::size_t level = levels; level-- > 0;) {
        const int z = m_levelZ[level];
        for (const auto& tile : tiles) {
            if (!counts(tile) || tile.z != z) {
                continue;
            }
            const int px = tile.x - m_originX;
            const int py = tile.y - m_originY;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    ++m_counts[static_cast<std::size_t>((py + dy) * m_width + px + dx)];
                }
            }
        }
        std::int32_t* rows = m_rowPrefix.data() + level * levelRows;
        std::int32_t* columns = m_columnPrefix.data() + level * levelColumns;
        for (int y = 0; y < m_height; ++y) {
            std::int32_t* row = rows + static_cast<std::size_t>(y) * rowStride;
            for (int x = 0; x < m_width; ++x) {
                row[x + 1] = row[x] + m_counts[static_cast<std::size_t>(y * m_width + x)];
            }
        }
        for (int x = 0; x < m_width; ++x) {
            std::int32_t* column = columns + static_cast<std::size_t>(x) * columnStride;
            for (int y = 0; y < m_height; ++y) {
                column[y + 1] = column[y] + m_counts[static_cast<std::size_t>(y * m_width + x)];
            }
        }
    }
}

bool OccupancyGrid::counts(const DivozizTile& tile) const {
    constexpr int lowest = BoardGeometry::kScanLowest - kOutsideMargin;
    return !tile.isEmpty && tile.x >= lowest && tile.x <= m_scanLimitX + kOutsideMargin &&
           tile.y >= lowest && tile.y <= m_scanLimitY + kOutsideMargin;
}

int OccupancyGrid::levelFor(int layer) const {
    // The tiles on this layer or above are those from the first level at or above it.
    const auto it = std::lower_bound(m_levelZ.begin(), m_levelZ.end(), layer);
    return it == m_levelZ.end() ? -1 : static_cast<int>(it - m_levelZ.begin());
}

int OccupancyGrid::indexOf(const TileId& id) const {
    const std::size_t mask = m_idSlots.size() - 1;
    const std::size_t start = TileIdHash{}(id)&mask;
    for (std::size_t at = start; m_idSlots[at].second != 0; at = (at + 1) & mask) {
        if (m_idSlots[at].first == id) {
            return m_idSlots[at].second - 1;
        }
    }
    return -1;
}

namespace {
// Sum over positions [a, b] of one line of a level's running sums, clipped to the grid; line,
// a and b are relative to the grid's origin.
int lineSum(const std::vector<std::int32_t>& prefix, int level, int line, int lines, int a, int b,
            int length) {
    if (line < 0 || line >= lines) {
        return 0;
    }
    a = std::max(a, 0);
    b = std::min(b, length - 1);
    if (a > b) {
        return 0;
    }
    const auto stride = static_cast<std::size_t>(length + 1);
    const std::int32_t* sums = prefix.data() + static_cast<std::size_t>(level) * stride * lines +
                               static_cast<std::size_t>(line) * stride;
    return sums[b + 1] - sums[a];
}
}  // namespace

int OccupancyGrid::rowSum(int level, int y, int a, int b) const {
    return lineSum(m_rowPrefix, level, y - m_originY, m_height, a - m_originX, b - m_originX,
                   m_width);
}

int OccupancyGrid::columnSum(int level, int x, int a, int b) const {
    return lineSum(m_columnPrefix, level, x - m_originX, m_width, a - m_originY, b - m_originY,
                   m_height);
}

// One search: the level of its layer and the tiles that never block it.
class GridSearch {
public:
    GridSearch(const OccupancyGrid& grid, const std::vector<DivozizTile>& tiles,
               const PathQuery& query)
        : m_grid(grid), m_level(grid.levelFor(query.layer)) {
        if (m_level < 0) {
            return;
        }
        // The joined tiles count only where they were counted: live and on the layer or above.
        auto exclude = [&](const DivozizTile& tile) {
            if (grid.counts(tile) && tile.z >= query.layer) {
                if (m_excludedCount < m_inline.size()) {
                    m_inline[m_excludedCount++] = {tile.x, tile.y};
                } else {
                    m_overflow.push_back({tile.x, tile.y});
                }
            }
        };
        if (grid.m_duplicateIds) {
            for (const auto& tile : tiles) {
                if (tile.id == query.firstID || tile.id == query.secondID) {
                    exclude(tile);
                }
            }
        } else {
            auto excludeId = [&](const TileId& id) {
                if (const int index = grid.indexOf(id); index >= 0) {
                    exclude(tiles[static_cast<std::size_t>(index)]);
                }
            };
            excludeId(query.firstID);
            if (query.secondID != query.firstID) {
                excludeId(query.secondID);
            }
        }
    }

    std::optional<Path> search(GridPoint from, GridPoint to, int turnsUsed, int maxTurns,
                               std::optional<bool> nextHorizontal) const {
        // Step 1. A straight line.
        if (straight(from, to)) {
            return Path{from, to};
        }
        // Step 2. No turn left.
        if (turnsUsed >= maxTurns) {
            return std::nullopt;
        }
        // With one turn left the sub-search can only go straight on, which from a horizontal leg
        // needs the corner in the target's column (unless both lie in one row), and from a
        // vertical leg the corner in the target's row: the other corners cannot answer.
        const bool lastTurn = maxTurns - turnsUsed == 1;
        // Step 3 and 4. Horizontal first leg, ascending corners.
        if (!nextHorizontal.has_value() || *nextHorizontal) {
            auto tryCorner = [&](int cx) -> std::optional<Path> {
                const GridPoint corner{cx, from.y};
                if (cx == from.x || !pointFree(corner) || !rowClear(from.y, from.x, cx)) {
                    return std::nullopt;
                }
                return extend(from, search(corner, to, turnsUsed + 1, maxTurns, false));
            };
            if (lastTurn && from.y != to.y) {
                if (to.x >= BoardGeometry::kScanLowest && to.x <= m_grid.m_scanLimitX) {
                    if (auto path = tryCorner(to.x)) {
                        return path;
                    }
                }
            } else {
                for (int cx = BoardGeometry::kScanLowest; cx <= m_grid.m_scanLimitX; ++cx) {
                    if (auto path = tryCorner(cx)) {
                        return path;
                    }
                }
            }
        }
        // Step 5.
        if (nextHorizontal == true) {
            return std::nullopt;
        }
        // Step 6. Vertical first leg.
        auto tryCorner = [&](int cy) -> std::optional<Path> {
            const GridPoint corner{from.x, cy};
            if (cy == from.y || !pointFree(corner) || !columnClear(from.x, from.y, cy)) {
                return std::nullopt;
            }
            return extend(from, search(corner, to, turnsUsed + 1, maxTurns, true));
        };
        if (lastTurn && from.x != to.x) {
            if (to.y >= BoardGeometry::kScanLowest && to.y <= m_grid.m_scanLimitY) {
                return tryCorner(to.y);
            }
            return std::nullopt;
        }
        for (int cy = BoardGeometry::kScanLowest; cy <= m_grid.m_scanLimitY; ++cy) {
            if (auto path = tryCorner(cy)) {
                return path;
            }
        }
        return std::nullopt;
    }

private:
    static std::optional<Path> extend(GridPoint from, std::optional<Path> rest) {
        if (rest) {
            rest->insert(rest->begin(), from);
        }
        return rest;
    }

    std::span<const GridPoint> inlineExcluded() const { return {m_inline.data(), m_excludedCount}; }

    template <class Overlap>
    int excludedCover(Overlap overlap) const {
        int covered = 0;
        for (const auto& tile : inlineExcluded()) {
            covered += overlap(tile);
        }
        for (const auto& tile : m_overflow) {
            covered += overlap(tile);
        }
        return covered;
    }

    static int overlapLength(int a, int b, int start) {
        return std::max(0, std::min(b, start + 1) - std::max(a, start) + 1);
    }

    // Every point of one row (or column) from a to b is free. The counts never undercount the
    // excluded tiles, so the segment is free exactly when counts and exclusions are equal.
    bool lineFree(bool alongRow, int line, int a, int b) const {
        if (a > b || m_level < 0) {
            return true;
        }
        const int excluded = excludedCover([&](const GridPoint& tile) {
            const int across = line - (alongRow ? tile.y : tile.x);
            return across == 0 || across == 1 ? overlapLength(a, b, alongRow ? tile.x : tile.y) : 0;
        });
        const int counted =
            alongRow ? m_grid.rowSum(m_level, line, a, b) : m_grid.columnSum(m_level, line, a, b);
        return counted == excluded;
    }
    bool rowFree(int y, int a, int b) const { return lineFree(true, y, a, b); }
    bool columnFree(int x, int a, int b) const { return lineFree(false, x, a, b); }

    bool pointFree(GridPoint p) const { return rowFree(p.y, p.x, p.x); }

    // The points strictly between the ends; the ends themselves are not tested.
    bool rowClear(int y, int x1, int x2) const {
        return rowFree(y, std::min(x1, x2) + 1, std::max(x1, x2) - 1);
    }
    bool columnClear(int x, int y1, int y2) const {
        return columnFree(x, std::min(y1, y2) + 1, std::max(y1, y2) - 1);
    }

    bool straight(GridPoint from, GridPoint to) const {
        if (from.x == to.x) {
            return columnClear(from.x, from.y, to.y);
        }
        if (from.y == to.y) {
            return rowClear(from.y, from.x, to.x);
        }
        return false;
    }

    const OccupancyGrid& m_grid;
    int m_level;
    std::array<GridPoint, 2> m_inline{};
    std::size_t m_excludedCount = 0;
    std::vector<GridPoint> m_overflow;
};

std::optional<Path> OccupancyGrid::findConnectionPath(const std::vector<DivozizTile>& tiles,
                                                      const PathQuery& query) const {
    const GridSearch search(*this, tiles, query);
    return search.search({query.fromX, query.fromY}, {query.toX, query.toY}, query.turnsUsed,
                         query.maxTurns, query.nextHorizontal);
}

}  // namespace connect
