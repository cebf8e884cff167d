#pragma once
// The rules by which a settled Bump move turns into feedback and results: which merges spark and
// how strongly, the strength and pulses of the trackpad pattern, the kong (two merges into one
// level in one line across the move) and the stars of a won Journey level.

#include <cstdint>
#include <span>
#include <vector>

#include "bump/rules/MergeGame.h"

// The intensity of the spark of a merge into `level`: 1 for 1 Bamboo, 2 for 1 Wan, 3 for East and
// the Red Dragon (the first tile of each higher suit); 0 (no spark) for every other level.
int mergeSparkIntensity(std::int64_t level);

// 0 for a move without merges; otherwise 1 plus the highest spark intensity of its merges.
int mergeHapticStrength(std::span<const MergeMoveResult::Merge> merges);

// Two merges of the move into the same level lie in one line across the move: the same column
// for up and down, the same row for left and right.
bool mergeIsKong(std::span<const MergeMoveResult::Merge> merges, MergeDirection direction, int n);

enum class MergeHapticPattern { alignment, levelChange, generic };

struct MergeHapticPulse {
    MergeHapticPattern pattern = MergeHapticPattern::generic;
    int delayMs = 0;
    friend bool operator==(const MergeHapticPulse&, const MergeHapticPulse&) = default;
};

// The pulses of a strength, in order: none, an alignment, a level change, then a generic pulse
// 80 ms later and a second level change 160 ms later as the strength rises to 4.
std::vector<MergeHapticPulse> mergeHapticPulses(int strength);

// Stars of a won Journey level: 1 with any Undo or Hint, else 3 within par, else 2.
int mergeJourneyStars(bool assisted, std::int64_t moves, std::int64_t par);
