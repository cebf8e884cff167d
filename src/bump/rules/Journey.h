#pragma once
// The fixed content of the Bump Journey: 15 levels in 4 chapters, each with its board, goal tile,
// optional move limit and par, and the one-time Orb bonus for reaching a suit.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "bump/rules/TileLadder.h"

struct MergeLevelSpec {
    // Level number 1-15, also the key of its stars.
    int id = 0;
    // Index into MergeChapter::all().
    int chapter = 0;
    int board = 0;
    // The ladder level that wins the level.
    std::int64_t goal = 0;
    // The move after which the level is lost; none = no limit.
    std::optional<std::int64_t> moveLimit;
    // A win in at most this many moves, without Undo or Hint, earns 3 stars.
    std::int64_t par = 0;

    friend bool operator==(const MergeLevelSpec&, const MergeLevelSpec&) = default;

    // The 15 levels in Journey order.
    static std::span<const MergeLevelSpec> all();
    // None for an id outside 1-15.
    static std::optional<MergeLevelSpec> withId(int id);
};

struct MergeChapter {
    // English literal (the key of its lookup) and the Chinese title (UTF-8).
    const char* name = "";
    const char* chineseName = "";
    int board = 0;

    // The 4 chapters, indexed by MergeLevelSpec::chapter.
    static std::span<const MergeChapter> all();
};

// The Orbs paid the first time ever a suit is reached.
std::int64_t mergeSuitBonus(MergeSuit suit);
