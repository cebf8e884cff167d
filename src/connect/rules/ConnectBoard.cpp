#include "connect/rules/ConnectBoard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace connect {

namespace {
constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();
}

ConnectBoard::ConnectBoard(BoardGeometry geometry, std::vector<DivozizTile> tiles)
    : m_geometry(geometry), m_tiles(std::move(tiles)) {}

void ConnectBoard::setGeometry(const BoardGeometry& geometry) {
    m_geometry = geometry;
    m_gridDirty = true;
}

void ConnectBoard::setTiles(std::vector<DivozizTile> tiles) {
    m_tiles = std::move(tiles);
    m_gridDirty = true;
}

std::vector<DivozizTile>& ConnectBoard::editTiles() {
    m_gridDirty = true;
    return m_tiles;
}

void ConnectBoard::setFace(std::size_t index, std::optional<std::string> face) {
    m_tiles[index].val = std::move(face);
}

std::optional<std::size_t> ConnectBoard::indexOf(const TileId& id) const {
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}

const OccupancyGrid& ConnectBoard::grid() const {
    if (m_gridDirty) {
        m_grid.rebuild(m_tiles, m_geometry);
        m_gridDirty = false;
    }
    return m_grid;
}

std::optional<Path> ConnectBoard::findConnectionPath(const PathQuery& query) const {
    return grid().findConnectionPath(m_tiles, query);
}

std::optional<Path> ConnectBoard::connectionPath(const DivozizTile& a, const DivozizTile& b) const {
    return findConnectionPath(standardQuery(a, b));
}

void ConnectBoard::removePair(const TileId& id1, const TileId& id2) {
    for (const TileId& id : {id1, id2}) {
        if (const auto index = indexOf(id)) {
            editTiles()[*index].isEmpty = true;
        }
    }
    if (!m_geometry.is3DMode && m_hardMode) {
        applyGravity();
    }
    updateCoveredFlags();
}

void ConnectBoard::applyGravity() {
    // In every column the live tiles close up towards the bottom row of the full grid, keeping
    // their top-to-bottom order; the layout's outline plays no part.
    auto& tiles = editTiles();
    const int bottom = m_geometry.bottomRow();
    std::vector<std::size_t> column;
    for (int x = 0; x < m_geometry.widthUnits(); x += 2) {
        column.clear();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (!tiles[i].isEmpty && tiles[i].x == x && tiles[i].z == 0) {
                column.push_back(i);
            }
        }
        std::stable_sort(column.begin(), column.end(),
                         [&](std::size_t a, std::size_t b) { return tiles[a].y > tiles[b].y; });
        for (std::size_t k = 0; k < column.size(); ++k) {
            tiles[column[k]].y = bottom - 2 * static_cast<int>(k);
        }
    }
}

