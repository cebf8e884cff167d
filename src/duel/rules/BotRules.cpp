/*
 * Decides what the Connect bot does next, with no clock and no board of its own. A level becomes a
 * tier, which indexes the timing tables and selects the strategy in chooseMove. That function gets
 * its candidates from connectablePairs, scores and ranks them, then picks with the caller's
 * DrawSource or by look-ahead. The board is reached only through BotBoardQueries, which
 * boardQueries fills from a rules board. ComboWatch stands apart and is the only part that
 * remembers anything between calls.
 */
#include "duel/rules/BotRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "foundation/rules/BotLevels.h"
#include "foundation/rules/Random.h"

namespace duel {

namespace {

using connect::DivozizTile;

using botlevels::tierOf;

// Indexed by tier without a bounds check, so both tables need an entry for every tier. Levels 7-8
// are tier 3 and think for 0.8 to 1.2 seconds.
constexpr SecondsRange kThinkByTier[] = {{3, 5}, {2, 3}, {1.5, 2}, {0.8, 1.2}, {0.3, 0.6}};
constexpr SecondsRange kMoveByTier[] = {
    {1.2, 1.8}, {0.8, 1.2}, {0.5, 0.8}, {0.3, 0.5}, {0.15, 0.25}};

// Middle levels pick among their best three by edge score; levels 7-8 among their best two by
// the uncover-and-edge score, levels 9-10 always the best.
constexpr std::size_t kEdgeChoiceWidth = 3;
constexpr std::size_t kStrongChoiceWidth = 2;
// One tile underneath (3) outweighs one tile on an edge (2), but not a pair with two edge tiles
// (4); two tiles underneath (6) beat that too.
constexpr int kUncoverWeight = 3;

struct ScoredPair {
    BotPair pair;
    int score = 0;
};

// Highest score first; equal scores keep the order they were found in.
void rank(std::vector<ScoredPair>& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ScoredPair& a, const ScoredPair& b) { return a.score > b.score; });
}

// Needs a non-empty list; chooseMove returns before this when no pair connects. A width of 3 over
// two pairs is cut to 2.
BotPair uniformAmongFirst(const std::vector<ScoredPair>& ranked, std::size_t width,
                          connect::DrawSource& draws) {
    const std::size_t k = std::min(width, ranked.size());
    return ranked[static_cast<std::size_t>(randomBounded(draws, k))].pair;
}

}  // namespace

int clampBotLevel(int level) {
    return botlevels::clamp(level);
}

SecondsRange levelThinkTime(int level) {
    return kThinkByTier[tierOf(level)];
}

SecondsRange levelMoveTime(int level) {
    return kMoveByTier[tierOf(level)];
}

const char* levelNameLiteral(int level) {
    return botlevels::nameLiteral(level);
}

bool makesFalseClicks(int level) {
    return clampBotLevel(level) <= 2;
}

// The result points into the board and must not outlive it. The tile list is seen live, but the
// spans and liveTiles are copied here, so build the queries again after the board changes.
BotBoardQueries boardQueries(connect::ConnectBoard& board) {
    BotBoardQueries queries;
    queries.tiles = &board.tiles();
    queries.widthUnits = board.geometry().widthUnits();
    queries.heightUnits = board.geometry().heightUnits();
    queries.liveTiles = board.liveCount();
    queries.connects = [&board](const DivozizTile& a, const DivozizTile& b) {
        return board.connectionPath(a, b).has_value();
    };
    queries.keepsMovesAfterRemoving = [&board](const connect::TileId& a, const connect::TileId& b) {
        return board.keepsMovesAfterRemoving(a, b);
    };
    return queries;
}

int edgeScore(const DivozizTile& tile, int widthUnits, int heightUnits) {
    // Compared with the span itself, not with the last tile's position: on a flat board only the
    // first column and the first row count.
    int score = 0;
    if (tile.x <= 0 || tile.x >= widthUnits) {
        score += 2;
    }
    // Column and row add up: a tile at x 0, y 0 scores 4, and one at x 0 in a middle row scores 2.
    if (tile.y <= 0 || tile.y >= heightUnits) {
        score += 2;
    }
    return score;
}

int underScore(const std::vector<DivozizTile>& tiles, const DivozizTile& tile) {
    int count = 0;
    for (const auto& other : tiles) {
        // Positions are in half-tile units, so a difference of 1 still overlaps. For a tile at (4,
        // 4, 1), a covered tile at (5, 3, 0) counts and one at (6, 4, 0) does not. Any lower layer
        // counts, not just the next, and a counted tile may have other tiles on it as well.
        if (!other.isEmpty && other.isCovered && other.z < tile.z &&
            std::abs(other.x - tile.x) <= 1 && std::abs(other.y - tile.y) <= 1) {
            ++count;
        }
    }
    return count;
}

