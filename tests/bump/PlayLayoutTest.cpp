// The play screen's arrangement for the space it gets: which layout, how large the board, how
// wide the panels and cards. A wrong measure crops the board or hides a panel.
#include <gtest/gtest.h>

#include "bump/rules/PlayLayout.h"

namespace {

struct Space {
    double width;
    double height;
    bool botActive;
    bool ladderOpen;
    MergePlayLayout expected;
};

using Kind = MergePlayLayoutKind;

const Space kSpaces[] = {
    // Wide: the panels take 17 % of the width within 190-250; the board the smaller of what is
    // left across and down, 240-640, with 70 points fewer down while the bot plays.
    {1400, 800, false, false, {Kind::wide, 610, 238, 0}},
    {1400, 800, true, false, {Kind::wide, 540, 238, 0}},
    {1000, 650, false, false, {Kind::wide, 460, 190, 0}},
    {2560, 1440, false, false, {Kind::wide, 640, 250, 0}},
    {820, 600, false, false, {Kind::wide, 330, 190, 0}},
    // The main window's smallest content and its 16:9 sizes.
    {1209, 680, false, false, {Kind::wide, 490, 205.53, 0}},
    {1920, 1080, true, false, {Kind::wide, 640, 250, 0}},
    // Compact: low landscape spaces.
    {1000, 599, false, false, {Kind::compact, 579, 389, 0}},
    {1000, 500, false, false, {Kind::compact, 480, 488, 0}},
    {700, 190, false, false, {Kind::compact, 180, 488, 0}},
    {500, 300, true, true, {Kind::compact, 280, 220, 0}},
    // Column: everything else; the open ladder strip takes 132 points of height.
    {819, 600, false, false, {Kind::column, 308, 0, 760}},
    {900, 900, false, false, {Kind::column, 608, 0, 760}},
    {700, 1000, false, false, {Kind::column, 684, 0, 672}},
    {700, 1000, false, true, {Kind::column, 576, 0, 672}},
    {1000, 2000, false, false, {Kind::column, 880, 0, 760}},
    {300, 300, false, false, {Kind::column, 190, 0, 272}},
};

}  // namespace

TEST(PlayLayout, EverySpaceGetsItsLayoutAndMeasures) {
    for (const Space& space : kSpaces) {
        SCOPED_TRACE(testing::Message()
                     << space.width << " x " << space.height << (space.botActive ? ", bot" : "")
                     << (space.ladderOpen ? ", ladder open" : ""));
        const MergePlayLayout layout =
            mergePlayLayout(space.width, space.height, space.botActive, space.ladderOpen);
        EXPECT_EQ(layout.kind, space.expected.kind);
        EXPECT_DOUBLE_EQ(layout.boardSide, space.expected.boardSide);
        EXPECT_NEAR(layout.panelWidth, space.expected.panelWidth, 1e-9);
        EXPECT_DOUBLE_EQ(layout.cardWidth, space.expected.cardWidth);
    }
}

TEST(PlayLayout, TheHomeScreenIsNarrowBelow700) {
    EXPECT_TRUE(mergeHomeIsCompact(699));
    EXPECT_FALSE(mergeHomeIsCompact(700));
}
