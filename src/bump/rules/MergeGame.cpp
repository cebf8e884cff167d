/*
 * Keeps a merging-tile board as a flat row-major vector of levels, with a generator that decides
 * each new tile. move and slideCells both send every line through mergeBoardLine and write into a
 * copy of the cells, so a simulated slide matches the played one up to the spawn. Only spawnTile
 * draws from the generator, and move calls it once the slid cells are stored. snapshot and restore
 * carry the cells, counters and generator together, so moves replayed after an undo meet the same
 * spawns.
 */
#include "bump/rules/MergeGame.h"

#include <algorithm>
#include <cstdlib>

MergeGame::MergeGame(int n, std::uint64_t seed) : m_n(n), m_rng(seed) {
    // Tested before the cells are sized: spawnTile and mergeBoardLine work in fixed arrays of 16 x
    // 16 cells and 16 tiles, which a larger side would overrun.
    if (n < kMinSide || n > kMaxSide) {
        std::abort();
    }
    m_cells.assign(static_cast<std::size_t>(n * n), kMergeEmptyLevel);
    // The smallest board has 4 cells, so both spawns find room and the maximum taken below is a
    // real tile's level.
    spawnTile();
    spawnTile();
    m_best = *std::max_element(m_cells.begin(), m_cells.end());
}

std::optional<MergeMoveResult::Spawn> MergeGame::spawnTile() {
    std::array<int, kMaxSide * kMaxSide> empty{};
    std::size_t count = 0;
    // Listing the empty cells lets a single draw choose among them: with cells 3, 7 and 9 empty, a
    // draw of 1 picks cell 7.
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == kMergeEmptyLevel) {
            empty[count++] = static_cast<int>(i);
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    // The cell first, then the level: the order of draws is part of every seeded game.
    const int index = empty[static_cast<std::size_t>(randomBounded(m_rng, count))];
    // A draw of 0.42 is below 0.9 and gives level 2; 0.93 gives level 3.
    const double u = randomHalfOpen(m_rng, 0.0, 1.0);
    const std::int64_t level = u < kCommonSpawnShare ? kSpawnBase : kSpawnBase + 1;
    m_cells[static_cast<std::size_t>(index)] = level;
    return MergeMoveResult::Spawn{index, level};
}

MergeMoveResult MergeGame::move(MergeDirection direction) {
    MergeMoveResult result;
    // The new board is built beside the old one, because mergeBoardLine reads m_cells while the
    // outputs are written, and a blocked move must leave m_cells as it was.
    std::vector<std::int64_t> next = m_cells;
    bool changed = false;
    for (int i = 0; i < m_n; ++i) {
        const MergeLine line = mergeLineOf(direction, m_n, i);
        for (int k = 0; k < m_n; ++k) {
            next[static_cast<std::size_t>(line.start + k * line.step)] = kMergeEmptyLevel;
        }
        // Levels 2 2 3 0 moved left in the top row emit 3 at cell 0 and 3 at cell 1; the slides
        // are 0 to 0, 1 to 0 and 2 to 1, with one merge at cell 0. The two 3s stay apart, since a
        // merged tile doesn't merge again.
        mergeBoardLine(m_cells.data(), m_n, line,
                       [&](std::int64_t level, int target, int first, int second) {
                           next[static_cast<std::size_t>(target)] = level;
                           // Nearer tile first; a tile that stays put still slides onto itself.
                           for (int from : {first, second}) {
                               if (from >= 0) {
                                   result.slides.push_back({from, target});
                                   changed = changed || from != target;
                               }
                           }
                           if (second >= 0) {
                               result.merges.push_back({target, level});
                               // The new tile is worth 2^(old level): the move's gain.
                               result.gained += mergeTileValue(level);
                               changed = true;
                           }
                       });
    }
    // A fresh result drops the slides already recorded for tiles that stayed put. No draw has been
    // made yet, so the generator is untouched.
    if (!changed) {
        return {};
    }
    m_cells = std::move(next);
    m_moves += 1;
    m_score += result.gained;
    // A changed board has at least one empty cell, left by a slide or freed by a merge, so the
    // spawn finds room.
    for (int t = 0; t < kTilesPerMove; ++t) {
        if (const auto spawn = spawnTile()) {
            result.spawned.push_back(*spawn);
        }
    }
    raiseBest();
    result.moved = true;
    return result;
}