std::vector<BotPair> connectablePairs(const BotBoardQueries& board) {
    const auto& tiles = *board.tiles;
    // Step 1. The free tiles, grouped by face in the order each face first appears.
    std::vector<std::vector<std::size_t>> groups;
    std::unordered_map<std::string, std::size_t> groupOfFace;
    std::size_t freeCount = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i].isFree()) {
            continue;
        }
        ++freeCount;
        const std::string face = tiles[i].val.value_or(std::string());
        // groups.size() is the index the new group is about to get. The groups live in a vector
        // because the map's iteration order is unspecified, and pair order settles ties in rank.
        const auto [slot, added] = groupOfFace.try_emplace(face, groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[slot->second].push_back(i);
    }
    std::vector<BotPair> pairs;
    if (freeCount < 2) {
        return pairs;
    }
    // Step 2. Every pair within a face that the connection test joins.
    for (const auto& group : groups) {
        for (std::size_t a = 0; a < group.size(); ++a) {
            // Starting at a + 1 tests each pair once, lower index first. Free tiles with faces A,
            // B, A, A give groups {0, 2, 3} and {1}, hence the candidates (0, 2), (0, 3) and (2,
            // 3).
            for (std::size_t b = a + 1; b < group.size(); ++b) {
                if (board.connects(tiles[group[a]], tiles[group[b]])) {
                    pairs.push_back({group[a], group[b]});
                }
            }
        }
    }
    return pairs;
}

std::optional<BotPair> chooseMove(const BotBoardQueries& board, int level, bool avoidsDeadEnds,
                                  connect::DrawSource& draws) {
    const auto pairs = connectablePairs(board);
    // Everything below relies on at least one pair, including ranked.front().
    if (pairs.empty()) {
        return std::nullopt;
    }
    const auto& tiles = *board.tiles;
    const int tier = tierOf(level);
    // Levels 1-4: any pair.
    if (tier <= 1) {
        return pairs[static_cast<std::size_t>(randomBounded(draws, pairs.size()))];
    }
    auto edges = [&](const BotPair& p) {
        return edgeScore(tiles[p.first], board.widthUnits, board.heightUnits) +
               edgeScore(tiles[p.second], board.widthUnits, board.heightUnits);
    };
    std::vector<ScoredPair> ranked;
    ranked.reserve(pairs.size());
    // Levels 5-6: one of the best three by edge score.
    if (tier == 2) {
        for (const auto& p : pairs) {
            ranked.push_back({p, edges(p)});
        }
        rank(ranked);
        return uniformAmongFirst(ranked, kEdgeChoiceWidth, draws);
    }
    // Levels 7-10: uncovering tiles weighs more than reaching the edge.
    for (const auto& p : pairs) {
        const int under = underScore(tiles, tiles[p.first]) + underScore(tiles, tiles[p.second]);
        ranked.push_back({p, kUncoverWeight * under + edges(p)});
    }
    rank(ranked);
    // On this path the choice is not random: the candidates are tried from the best down and the
    // first that keeps a move wins, for tiers 3 and 4 alike.
    if (avoidsDeadEnds && board.liveTiles <= kLookAheadMaxLiveTiles) {
        const std::size_t width = std::min(kLookAheadCandidates, ranked.size());
        for (std::size_t k = 0; k < width; ++k) {
            const BotPair& p = ranked[k].pair;
            if (board.keepsMovesAfterRemoving(tiles[p.first].id, tiles[p.second].id)) {
                return p;
            }
        }
        // Each candidate tried would leave no move, so the best-ranked pair is played anyway.
        return ranked.front().pair;
    }
    return uniformAmongFirst(ranked, tier == 3 ? kStrongChoiceWidth : 1, draws);
}

// Returns indexes into the given list, not ids; empty when the avoided tile is the only free one.
std::vector<std::size_t> falseClickCandidates(const std::vector<DivozizTile>& tiles,
                                              const connect::TileId& avoid) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].isFree() && tiles[i].id != avoid) {
            candidates.push_back(i);
        }
    }
    return candidates;
}

std::optional<DuelPowerUpType> ComboWatch::observe(std::int64_t combo) {
    // An unchanged counter earns nothing, so repeated observations are harmless. The sequence 2,
    // 3, 3, 4, 0, 3 gives nothing, Shuffle Storm, nothing, Tile Freeze, nothing, Shuffle Storm.
    if (combo <= m_last) {
        m_last = combo;
        return std::nullopt;
    }
    m_last = combo;
    // Each further rise earns again, at 5, 6 and 7 alike. A jump from 2 to 5 earns only the Fog of
    // War, not the steps it skipped.
    if (combo >= 5) {
        return DuelPowerUpType::fogOfWar;
    }
    if (combo == 4) {
        return DuelPowerUpType::tileFreeze;
    }
    if (combo == 3) {
        return DuelPowerUpType::shuffleStorm;
    }
    return std::nullopt;
}

}  // namespace duel
