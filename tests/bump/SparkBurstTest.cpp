// One frame of a spark burst: its ring, core and particles are a pure function of the spark, the
// progress and the cell, so a frame computed twice must be the same picture.
#include <gtest/gtest.h>

#include <cmath>

#include "bump/rules/SparkBurst.h"

namespace {

// Strengths outside 1 to 3 take the nearest end: 5 gives the row of 3, and -1 gives the empty row
// of 0.
TEST(SparkBurst, ParametersByStrength) {
    struct Row {
        int intensity;
        double duration;
        int particles;
    };
    const Row table[] = {{0, 0, 0},    {1, 0.8, 26}, {2, 1.15, 46},
                         {3, 1.5, 72}, {5, 1.5, 72}, {-1, 0, 0}};
    for (const Row& row : table) {
        const MergeBurstParameters p = mergeBurstParameters(row.intensity);
        EXPECT_DOUBLE_EQ(p.duration, row.duration) << row.intensity;
        EXPECT_EQ(p.particles, row.particles) << row.intensity;
    }
    EXPECT_DOUBLE_EQ(mergeBurstParameters(2).ringReach, 1.5);
    EXPECT_DOUBLE_EQ(mergeBurstParameters(3).spread, 2.3);
}

// Levels 4 and 5 sit on either side of the change from Bing to Bamboo, 12 and 13 on either side of
// Wan to Winds. Level 19 shows that dragons share the gold of the winds.
TEST(SparkBurst, TintByMergedLevel) {
    EXPECT_EQ(mergeSparkTint(4), (MergeRgb{0.31, 0.56, 0.84}));
    EXPECT_EQ(mergeSparkTint(5), (MergeRgb{0.27, 0.69, 0.42}));
    EXPECT_EQ(mergeSparkTint(12), (MergeRgb{0.84, 0.35, 0.31}));
    EXPECT_EQ(mergeSparkTint(13), (MergeRgb{0.90, 0.75, 0.33}));
    EXPECT_EQ(mergeSparkTint(19), (MergeRgb{0.90, 0.75, 0.33}));
}

TEST(SparkBurst, HalfwayThroughAStrengthOneBurst) {
    // After 0.4 s of 0.8 s (m = 0.5) at cell pitch 100.
    EXPECT_DOUBLE_EQ(mergeBurstProgress(1, 0.4), 0.5);
    const MergeBurstFrame frame = mergeBurstFrame(42, 1, 0.5, {150, 150}, 100);
    ASSERT_TRUE(frame.visible);
    // Movement eases out as 1 - (1 - m)^3, which is 0.875 at m = 0.5. The radius is then 0.85 x
    // 100 x 0.55 x 0.875 = 40.90625.
    EXPECT_DOUBLE_EQ(frame.ring.radius, 40.90625);
    EXPECT_DOUBLE_EQ(frame.ringWidth, 4.5);
    EXPECT_DOUBLE_EQ(frame.ring.opacity, 0.95 * 0.5);
    EXPECT_DOUBLE_EQ(frame.core.radius, 27.5);
    // The core fades faster than the ring: its factor is 0.25 where the ring still has 0.5.
    EXPECT_DOUBLE_EQ(frame.core.opacity, 0.55 * 0.25);
    ASSERT_EQ(frame.particles.size(), 26u);
    // The test for 3 comes first, so particle 3 is white although it is odd. From 0 the paints run
    // white, tint, gold, white, gold, tint, then repeat.
    for (std::size_t i = 0; i < frame.particles.size(); ++i) {
        const auto& p = frame.particles[i];
        const auto expected = i % 3 == 0   ? MergeBurstFrame::Paint::white
                              : i % 2 == 1 ? MergeBurstFrame::Paint::tint
                                           : MergeBurstFrame::Paint::gold;
        EXPECT_EQ(p.paint, expected) << i;
        EXPECT_DOUBLE_EQ(p.opacity, 0.95 * 0.5);
        // Size 4 to 9, base 1, shrunk by 1 - 0.6 x 0.5.
        EXPECT_GE(p.diameter, 4 * 0.7 - 1e-9);
        EXPECT_LE(p.diameter, 9 * 0.7 + 1e-9);
        // Thrown at most spread x eased x cell, then dropped 0.25 x 35.
        const double dx = p.centre.x - 150;
        // Taking off the drop of 8.75 leaves the throw alone, so its length can be checked in any
        // direction: between 40.90625 and 74.375 here, with 1e-9 for rounding.
        const double dy = p.centre.y - 150 - 0.25 * 100 * 0.35;
        EXPECT_LE(std::hypot(dx, dy), 1.0 * 0.875 * 100 * 0.85 + 1e-9);
        EXPECT_GE(std::hypot(dx, dy), 0.55 * 0.875 * 100 * 0.85 - 1e-9);
    }
}

// At progress 0 nothing has moved or shrunk yet, so the ring has radius 0 and diameters show the
// base of 1.3 alone: 5.2 to 11.7.
TEST(SparkBurst, StrongerBurstsUseTheirWidthAndBase) {
    const MergeBurstFrame two = mergeBurstFrame(7, 2, 0.0, {0, 0}, 100);
    EXPECT_DOUBLE_EQ(two.ringWidth, 12);
    EXPECT_DOUBLE_EQ(two.ring.radius, 0);
    ASSERT_EQ(two.particles.size(), 46u);
    for (const auto& p : two.particles) {
        EXPECT_GE(p.diameter, 4 * 1.3 - 1e-9);
        EXPECT_LE(p.diameter, 9 * 1.3 + 1e-9);
    }
    // Strength 5 draws as 3.
    EXPECT_EQ(mergeBurstFrame(7, 5, 0.2, {0, 0}, 100).particles.size(), 72u);
    // The ring never gets thinner than 1.5.
    EXPECT_DOUBLE_EQ(mergeBurstFrame(7, 3, 0.99, {0, 0}, 100).ringWidth, 1.5);
}

TEST(SparkBurst, SameSeedSameFrameAndNothingOnceOver) {
    const MergeBurstFrame a = mergeBurstFrame(123456789, 3, 0.3, {10, 20}, 80);
    const MergeBurstFrame b = mergeBurstFrame(123456789, 3, 0.3, {10, 20}, 80);
    // Must stop the test on a mismatch, since the loop indexes both lists by the size of the
    // first.
    ASSERT_EQ(a.particles.size(), b.particles.size());
    for (std::size_t i = 0; i < a.particles.size(); ++i) {
        EXPECT_EQ(a.particles[i].centre, b.particles[i].centre);
        EXPECT_EQ(a.particles[i].diameter, b.particles[i].diameter);
    }
    const MergeBurstFrame other = mergeBurstFrame(987654321, 3, 0.3, {10, 20}, 80);
    // Both seeds give the same number of particles, so only a position can tell the two frames
    // apart.
    EXPECT_NE(a.particles[1].centre, other.particles[1].centre);

    // Progress 1 is already over, and strength 0 is not drawn even early in its course.
    EXPECT_FALSE(mergeBurstFrame(1, 1, 1.0, {0, 0}, 100).visible);
    EXPECT_FALSE(mergeBurstFrame(1, 0, 0.1, {0, 0}, 100).visible);
    // Strength 0 has a duration of 0. Its progress must come out as finished, because a plain 0 /
    // 0 would be NaN, which fails every comparison.
    EXPECT_GE(mergeBurstProgress(0, 0), 1);
    // A frame kept by the caller is refilled, not grown.
    MergeBurstFrame kept;
    fillMergeBurstFrame(kept, 5, 3, 0.1, {0, 0}, 100);
    fillMergeBurstFrame(kept, 5, 3, 0.2, {0, 0}, 100);
    // The second fill has to replace the first one's particles; appending would leave 144.
    EXPECT_EQ(kept.particles.size(), 72u);
    // Filling past the end must also empty the list, or the particles of the last visible frame
    // would remain in the kept frame.
    fillMergeBurstFrame(kept, 5, 3, 1.2, {0, 0}, 100);
    EXPECT_FALSE(kept.visible);
    EXPECT_TRUE(kept.particles.empty());
}

}  // namespace