bool MergeGame::canMove() const {
    // A move is left only where some slide or merge changes the board. With an empty cell that
    // is true as soon as there is a tile (some tile then has room to slide); on a full board only
    // two equal neighbours below the top level can still merge.
    const bool anyEmpty =
        std::find(m_cells.begin(), m_cells.end(), kMergeEmptyLevel) != m_cells.end();
    if (anyEmpty) {
        return std::any_of(m_cells.begin(), m_cells.end(),
                           [](std::int64_t level) { return level != kMergeEmptyLevel; });
    }
    // Looking right and down is enough, as each neighbouring pair is met from its left or upper
    // cell.
    for (int row = 0; row < m_n; ++row) {
        for (int column = 0; column < m_n; ++column) {
            const std::int64_t level = m_cells[static_cast<std::size_t>(row * m_n + column)];
            if (level >= kMergeTopLevel) {
                continue;
            }
            if (column + 1 < m_n &&
                m_cells[static_cast<std::size_t>(row * m_n + column + 1)] == level) {
                return true;
            }
            if (row + 1 < m_n &&
                m_cells[static_cast<std::size_t>((row + 1) * m_n + column)] == level) {
                return true;
            }
        }
    }
    return false;
}

// Finds the lowest level first, then empties its cells: levels 2, 2, 3 and 5 lose both 2s and the
// result is 2. An empty board gives 0. Score, moves, best and generator stay unchanged.
std::int64_t MergeGame::clearSmallest() {
    std::optional<std::int64_t> smallest;
    for (std::int64_t level : m_cells) {
        if (level != kMergeEmptyLevel && (!smallest || level < *smallest)) {
            smallest = level;
        }
    }
    if (!smallest) {
        return 0;
    }
    std::int64_t cleared = 0;
    for (std::int64_t& level : m_cells) {
        if (level == *smallest) {
            level = kMergeEmptyLevel;
            ++cleared;
        }
    }
    return cleared;
}

std::optional<std::vector<std::int64_t>> MergeGame::slideCells(MergeDirection direction) const {
    std::vector<std::int64_t> next = m_cells;
    for (int i = 0; i < m_n; ++i) {
        const MergeLine line = mergeLineOf(direction, m_n, i);
        const int outputs = mergeBoardLine(m_cells.data(), m_n, line,
                                           [&](std::int64_t level, int target, int, int) {
                                               next[static_cast<std::size_t>(target)] = level;
                                           });
        for (int k = outputs; k < m_n; ++k) {
            next[static_cast<std::size_t>(line.start + k * line.step)] = kMergeEmptyLevel;
        }
    }
    // Comparing boards agrees with the flag in move: the first tile to shift fills a gap, and the
    // first merge raises a level.
    if (next == m_cells) {
        return std::nullopt;
    }
    return next;
}

MergeGame::Snapshot MergeGame::snapshot() const {
    return Snapshot{m_cells, m_score, m_moves, m_best, m_rng};
}

bool MergeGame::restore(const Snapshot& snapshot) {
    // Both tests come before the first assignment, so a refused snapshot can't leave the game half
    // restored.
    if (snapshot.cells.size() != m_cells.size()) {
        return false;
    }
    const bool onLadder = std::all_of(
        snapshot.cells.begin(), snapshot.cells.end(),
        [](std::int64_t level) { return level >= kMergeEmptyLevel && level <= kMergeTopLevel; });
    if (!onLadder) {
        return false;
    }
    m_cells = snapshot.cells;
    m_score = snapshot.score;
    m_moves = snapshot.moves;
    m_best = snapshot.best;
    m_rng = snapshot.rng;
    return true;
}

// The old best takes part because clearSmallest can empty the highest tiles when just one level is
// left. Only restore can lower it.
void MergeGame::raiseBest() {
    m_best = std::max(m_best, *std::max_element(m_cells.begin(), m_cells.end()));
}