void ConnectBoard::updateCoveredFlags() {
    if (!m_geometry.is3DMode) {
        for (auto& tile : m_tiles) {
            tile.isCovered = false;
        }
        return;
    }
    // The highest live layer standing at each position, over the board's extent. Positions are
    // whatever the tiles say (a relayed layout included), so the extent is measured in 64 bits
    // and only a board-sized one gets a grid; a wider one is looked up among the tiles instead.
    std::int64_t minX = std::numeric_limits<std::int64_t>::max();
    std::int64_t minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min();
    std::int64_t maxY = maxX;
    for (const auto& tile : m_tiles) {
        if (tile.isLive()) {
            minX = std::min<std::int64_t>(minX, tile.x);
            minY = std::min<std::int64_t>(minY, tile.y);
            maxX = std::max<std::int64_t>(maxX, tile.x);
            maxY = std::max<std::int64_t>(maxY, tile.y);
        }
    }
    if (minX > maxX) {
        for (auto& tile : m_tiles) {
            tile.isCovered = false;
        }
        return;
    }
    const std::int64_t width = maxX - minX + 1;
    const std::int64_t height = maxY - minY + 1;
    constexpr std::int64_t kMostGridCells = 1 << 16;
    constexpr int kNone = std::numeric_limits<int>::min();
    std::vector<int> grid;
    std::vector<std::pair<std::pair<int, int>, int>> sparse;
    if (width <= kMostGridCells / height) {
        grid.assign(static_cast<std::size_t>(width * height), kNone);
    }
    const auto gridCell = [&](std::int64_t x, std::int64_t y) -> int& {
        return grid[static_cast<std::size_t>((y - minY) * width + (x - minX))];
    };
    for (const auto& tile : m_tiles) {
        if (!tile.isLive()) {
            continue;
        }
        if (grid.empty()) {
            sparse.push_back({{tile.x, tile.y}, tile.z});
        } else {
            gridCell(tile.x, tile.y) = std::max(gridCell(tile.x, tile.y), tile.z);
        }
    }
    // Per position the highest layer, first in (x, y) order.
    std::sort(sparse.begin(), sparse.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    const auto topAt = [&](std::int64_t x, std::int64_t y) {
        if (x < minX || x > maxX || y < minY || y > maxY) {
            return kNone;
        }
        if (!grid.empty()) {
            return gridCell(x, y);
        }
        const std::pair<int, int> at{static_cast<int>(x), static_cast<int>(y)};
        const auto it =
            std::lower_bound(sparse.begin(), sparse.end(), at,
                             [](const auto& entry, const auto& key) { return entry.first < key; });
        return it != sparse.end() && it->first == at ? it->second : kNone;
    };
    // A tile is covered by a live tile of a higher layer standing at most one half-tile away.
    for (auto& tile : m_tiles) {
        bool covered = false;
        for (std::int64_t y = tile.y - 1LL; tile.isLive() && !covered && y <= tile.y + 1LL; ++y) {
            for (std::int64_t x = tile.x - 1LL; !covered && x <= tile.x + 1LL; ++x) {
                covered = topAt(x, y) > tile.z;
            }
        }
        tile.isCovered = covered;
    }
}

std::size_t ConnectBoard::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tiles.begin(), m_tiles.end(), [](const auto& t) { return t.isLive(); }));
}

std::vector<std::size_t> ConnectBoard::freeIndices() const {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i].isFree()) {
            indices.push_back(i);
        }
    }
    return indices;
}

bool ConnectBoard::hasAvailableMoves() const {
    auto free = freeIndices();
    if (free.size() < 2) {
        return false;
    }
    // Only tiles of one face can match, so the searches run within face groups.
    std::stable_sort(free.begin(), free.end(),
                     [&](std::size_t a, std::size_t b) { return m_tiles[a].val < m_tiles[b].val; });
    for (std::size_t start = 0; start < free.size();) {
        std::size_t end = start + 1;
        while (end < free.size() && m_tiles[free[end]].val == m_tiles[free[start]].val) {
            ++end;
        }
        for (std::size_t i = start; i < end; ++i) {
            for (std::size_t j = i + 1; j < end; ++j) {
                if (connectionPath(m_tiles[free[i]], m_tiles[free[j]])) {
                    return true;
                }
            }
        }
        start = end;
    }
    return false;
}

bool ConnectBoard::isStuck() const {
    std::size_t live = 0;
    std::size_t free = 0;
    for (const auto& tile : m_tiles) {
        live += tile.isLive() ? 1 : 0;
        free += tile.isFree() ? 1 : 0;
    }
    return live >= 2 && free < 2;
}

bool ConnectBoard::keepsMovesAfterRemoving(const TileId& id1, const TileId& id2) const {
    // Gravity would change the board; no look-ahead is made for it.
    if (!m_geometry.is3DMode && m_hardMode) {
        return true;
    }
    const auto first = indexOf(id1);
    const auto second = indexOf(id2);
    if (!first || !second) {
        return true;
    }
    ConnectBoard after(m_geometry, m_tiles);
    after.m_tiles[*first].isEmpty = true;
    after.m_tiles[*second].isEmpty = true;
    after.updateCoveredFlags();
    return after.isCleared() || after.hasAvailableMoves();
}

std::vector<std::optional<std::string>> ConnectBoard::liveFacePool() const {
    std::vector<std::optional<std::string>> pool;
    for (const auto& tile : m_tiles) {
        if (tile.isLive() && tile.val) {
            pool.push_back(tile.val);
        }
    }
    return pool;
}

void ConnectBoard::dealPool(std::vector<std::optional<std::string>>& pool, std::size_t skipA,
                            std::size_t skipB) {
    // Every live tile of a dealt board carries a face; should a blank one be among them, the
    // blanks go to the last tiles so that no face is made up or lost.
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        if (!m_tiles[i].isLive() || i == skipA || i == skipB) {
            continue;
        }
        m_tiles[i].val = next < pool.size() ? std::move(pool[next]) : std::nullopt;
        ++next;
    }
}

