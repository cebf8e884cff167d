/*
 * Derives the feedback for one move from its list of merges, and separately grades a won level.
 * Spark intensities feed the haptic strength, whose range of 0 to 4 is what the pulse table
 * expects. The functions are pure and share no state, so they can be called in any order.
 */
#include "bump/rules/MoveSettlement.h"

#include <algorithm>

namespace {

constexpr int kSecondPulseMs = 80;
constexpr int kThirdPulseMs = 160;

}  // namespace

int mergeSparkIntensity(std::int64_t level) {
    switch (level) {
        case 5:
            return 1;
        case 9:
            return 2;
        case 13:
        case 17:
            return 3;
        default:
            return 0;
    }
}

int mergeHapticStrength(std::span<const MergeMoveResult::Merge> merges) {
    if (merges.empty()) {
        return 0;
    }
    // With merges into levels 3 and 9 the intensities are 0 and 2, so the strength is 3; a merge
    // without a spark still gives 1.
    int strongest = 0;
    for (const auto& merge : merges) {
        strongest = std::max(strongest, mergeSparkIntensity(merge.level));
    }
    return 1 + strongest;
}

bool mergeIsKong(std::span<const MergeMoveResult::Merge> merges, MergeDirection direction, int n) {
    // Must come before lineOf, which divides by n.
    if (n <= 0) {
        return false;
    }
    const bool vertical = direction == MergeDirection::up || direction == MergeDirection::down;
    // Cells are row-major indices: with n = 4, cell 6 is column 2 and row 1.
    const auto lineOf = [&](int cell) { return vertical ? cell % n : cell / n; };
    for (std::size_t a = 0; a < merges.size(); ++a) {
        for (std::size_t b = a + 1; b < merges.size(); ++b) {
            if (merges[a].level == merges[b].level &&
                lineOf(merges[a].to) == lineOf(merges[b].to)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<MergeHapticPulse> mergeHapticPulses(int strength) {
    using P = MergeHapticPattern;
    if (strength <= 0) {
        return {};
    }
    if (strength == 1) {
        return {{P::alignment, 0}};
    }
    if (strength == 2) {
        return {{P::levelChange, 0}};
    }
    if (strength == 3) {
        return {{P::levelChange, 0}, {P::generic, kSecondPulseMs}};
    }
    // Strengths above 4 also end up here.
    return {{P::levelChange, 0}, {P::generic, kSecondPulseMs}, {P::levelChange, kThirdPulseMs}};
}

int mergeJourneyStars(bool assisted, std::int64_t moves, std::int64_t par) {
    if (assisted) {
        return 1;
    }
    return moves <= par ? 3 : 2;
}
