#pragma once
// The Classic score card shared by every Classic mode: named items worth faan or flat points, and
// the mode's multiplier. The faan total (capped at 10) doubles a base of 20 points; flat points
// come on top; callers multiply and round the final score themselves.

#include <cstdint>
#include <vector>

#include "classic-solo/rules/SoloText.h"

struct SoloScoreItem {
    SoloText name;
    std::int64_t faan = 0;
    std::int64_t points = 0;  // flat points

    friend bool operator==(const SoloScoreItem&, const SoloScoreItem&) = default;
};

// One line of a card as shown: a name on the left, a value on the right.
struct SoloScoreLine {
    SoloText name;
    SoloText value;

    friend bool operator==(const SoloScoreLine&, const SoloScoreLine&) = default;
};

struct SoloScore {
    static constexpr std::int64_t kBasePoints = 20;
    static constexpr std::int64_t kFaanLimit = 10;

    std::vector<SoloScoreItem> items;  // in the order they were added
    double multiplier = 1.0;
    SoloText multiplierLabel;

    // The sum of the items' faan, not capped.
    std::int64_t totalFaan() const;
    // The card as name and value lines: faan items, the total, point items, the multiplier.
    std::vector<SoloScoreLine> breakdownLines() const;

    friend bool operator==(const SoloScore&, const SoloScore&) = default;
};

// 20 × 2^min(total faan, 10).
std::int64_t basePoints(const SoloScore& score);
// The base points plus every item's flat points.
std::int64_t totalPoints(const SoloScore& score);
