// The Match screen's measures: the board takes what the chrome leaves, by height on a wide
// window and by width on a narrow one; the tray's faces stop at 78 points.
#include <gtest/gtest.h>

#include "match/rules/TripleMatchScreenLayout.h"

namespace {

struct Case {
    double width, height;
    double tileWidth, faceSize, trayFaceSize;
};

TEST(TripleMatchScreenLayout, MeasuresFollowTheSize) {
    const Case cases[] = {
        {1280, 720, 390 / 5.6 / 1.35, 0.98 * 390 / 5.6, 0.98 * 390 / 5.6},
        {1920, 1080, 750 / 5.6 / 1.35, 0.98 * 750 / 5.6, 78},
        // Narrow and tall: the width decides.
        {820, 1000, 740 / 8.6, 0.98 * 1.35 * 740 / 8.6, 78},
        // Smaller than the chrome: nothing negative.
        {60, 300, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto m = TripleMatchScreenLayout::measure(c.width, c.height);
        EXPECT_NEAR(m.tileWidth, c.tileWidth, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(m.rowHeight, 1.35 * c.tileWidth, 1e-9);
        EXPECT_NEAR(m.faceSize, c.faceSize, 1e-9);
        EXPECT_NEAR(m.trayFaceSize, c.trayFaceSize, 1e-9);
    }
}

TEST(TripleMatchScreenLayout, TilesStandInTheirColumnAndRow) {
    const auto m = TripleMatchScreenLayout::measure(1280, 720);
    // A face is centred in its column; the layout's last column still fits the board.
    EXPECT_NEAR(m.tileLeft(0), (m.tileWidth - 0.74 * m.faceSize) / 2, 1e-9);
    EXPECT_NEAR(m.tileLeft(7) + 0.74 * m.faceSize + m.tileLeft(0), 8 * m.tileWidth, 1e-9);
    EXPECT_LT(m.tileLeft(7) + 0.74 * m.faceSize, m.boardWidth());
    EXPECT_NEAR(m.tileTop(4) + m.faceSize, 4 * m.rowHeight + 0.98 * m.rowHeight, 1e-9);
    EXPECT_LT(m.tileTop(4) + m.faceSize, m.boardHeight());
}

}  // namespace
