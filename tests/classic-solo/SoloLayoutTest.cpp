// The measures of the Classic tile views and the Solo screen, from known answers.
#include <gtest/gtest.h>

#include "classic-solo/rules/SoloLayout.h"

namespace {

using namespace SoloLayout;

TEST(SoloLayoutTest, tileSizesFollowTheirHeight) {
    struct Case {
        double height, width, radius;
    };
    for (const Case& c : {Case{42, 31.08, 4.662}, Case{20, 14.8, 3.0}, Case{100, 74, 11.1}}) {
        EXPECT_NEAR(tileWidth(c.height), c.width, 1e-9) << c.height;
        EXPECT_NEAR(cornerRadius(tileWidth(c.height)), c.radius, 1e-9) << c.height;
    }
}

TEST(SoloLayoutTest, stacksOfSlots) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1},   {2, 1},  {3, 2},
                                         {4, 2}, {35, 18}, {70, 35}};
    for (auto [slots, stacks] : cases) {
        EXPECT_EQ(stacksFor(slots), stacks) << slots;
    }
}

// The strip of a fresh Hard hand: one row of 18 stacks, the last one a single highlighted back.
TEST(SoloLayoutTest, aFullHardWall) {
    const WallLayout wall = wallLayout(35, 0, 60, 1184, 35);
    EXPECT_DOUBLE_EQ(wall.tileHeight, 51);
    EXPECT_NEAR(wall.tileWidth, 37.74, 1e-9);
    EXPECT_NEAR(wall.gap, 6.0384, 1e-9);
    EXPECT_EQ(wall.stacksPerRow, 27);
    ASSERT_EQ(wall.rows.size(), 1u);
    ASSERT_EQ(wall.rows[0].size(), 18u);
    EXPECT_EQ(wall.rows[0][16].backs, 2);
    EXPECT_FALSE(wall.rows[0][16].isLast);
    EXPECT_EQ(wall.rows[0][17].backs, 1);
    EXPECT_TRUE(wall.rows[0][17].isLast);
    EXPECT_EQ(wall.reservedRows, 1);
}

// Replacement draws leave gaps at the strip's start; regular draws shorten its end.
TEST(SoloLayoutTest, gapsAtTheStartAfterKongs) {
    const WallLayout wall = wallLayout(4, 2, 60, 1184, 35);
    ASSERT_EQ(wall.rows.size(), 1u);
    ASSERT_EQ(wall.rows[0].size(), 3u);
    EXPECT_EQ(wall.rows[0][0].backs, 0);
    EXPECT_EQ(wall.rows[0][1].backs, 2);
    EXPECT_EQ(wall.rows[0][2].backs, 2);
    EXPECT_TRUE(wall.rows[0][2].isLast);
}

TEST(SoloLayoutTest, smallAndSpentWalls) {
    struct Case {
        int remaining;
        std::size_t stacks;
        int lastBacks;
    };
    for (const Case& c : {Case{2, 1, 2}, Case{1, 1, 1}, Case{0, 1, 0}, Case{-3, 1, 0}}) {
        const WallLayout wall = wallLayout(c.remaining, 0, 60, 1184, 50);
        ASSERT_EQ(wall.rows.size(), 1u) << c.remaining;
        ASSERT_EQ(wall.rows[0].size(), c.stacks) << c.remaining;
        EXPECT_EQ(wall.rows[0].back().backs, c.lastBacks) << c.remaining;
    }
}

// The stacks area keeps the height of the largest count it must show, so it never jumps.
TEST(SoloLayoutTest, theAreaKeepsItsHeight) {
    // 56-point backs: 41.44 wide, 27 a row in 1184 points; Easy's 70 draws need 35 stacks.
    const WallLayout full = wallLayout(70, 0, 93.67, 1184, 70, 56.0);
    const WallLayout spent = wallLayout(0, 0, 93.67, 1184, 70, 56.0);
    EXPECT_EQ(full.stacksPerRow, 24);
    EXPECT_EQ(full.rows.size(), 2u);
    EXPECT_EQ(full.reservedRows, 2);
    EXPECT_EQ(spent.reservedRows, 2);
    EXPECT_DOUBLE_EQ(full.areaHeight, spent.areaHeight);
    const double lift = 0.12 * 56;
    EXPECT_NEAR(full.areaHeight, (5 + lift) + 2 * (56 + lift) + lift, 1e-9);
    // An Extend beyond the budget makes room for the larger count.
    EXPECT_EQ(wallLayout(78, 0, 93.67, 1184, 70, 56.0).reservedRows, 2);
    EXPECT_EQ(wallLayout(100, 0, 93.67, 1184, 70, 56.0).reservedRows, 3);
}

TEST(SoloLayoutTest, theWallTileFromTheHandOrItsOverride) {
    EXPECT_DOUBLE_EQ(wallLayout(10, 0, 30, 1184, 35).tileHeight, 34);
    EXPECT_DOUBLE_EQ(wallLayout(10, 0, 60, 1184, 35, 0.0).tileHeight, 51);
    EXPECT_DOUBLE_EQ(wallLayout(10, 0, 60, 1184, 35, 56.0).tileHeight, 56);
    // A width narrower than one stack still lays one stack a row.
    EXPECT_EQ(wallLayout(10, 0, 60, 5, 35).stacksPerRow, 1);
}

TEST(SoloLayoutTest, theSoloScreen) {
    EXPECT_NEAR(handTileHeight(4), 1184 / (14 * 1.22) / 0.74, 1e-9);
    EXPECT_NEAR(handTileHeight(4), 93.67, 0.01);
    EXPECT_DOUBLE_EQ(handTileHeight(3), 100);
    EXPECT_NEAR(canvasScale(820, 560, false), 820.0 / 1240, 1e-9);
    EXPECT_NEAR(canvasScale(820, 560, true), 0.64, 1e-9);
    EXPECT_NEAR(canvasScale(1280, 720, false), 1.0, 1e-9);
    EXPECT_NEAR(canvasScale(1920, 1080, false), 1920.0 / 1240, 1e-9);
    EXPECT_DOUBLE_EQ(canvasScale(100, 100, false), 0.3);
    EXPECT_DOUBLE_EQ(declaredKongTileHeight(40), 26);
    EXPECT_DOUBLE_EQ(declaredKongTileHeight(80), 40);
}

}  // namespace
