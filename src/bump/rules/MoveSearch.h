#pragma once
// The move search behind Bump's Hint and its bot: a small expectimax. The player's choices are
// maximised, the random spawn is averaged over a sample of at most six empty cells and the two
// spawn levels, and the boards at the bottom are valued by a line heuristic. It works on copies
// of the board and never spawns, scores or draws from the game's generator.
//
// The search allocates nothing and touches no shared state: whole boards and the search's memo
// tables live on the stack (about 120 KB), so the same board always gives the same direction, on
// any thread.

#include <cstdint>
#include <optional>
#include <span>

#include "bump/rules/MergeGame.h"

namespace mergesearch {
// The root asks for one more choice and chance layer below its own.
inline constexpr int kRootDepth = 1;
// A chance node looks at no more than this many empty cells, spread by a stride.
inline constexpr int kSampleCells = 6;
inline constexpr double kCommonSpawnWeight = 0.9;
inline constexpr double kRareSpawnWeight = 0.1;
// A spawn after which no direction changes the board.
inline constexpr double kStuckValue = -1'000'000.0;

// Line value = base + empty x empty cells + run x tiles in runs - penalty x monotonicity penalty
//              - level sum x sum of level^3.5 (each correctly rounded, added in line order).
inline constexpr double kLineBase = 200000.0;
inline constexpr double kEmptyWeight = 270.0;
inline constexpr double kRunWeight = 700.0;
inline constexpr double kPenaltyWeight = 47.0;
inline constexpr double kLevelSumWeight = 11.0;
}  // namespace mergesearch

// The best direction to play, trying left, right, up, down and keeping the earlier of equal
// values; none when no direction changes the board.
std::optional<MergeDirection> bestMergeDirection(const MergeGame& game);

// The expected value of a board right after a move, before its spawn. `cells` holds n x n levels
// (n at most MergeGame::kMaxSide; anything else is valued 0); levels outside the ladder count as
// the nearest ladder level, and the spawn base is kept within 0-18.
double expectimaxScore(std::span<const std::int64_t> cells, int n, std::int64_t base, int depth);

// The heuristic value of a board: every row left to right, then every column top to bottom.
double scoreBoard(std::span<const std::int64_t> cells, int n);

// The heuristic value of one row or column.
double scoreLine(std::span<const std::int64_t> line);
