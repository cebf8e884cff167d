// The settlement's rules: sparks by merged level, the haptic strength and its pulses, the kong
// and the Journey stars.
#include <gtest/gtest.h>

#include "bump/rules/MoveSettlement.h"

using Merge = MergeMoveResult::Merge;
using D = MergeDirection;

TEST(MoveSettlement, FirstTileOfAHigherSuitSparks) {
    const std::pair<std::int64_t, int> table[] = {{2, 0},  {4, 0},  {5, 1},  {8, 0},  {9, 2},
                                                  {12, 0}, {13, 3}, {16, 0}, {17, 3}, {19, 0}};
    for (const auto& [level, intensity] : table) {
        EXPECT_EQ(mergeSparkIntensity(level), intensity) << level;
    }
}

TEST(MoveSettlement, HapticStrengthFollowsTheStrongestSpark) {
    EXPECT_EQ(mergeHapticStrength({}), 0);
    const std::vector<Merge> small{{0, 3}, {4, 3}};
    EXPECT_EQ(mergeHapticStrength(small), 1);
    const std::vector<Merge> bamboo{{0, 3}, {1, 3}, {4, 3}, {8, 5}};
    EXPECT_EQ(mergeHapticStrength(bamboo), 2);
    const std::vector<Merge> wanAndEast{{0, 9}, {4, 13}};
    EXPECT_EQ(mergeHapticStrength(wanAndEast), 4);
}

TEST(MoveSettlement, HapticPulsesByStrength) {
    using P = MergeHapticPattern;
    using Pulses = std::vector<MergeHapticPulse>;
    EXPECT_EQ(mergeHapticPulses(-1), Pulses{});
    EXPECT_EQ(mergeHapticPulses(0), Pulses{});
    EXPECT_EQ(mergeHapticPulses(1), (Pulses{{P::alignment, 0}}));
    EXPECT_EQ(mergeHapticPulses(2), (Pulses{{P::levelChange, 0}}));
    EXPECT_EQ(mergeHapticPulses(3), (Pulses{{P::levelChange, 0}, {P::generic, 80}}));
    const Pulses strongest{{P::levelChange, 0}, {P::generic, 80}, {P::levelChange, 160}};
    EXPECT_EQ(mergeHapticPulses(4), strongest);
    EXPECT_EQ(mergeHapticPulses(9), strongest);
}

TEST(MoveSettlement, KongIsTwoEqualMergesInOneLineAcrossTheMove) {
    struct Case {
        std::vector<Merge> merges;
        D direction;
        bool kong;
    };
    const Case cases[] = {
        // Same row: a kong for left and right, not for up and down.
        {{{0, 3}, {1, 3}}, D::left, true},
        {{{2, 3}, {3, 3}}, D::right, true},
        {{{0, 3}, {1, 3}}, D::up, false},
        // Same column of a 4 x 4 board.
        {{{1, 4}, {9, 4}}, D::down, true},
        {{{1, 4}, {9, 4}}, D::left, false},
        // Different levels, or one merge only.
        {{{0, 3}, {1, 4}}, D::left, false},
        {{{0, 3}}, D::left, false},
        // Any pair counts, not only neighbours in the list.
        {{{0, 3}, {4, 5}, {2, 3}}, D::left, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mergeIsKong(c.merges, c.direction, 4), c.kong)
            << c.merges.size() << " merges, direction " << int(c.direction);
    }
}

TEST(MoveSettlement, JourneyStars) {
    EXPECT_EQ(mergeJourneyStars(false, 82, 82), 3);
    EXPECT_EQ(mergeJourneyStars(false, 83, 82), 2);
    EXPECT_EQ(mergeJourneyStars(true, 10, 82), 1);
}
