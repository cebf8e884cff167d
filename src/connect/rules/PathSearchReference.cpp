/*
 * Finds a connecting line by brute force, testing grid points one at a time. The constructor
 * copies layers and ids and files live tiles by position, so later changes to the tile list are
 * not seen. findConnectionPath starts a recursive search that tries a straight line, then every
 * reachable corner, spending one turn per level. Both the corner test and the segment test rest on
 * pointBlocked, which applies the query's layer and its two exempt ids.
 */
#include "connect/rules/PathSearchReference.h"

#include <algorithm>

namespace connect {

ReferencePathSearch::ReferencePathSearch(const std::vector<DivozizTile>& tiles,
                                         const BoardGeometry& geometry)
    : m_geometry(geometry) {
    m_z.reserve(tiles.size());
    m_id.reserve(tiles.size());
    // Removed tiles still get a layer and an id, which keeps both arrays aligned with the list
    // indexes held in the buckets.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        m_z.push_back(tiles[i].z);
        m_id.push_back(tiles[i].id);
        if (!tiles[i].isEmpty) {
            m_buckets[positionKey(tiles[i].x, tiles[i].y)].push_back(static_cast<int>(i));
        }
    }
}

bool ReferencePathSearch::pointBlocked(int px, int py, const PathQuery& query) const {
    // A tile covers its own point and the next one in x and y, so point (5, 7) can only be covered
    // from (4, 6), (4, 7), (5, 6) or (5, 7).
    for (int tx = px - 1; tx <= px; ++tx) {
        for (int ty = py - 1; ty <= py; ++ty) {
            const auto bucket = m_buckets.find(positionKey(tx, ty));
            if (bucket == m_buckets.end()) {
                continue;
            }
            for (int i : bucket->second) {
                const auto at = static_cast<std::size_t>(i);
                if (m_z[at] >= query.layer && m_id[at] != query.firstID &&
                    m_id[at] != query.secondID) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool ReferencePathSearch::segmentClear(GridPoint a, GridPoint b, const PathQuery& query) const {
    if (a.x == b.x) {
        // Both ends are left out, so equal or neighbouring points are always clear.
        for (int y = std::min(a.y, b.y) + 1; y < std::max(a.y, b.y); ++y) {
            if (pointBlocked(a.x, y, query)) {
                return false;
            }
        }
        return true;
    }
    for (int x = std::min(a.x, b.x) + 1; x < std::max(a.x, b.x); ++x) {
        if (pointBlocked(x, a.y, query)) {
            return false;
        }
    }
    return true;
}

std::optional<Path> ReferencePathSearch::search(GridPoint from, GridPoint to, int turnsUsed,
                                                std::optional<bool> nextHorizontal,
                                                const PathQuery& query) const {
    // The straight test ignores nextHorizontal, which restricts only the legs that lead to a new
    // corner.
    if (from.x == to.x) {
        if (segmentClear(from, to, query)) {
            return Path{from, to};
        }
    } else if (from.y == to.y) {
        if (segmentClear(from, to, query)) {
            return Path{from, to};
        }
    }
    if (turnsUsed >= query.maxTurns) {
        return std::nullopt;
    }
    const int lowest = BoardGeometry::kScanLowest;
    if (!nextHorizontal.has_value() || *nextHorizontal) {
        for (int cx = lowest; cx <= m_geometry.scanLimitX(); ++cx) {
            if (cx == from.x) {
                continue;
            }
            const GridPoint corner{cx, from.y};
            // The corner needs its own test because segmentClear skips the ends.
            if (pointBlocked(corner.x, corner.y, query) || !segmentClear(from, corner, query)) {
                continue;
            }
            // Passing false makes the next leg vertical, so legs alternate.
            if (auto rest = search(corner, to, turnsUsed + 1, false, query)) {
                // The path is built from its end: (4, 1), (4, 6) comes back and (1, 1) goes in
                // front.
                rest->insert(rest->begin(), from);
                return rest;
            }
        }
    }
    if (nextHorizontal == true) {
        return std::nullopt;
    }
    for (int cy = lowest; cy <= m_geometry.scanLimitY(); ++cy) {
        if (cy == from.y) {
            continue;
        }
        const GridPoint corner{from.x, cy};
        if (pointBlocked(corner.x, corner.y, query) || !segmentClear(from, corner, query)) {
            continue;
        }
        if (auto rest = search(corner, to, turnsUsed + 1, true, query)) {
            rest->insert(rest->begin(), from);
            return rest;
        }
    }
    return std::nullopt;
}

std::optional<Path> ReferencePathSearch::findConnectionPath(const PathQuery& query) const {
    return search({query.fromX, query.fromY}, {query.toX, query.toY}, query.turnsUsed,
                  query.nextHorizontal, query);
}

}  // namespace connect
