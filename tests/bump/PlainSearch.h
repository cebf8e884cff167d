/*
 * Chooses a merge direction by trying all four slides, averaging over tile spawns and scoring the
 * boards that result. bestMergeDirection slides the given game and passes each changed board to
 * expectimaxScore, which spawns tiles, slides again and calls itself until depth runs out. Boards
 * at the end are valued by scoreBoard, which adds up scoreLine over rows, then columns. The game
 * under search is only read, since later slides run on scratch games. Sums are rounded doubles, so
 * reordering additions can change the last bit.
 */
#pragma once
// The move search in its plain form: lists, std::pow and the game's own slideCells, step by step
// as the rules read. The fast search must give the same values to the last bit and the same
// directions.

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "bump/rules/MergeGame.h"
#include "bump/rules/MoveSearch.h"

namespace plain {

using Cells = std::vector<std::int64_t>;

// Loads the cells into a scratch game through a snapshot, because slideCells works on a game's own
// board. An empty result means the direction changes nothing, and callers skip it.
inline std::optional<Cells> slide(const Cells& cells, int n, MergeDirection direction) {
    MergeGame game(n, 0);
    MergeGame::Snapshot snapshot = game.snapshot();
    snapshot.cells = cells;
    game.restore(snapshot);
    return game.slideCells(direction);
}

// level^3.5 rounded once, from a power wider than double's (std::pow on doubles misses the
// nearest double for 15^3.5 on glibc).
inline double levelPower(std::int64_t level) {
    static const std::vector<double> powers = [] {
        std::vector<double> p;
        for (int l = 0; l <= 19; ++l) {
            p.push_back(static_cast<double>(std::pow(static_cast<long double>(l), 3.5L)));
        }
        return p;
    }();
    // at() throws for a level outside 0 to 19; a negative level becomes a huge index and throws
    // too.
    return powers.at(static_cast<std::size_t>(level));
}

inline double scoreLine(const Cells& line) {
    double empty = 0;
    double levelSum = 0;
    for (std::int64_t level : line) {
        if (level == 0) {
            empty += 1;
        }
        levelSum += levelPower(level);
    }
    double runs = 0;
    std::optional<std::int64_t> groupLevel;
    int group = 0;
    for (std::int64_t level : line) {
        // Empty cells are skipped without closing the run, so 9 0 9 counts as a run of two.
        if (level == 0) {
            continue;
        }
        if (groupLevel && *groupLevel == level) {
            ++group;
            continue;
        }
        if (group >= 2) {
            runs += group;
        }
        groupLevel = level;
        group = 1;
    }
    // The loop closes a run only when another level follows, so the last one is added here: 1 1 2
    // 2 gives 2 + 2 = 4.
    if (group >= 2) {
        runs += group;
    }
    double falling = 0;
    double rising = 0;
    // Neighbours are compared with empty cells as level 0. A line going one way costs nothing,
    // while 4 1 4 falls 255 and rises 255, a penalty of 255.
    for (std::size_t j = 0; j + 1 < line.size(); ++j) {
        const double a = std::pow(static_cast<double>(line[j]), 4);
        const double b = std::pow(static_cast<double>(line[j + 1]), 4);
        if (line[j] > line[j + 1]) {
            falling += a - b;
        } else {
            rising += b - a;
        }
    }
    const double penalty = std::min(falling, rising);
    return 200000 + 270 * empty + 700 * runs - 47 * penalty - 11 * levelSum;
}

inline double scoreBoard(const Cells& cells, int n) {
    double total = 0;
    for (int row = 0; row < n; ++row) {
        total += scoreLine(Cells(cells.begin() + row * n, cells.begin() + (row + 1) * n));
    }
    for (int column = 0; column < n; ++column) {
        Cells line;
        for (int row = 0; row < n; ++row) {
            line.push_back(cells[static_cast<std::size_t>(row * n + column)]);
        }
        total += scoreLine(line);
    }
    return total;
}

// Values a board on which a tile is about to spawn. Depth counts the further spawn-and-slide
// rounds after this one.
inline double expectimaxScore(const Cells& cells, int n, std::int64_t base, int depth) {
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == 0) {
            empty.push_back(i);
        }
    }
    if (empty.empty()) {
        return scoreBoard(cells, n);
    }
    // At most six empty cells are tried, evenly spaced. With 13 empty, k is 6 and the stride 2,
    // giving entries 0 to 10; with 11 the stride is 1, so the last five are never tried.
    const std::size_t k = std::min<std::size_t>(empty.size(), 6);
    const std::size_t stride = empty.size() / k;
    double total = 0;
    for (std::size_t s = 0; s < k; ++s) {
        for (const auto& [level, weight] : {std::pair{base, 0.9}, std::pair{base + 1, 0.1}}) {
            Cells spawned = cells;
            spawned[empty[s * stride]] = level;
            double best = -std::numeric_limits<double>::infinity();
            bool any = false;
            for (MergeDirection direction : kAllMergeDirections) {
                const auto c = slide(spawned, n, direction);
                if (!c) {
                    continue;
                }
                any = true;
                const double value =
                    depth > 0 ? expectimaxScore(*c, n, base, depth - 1) : scoreBoard(*c, n);
                if (value > best) {
                    best = value;
                }
            }
            total += weight * (any ? best : -1'000'000.0);
        }
    }
    return total / static_cast<double>(k);
}

inline std::optional<MergeDirection> bestMergeDirection(const MergeGame& game) {
    double best = -std::numeric_limits<double>::infinity();
    std::optional<MergeDirection> chosen;
    for (MergeDirection direction : kAllMergeDirections) {
        const auto c = game.slideCells(direction);
        if (!c) {
            continue;
        }
        const double value = expectimaxScore(*c, game.n(), game.spawnBase(), 1);
        // Strictly greater, so on a tie the direction earlier in kAllMergeDirections stays.
        if (value > best) {
            best = value;
            chosen = direction;
        }
    }
    return chosen;
}

}  // namespace plain
