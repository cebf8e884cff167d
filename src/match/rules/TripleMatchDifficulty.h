#pragma once
// Match's four levels and what each allows: tray size, undos, hints, shuffles, and the two
// parameters that shape its deal. An unlimited allowance is an absent value, never a big number.

#include <array>
#include <optional>
#include <string_view>

enum class TripleMatchDifficulty { easy, medium, hard, expert };

inline constexpr std::array<TripleMatchDifficulty, 4> kAllTripleMatchDifficulties{
    TripleMatchDifficulty::easy, TripleMatchDifficulty::medium, TripleMatchDifficulty::hard,
    TripleMatchDifficulty::expert};

// "Easy", "Medium", "Hard", "Expert": the stored value of "triple.difficulty".
std::string_view rawValue(TripleMatchDifficulty difficulty);
// Exact, case-sensitive; any other text gives none (callers fall back to medium).
std::optional<TripleMatchDifficulty> tripleMatchDifficultyFromRaw(std::string_view raw);
// The English literal of the level's one-line description, looked up by the screens.
const char* subtitleKey(TripleMatchDifficulty difficulty);

struct TripleMatchRules {
    int trayCapacity;
    std::optional<int> undos;
    std::optional<int> hints;
    int kinds;
    int layers;
    int shuffles;
    // The most tiles that may wait in the tray when the pile is taken in construction order.
    int pendingLimit;
    // No construction group of three top positions.
    bool threeTopRule;

    friend bool operator==(const TripleMatchRules&, const TripleMatchRules&) = default;
};

const TripleMatchRules& rulesFor(TripleMatchDifficulty difficulty);
