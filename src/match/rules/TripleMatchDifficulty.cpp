/*
 * Tables of names, descriptions and rules for the four levels, read by casting the enum to an
 * index, so each table keeps the enum's order.
 */
#include "match/rules/TripleMatchDifficulty.h"

namespace {

constexpr std::array<std::string_view, 4> kRawValues{"Easy", "Medium", "Hard", "Expert"};
// These texts repeat figures from kRules, such as hard's 20 kinds and 6 slots, so both change
// together.
constexpr std::array<const char*, 4> kSubtitles{
    "2 layers, 8 kinds, 7-slot tray", "3 layers, 14 kinds, 3 undos",
    "4 layers, 20 kinds, 6-slot tray", "34 kinds, 5-slot tray, no undo"};

// Each pending limit is below its tray size (expert: 4 of 5), so play in construction order never
// ends a move with a full tray.
constexpr std::array<TripleMatchRules, 4> kRules{{
    // tray, undos, hints, kinds, layers, shuffles, pending limit, three-top rule
    {7, std::nullopt, std::nullopt, 8, 2, 2, 4, false},
    {7, 3, 3, 14, 3, 1, 5, false},
    {6, 1, 2, 20, 4, 1, 4, true},
    {5, 0, 1, 34, 4, 1, 4, true},
}};

std::size_t indexOf(TripleMatchDifficulty difficulty) {
    return static_cast<std::size_t>(difficulty);
}

}  // namespace

std::string_view rawValue(TripleMatchDifficulty difficulty) {
    return kRawValues[indexOf(difficulty)];
}

std::optional<TripleMatchDifficulty> tripleMatchDifficultyFromRaw(std::string_view raw) {
    for (TripleMatchDifficulty difficulty : kAllTripleMatchDifficulties) {
        if (rawValue(difficulty) == raw) {
            return difficulty;
        }
    }
    return std::nullopt;
}

const char* subtitleKey(TripleMatchDifficulty difficulty) {
    return kSubtitles[indexOf(difficulty)];
}

const TripleMatchRules& rulesFor(TripleMatchDifficulty difficulty) {
    return kRules[indexOf(difficulty)];
}
