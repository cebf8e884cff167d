/*
 * Holds the fixed tables of levels and chapters and hands them out as read-only views, with a
 * lookup by id and a bonus per suit. A level names its chapter by zero-based position in the
 * chapter table, so reordering chapters means renumbering the levels.
 */
#include "bump/rules/Journey.h"

#include <algorithm>

namespace {

constexpr std::optional<std::int64_t> kNoLimit = std::nullopt;

// id, chapter, board, goal, move limit, par.
const std::array<MergeLevelSpec, 15> kLevels{{
    {1, 0, 4, 5, kNoLimit, 12},
    {2, 0, 4, 7, kNoLimit, 42},
    {3, 0, 4, 8, 150, 82},
    {4, 0, 4, 9, kNoLimit, 156},
    {5, 1, 5, 9, 300, 166},
    {6, 1, 5, 10, kNoLimit, 328},
    {7, 1, 5, 10, 400, 300},
    {8, 1, 5, 11, kNoLimit, 624},
    {9, 2, 4, 9, 200, 156},
    {10, 2, 4, 10, kNoLimit, 280},
    {11, 2, 4, 10, 400, 280},
    {12, 2, 4, 10, 300, 270},
    {13, 3, 5, 11, 800, 600},
    {14, 3, 5, 12, kNoLimit, 1210},
    {15, 3, 5, 13, kNoLimit, 2120},
}};

// The number closing each entry equals the board size of that chapter's levels.
constexpr std::array<MergeChapter, 4> kChapters{{
    {"First Steps", "初试", 4},
    {"Five Squares", "五方", 5},
    {"The Narrow Road", "窄路", 4},
    {"The Long Road", "长路", 5},
}};

}  // namespace

std::span<const MergeLevelSpec> MergeLevelSpec::all() {
    return kLevels;
}

// Searches by id, not by position, and returns a copy; an unknown id such as 0 or 16 gives
// nullopt.
std::optional<MergeLevelSpec> MergeLevelSpec::withId(int id) {
    const auto found = std::find_if(kLevels.begin(), kLevels.end(),
                                    [id](const MergeLevelSpec& level) { return level.id == id; });
    if (found == kLevels.end()) {
        return std::nullopt;
    }
    return *found;
}

std::span<const MergeChapter> MergeChapter::all() {
    return kChapters;
}

std::int64_t mergeSuitBonus(MergeSuit suit) {
    switch (suit) {
        case MergeSuit::bing:
            return 0;
        case MergeSuit::bamboo:
            return 1;
        case MergeSuit::wan:
            return 2;
        case MergeSuit::wind:
        case MergeSuit::dragon:
            return 3;
    }
    return 0;
}
