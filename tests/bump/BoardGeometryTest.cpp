// The board's and the ladder's measures: a wrong pitch or height puts tiles off their cells, a
// wrong swipe rule moves the board the wrong way.
#include <gtest/gtest.h>

#include "bump/rules/BoardGeometry.h"

namespace {

// A center lies half a pitch in from its cell's corner. At pitch 100, cell 5 is in row 1 and
// column 1, so both coordinates are 1 x 100 + 50 = 150.
TEST(BoardGeometry, FourByFourBoardOfSide400) {
    EXPECT_DOUBLE_EQ(mergeCellPitch(400, 4), 100);
    EXPECT_EQ(mergeCellCenter(5, 4, 400), (MergePoint{150, 150}));
    EXPECT_EQ(mergeCellCenter(0, 4, 400), (MergePoint{50, 50}));
    EXPECT_EQ(mergeCellCenter(15, 4, 400), (MergePoint{350, 350}));
    // Row-major: cell 7 is the last of the second row.
    EXPECT_EQ(mergeCellCenter(7, 4, 400), (MergePoint{350, 150}));
    // Height grows with the level, from 73.32 at level 1 to 83.66 at level 5, but levels 12 and 19
    // share 94, so growth has stopped by then.
    EXPECT_NEAR(mergeBoardTileHeight(100, 1), 73.32, 1e-9);
    EXPECT_NEAR(mergeBoardTileHeight(100, 5), 83.66, 1e-9);
    EXPECT_NEAR(mergeBoardTileHeight(100, 12), 94, 1e-9);
    EXPECT_NEAR(mergeBoardTileHeight(100, 19), 94, 1e-9);
}

TEST(BoardGeometry, TileMeasuresAndTheirMinimums) {
    // At 20 points the minimums win: radius 3 over 2.22, edge 1 over 0.74, ring 2.
    const MergeTileGeometry small = mergeTileGeometry(20);
    EXPECT_NEAR(small.width, 14.8, 1e-9);
    EXPECT_DOUBLE_EQ(small.radius, 3);
    EXPECT_DOUBLE_EQ(small.edge, 1);
    EXPECT_DOUBLE_EQ(small.ringWidth, 2);
    EXPECT_NEAR(small.inset, 0.888, 1e-9);
    // At 300 the proportions win: the width is 0.74 x 300 = 222, and radius, edge and ring are
    // 0.15, 0.05 and 0.055 of that width.
    const MergeTileGeometry large = mergeTileGeometry(300);
    EXPECT_NEAR(large.width, 222, 1e-9);
    EXPECT_NEAR(large.radius, 33.3, 1e-9);
    EXPECT_NEAR(large.edge, 11.1, 1e-9);
    EXPECT_NEAR(large.ringWidth, 12.21, 1e-9);
}

struct Swipe {
    double dx;
    double dy;
    std::optional<MergeDirection> expected;
};

TEST(BoardGeometry, DragBecomesASwipePast26Points) {
    // The limit itself is no swipe yet: 26 gives nothing, 26.5 does. The longer axis decides and
    // its sign picks the side, with y growing downward.
    const Swipe table[] = {
        {26, 0, std::nullopt},
        {0, -26, std::nullopt},
        {26.5, 0, MergeDirection::right},
        {-26.5, 3, MergeDirection::left},
        {2, 27, MergeDirection::down},
        {-2, -27, MergeDirection::up},
        // A tie goes to the vertical axis.
        {30, 30, MergeDirection::down},
        {-30, -30, MergeDirection::up},
        {30, -30, MergeDirection::up},
        {-40, 39, MergeDirection::left},
    };
    for (const Swipe& s : table) {
        EXPECT_EQ(mergeSwipeDirection(s.dx, s.dy), s.expected) << s.dx << ", " << s.dy;
    }
}

TEST(BoardGeometry, ArrowsStandInFromTheEdgeTheyPointAt) {
    const double side = 400;
    // Move arrows stand 54 points in from their edge, so right is at 400 - 54 = 346, and halfway
    // along the other axis.
    EXPECT_EQ(mergeMoveArrowPosition(MergeDirection::left, side), (MergePoint{54, 200}));
    EXPECT_EQ(mergeMoveArrowPosition(MergeDirection::right, side), (MergePoint{346, 200}));
    EXPECT_EQ(mergeMoveArrowPosition(MergeDirection::up, side), (MergePoint{200, 54}));
    EXPECT_EQ(mergeMoveArrowPosition(MergeDirection::down, side), (MergePoint{200, 346}));
    // The drift is an offset of 26 points toward the arrow's own edge, independent of the board's
    // side.
    EXPECT_EQ(mergeMoveArrowDrift(MergeDirection::left), (MergePoint{-26, 0}));
    EXPECT_EQ(mergeMoveArrowDrift(MergeDirection::down), (MergePoint{0, 26}));
    // Hint arrows stand closer to the edge, 30 points in: 400 - 30 = 370.
    EXPECT_EQ(mergeHintArrowPosition(MergeDirection::right, side), (MergePoint{370, 200}));
    EXPECT_EQ(mergeHintArrowPosition(MergeDirection::up, side), (MergePoint{200, 30}));
}

TEST(BoardGeometry, LadderPanelTilesShrinkButNeverGrow) {
    // Below 236 the height shrinks in proportion; from 236 up the factor is held at 1, so 400
    // still gives 40.
    EXPECT_NEAR(mergeLadderPanelTileHeight(190, 34), 190.0 / 236 * 34, 1e-9);
    EXPECT_NEAR(mergeLadderPanelTileHeight(190, 34), 27.37, 0.01);
    EXPECT_NEAR(mergeLadderPanelTileHeight(190, 56), 45.08, 0.01);
    EXPECT_DOUBLE_EQ(mergeLadderPanelTileHeight(236, 40), 40);
    EXPECT_DOUBLE_EQ(mergeLadderPanelTileHeight(400, 40), 40);
}

TEST(BoardGeometry, LadderStripBaseFitsTheFirstRowWithin18To40) {
    const std::array<double, 3> scales{0.78, 0.89, 1};
    // 329 / (2.67 x 2.96) = 41.63, held at 40; at 200 points 16.32, held at 18.
    EXPECT_DOUBLE_EQ(mergeLadderStripBase(400, scales), 40);
    EXPECT_DOUBLE_EQ(mergeLadderStripBase(200, scales), 18);
    // Between the limits nothing is held: 300 - 71 leaves 229, 2.67 is the sum of the three
    // scales, and the base comes to about 28.98.
    EXPECT_NEAR(mergeLadderStripBase(300, scales), 229 / (2.67 * 2.96), 1e-9);
    EXPECT_NEAR(mergeLadderStripBase(300, scales) * 0.78, 22.6, 0.01);
}

}  // namespace