void ConnectBoard::plainRedeal(DrawSource& draws) {
    auto pool = liveFacePool();
    randomShuffle(draws, pool);
    dealPool(pool, kNoIndex, kNoIndex);
}

void ConnectBoard::reshuffleFreeTiles(DrawSource& draws) {
    // Step 1 and 2. The free tiles; a stacked board with everything under something is first
    // flattened.
    auto free = freeIndices();
    if (free.size() < 2) {
        if (!rescueLayout(draws)) {
            plainRedeal(draws);
            return;
        }
        free = freeIndices();
        if (free.size() < 2) {
            return;
        }
    }
    // Step 3 and 4. A joinable pair of positions, in a random order of the free tiles.
    randomShuffle(draws, free);
    std::optional<std::pair<std::size_t, std::size_t>> pair;
    for (std::size_t i = 0; i + 1 < free.size() && !pair; ++i) {
        for (std::size_t k = i + 1; k < free.size(); ++k) {
            if (connectionPath(m_tiles[free[i]], m_tiles[free[k]])) {
                pair = std::pair{free[i], free[k]};
                break;
            }
        }
    }
    if (!pair) {
        plainRedeal(draws);
        return;
    }
    // Step 5 and 6. The face the pair gets: the first face of the pool, in list order, that the
    // pool holds twice. It depends only on the pool's content and order and draws nothing, so
    // two boards dealt from one seed choose alike.
    auto pool = liveFacePool();
    std::unordered_map<std::string_view, int> counts;
    for (const auto& face : pool) {
        ++counts[*face];
    }
    const auto chosen = std::find_if(pool.begin(), pool.end(),
                                     [&](const auto& face) { return counts[*face] >= 2; });
    if (chosen == pool.end()) {
        plainRedeal(draws);
        return;
    }
    const std::string face = **chosen;
    // Step 7. Two entries of that face leave the pool and go to the pair.
    for (int taken = 0; taken < 2; ++taken) {
        pool.erase(std::find(pool.begin(), pool.end(), std::optional<std::string>(face)));
    }
    setFace(pair->first, face);
    setFace(pair->second, face);
    // Step 8 and 9. The rest of the pool, shuffled, to every other live tile in list order.
    randomShuffle(draws, pool);
    dealPool(pool, pair->first, pair->second);
}

bool ConnectBoard::rescueLayout(DrawSource& draws) {
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        if (m_tiles[i].isLive()) {
            live.push_back(i);
        }
    }
    if (live.size() < 2) {
        return false;
    }
    // The slots: the distinct positions of the bottom layer, removed tiles' included.
    int bottom = std::numeric_limits<int>::max();
    for (const auto& tile : m_tiles) {
        bottom = std::min(bottom, tile.z);
    }
    std::vector<GridPoint> slots;
    for (const auto& tile : m_tiles) {
        const GridPoint slot{tile.x, tile.y};
        if (tile.z == bottom && std::find(slots.begin(), slots.end(), slot) == slots.end()) {
            slots.push_back(slot);
        }
    }
    if (slots.size() < live.size()) {
        return false;
    }
    randomShuffle(draws, slots);
    auto& tiles = editTiles();
    for (std::size_t k = 0; k < live.size(); ++k) {
        auto& tile = tiles[live[k]];
        tile.x = slots[k].x;
        tile.y = slots[k].y;
        tile.z = bottom;
        tile.isCovered = false;
        tile.isSelected = false;
    }
    updateCoveredFlags();
    return true;
}

std::optional<std::pair<std::size_t, std::size_t>> ConnectBoard::findHint() const {
    const auto free = freeIndices();
    for (std::size_t i = 0; i + 1 < free.size(); ++i) {
        for (std::size_t k = i + 1; k < free.size(); ++k) {
            const auto& a = m_tiles[free[i]];
            const auto& b = m_tiles[free[k]];
            if (sameFace(a, b) && connectionPath(a, b)) {
                return std::pair{free[i], free[k]};
            }
        }
    }
    return std::nullopt;
}

void ConnectBoard::syncSelection(const std::optional<TileId>& selected) {
    for (auto& tile : m_tiles) {
        tile.isSelected = selected.has_value() && tile.id == *selected;
    }
}

}  // namespace connect
