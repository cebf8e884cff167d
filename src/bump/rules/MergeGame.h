#pragma once
// The rule book of one Bump board: the cells, the score, the move count, the highest level reached
// and the board's own generator, with the operations that move, spawn, test and rescue it.
// Everything is deterministic given the generator's state, so a game started from a seed and fed
// the same directions always produces the same boards; undo relies on this by restoring the
// generator with the cells.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bump/rules/LineMerge.h"
#include "foundation/rules/Random.h"

inline constexpr std::array<MergeDirection, 4> kAllMergeDirections{
    MergeDirection::left, MergeDirection::right, MergeDirection::up, MergeDirection::down};

constexpr int mergeDirectionRaw(MergeDirection direction) {
    return static_cast<int>(direction);
}

// None for a raw value outside 0-3.
constexpr std::optional<MergeDirection> mergeDirectionFromRaw(std::int64_t raw) {
    if (raw < 0 || raw >= static_cast<std::int64_t>(kAllMergeDirections.size())) {
        return std::nullopt;
    }
    return kAllMergeDirections[static_cast<std::size_t>(raw)];
}

struct MergeMoveResult {
    struct Slide {
        int from = 0;
        int to = 0;
        friend bool operator==(const Slide&, const Slide&) = default;
    };
    struct Merge {
        int to = 0;
        std::int64_t level = 0;
        friend bool operator==(const Merge&, const Merge&) = default;
    };
    struct Spawn {
        int index = 0;
        std::int64_t level = 0;
        friend bool operator==(const Spawn&, const Spawn&) = default;
    };

    bool moved = false;
    // When moved: one entry per tile that stood on the board, tiles that stay put included.
    std::vector<Slide> slides;
    std::vector<Merge> merges;
    std::vector<Spawn> spawned;
    std::int64_t gained = 0;

    friend bool operator==(const MergeMoveResult&, const MergeMoveResult&) = default;
};

class MergeGame {
public:
    // Everything a move changes: the undo record.
    struct Snapshot {
        std::vector<std::int64_t> cells;
        std::int64_t score = 0;
        std::int64_t moves = 0;
        std::int64_t best = 0;
        MergeRNG rng;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // The modes play on 4, 5 and 6; the search keeps whole boards on the stack up to 16.
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = kMergeMaxSide;
    static constexpr int kTilesPerMove = 1;
    // New tiles are 2 Bing, or 4 Bing one time in ten.
    static constexpr std::int64_t kSpawnBase = 2;
    static constexpr double kCommonSpawnShare = 0.9;

    // The starting position: an empty n x n board, two spawned tiles, best = the higher of them.
    // A side outside kMinSide-kMaxSide is a programming error and ends the program.
    MergeGame(int n, std::uint64_t seed);

    int n() const { return m_n; }
    int tilesPerMove() const { return kTilesPerMove; }
    std::int64_t spawnBase() const { return kSpawnBase; }
    // Row-major: cell index = row * n + column, row 0 at the top; 0 = empty.
    const std::vector<std::int64_t>& cells() const { return m_cells; }
    std::int64_t score() const { return m_score; }
    std::int64_t moves() const { return m_moves; }
    std::int64_t best() const { return m_best; }
    const MergeRNG& rng() const { return m_rng; }

    // One new tile on a random empty cell (the cell drawn first, then the level); none, and no
    // draw, on a full board.
    std::optional<MergeMoveResult::Spawn> spawnTile();

    // Plays one move. A move that changes nothing reports moved false and leaves the whole
    // value, generator included, as it was.
    MergeMoveResult move(MergeDirection direction);

    // Whether some slide or merge would still change the board.
    bool canMove() const;

    // The Zen rescue: empties every cell of the smallest level on the board and returns how many.
    std::int64_t clearSmallest();

    // The cells a move would leave before its spawn, or none when it would change nothing.
    // Changes nothing and draws nothing.
    std::optional<std::vector<std::int64_t>> slideCells(MergeDirection direction) const;

    Snapshot snapshot() const;
    // Puts a snapshot's cells, score, moves, best and generator back. Refuses (false, nothing
    // changed) a snapshot of another board size or with a level outside the ladder.
    bool restore(const Snapshot& snapshot);

    friend bool operator==(const MergeGame&, const MergeGame&) = default;

private:
    void raiseBest();

    int m_n;
    std::vector<std::int64_t> m_cells;
    std::int64_t m_score = 0;
    std::int64_t m_moves = 0;
    std::int64_t m_best = 0;
    MergeRNG m_rng;
};
