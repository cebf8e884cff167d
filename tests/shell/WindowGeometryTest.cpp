// Fitting the main window: the largest 16:9 frame, requested sizes, the floor and the clamps.
#include <gtest/gtest.h>

#include "shell/WindowGeometry.h"

namespace {

struct FitCase {
    const char* name;
    QSizeF visible;
    double width;
    double height;
    bool largest;
    QSizeF expected;
};

class FitWindowFrame : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowFrame, GivesTheExpectedSize) {
    const FitCase& c = GetParam();
    const QRectF visible(QPointF(0, 0), c.visible);
    const QRectF current(QPointF(100, 100), QSizeF(1209, 680));
    const QRectF frame = fitWindowFrame(visible, current, c.width, c.height, c.largest);
    EXPECT_NEAR(frame.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(frame.height(), c.expected.height(), 1e-9);
}

const double kFloorWidth = 680.0 * 16.0 / 9.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWindowFrame,
    ::testing::Values(
        FitCase{"LargestOn1512x944", {1512, 944}, 0, 0, true, {1488, 837}},
        FitCase{"TooLargeRequestFallsBackToLargest", {1440, 875}, 1920, 1080, false, {1416, 796.5}},
        FitCase{"RequestThatFits", {1440, 875}, 1280, 720, false, {1280, 720}},
        FitCase{"ExactFitCounts", {1944, 1104}, 1920, 1080, false, {1920, 1080}},
        FitCase{"FloorLiftsToMinimum", {1280, 700}, 0, 0, true, {kFloorWidth, 680}},
        FitCase{"NoFloorOnSmallScreens", {1100, 600}, 0, 0, true, {1024, 576}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitWindowFramePosition, CentresOnTheOldFrameAndStaysInside) {
    const QRectF visible(0, 25, 1440, 875);
    const QRectF current(200, 200, 1000, 600);
    const QRectF frame = fitWindowFrame(visible, current, 1280, 720, false);
    EXPECT_EQ(frame.size(), QSizeF(1280, 720));
    EXPECT_EQ(frame.center(), current.center());

    // Near the bottom right corner the frame is pushed back inside.
    const QRectF corner(1300, 800, 100, 80);
    const QRectF clamped = fitWindowFrame(visible, corner, 1280, 720, false);
    EXPECT_DOUBLE_EQ(clamped.right(), visible.right());
    EXPECT_DOUBLE_EQ(clamped.bottom(), visible.bottom());
}

TEST(FitWindowFramePosition, KeepsTheTopEdgeWhenTallerThanTheScreen) {
    // The floor makes the frame 680 high on a 600-high area: the top edge stays visible.
    const QRectF visible(10, 20, 1300, 600);
    const QRectF frame = fitWindowFrame(visible, QRectF(10, 20, 1300, 600), 0, 0, true);
    EXPECT_DOUBLE_EQ(frame.height(), 680);
    EXPECT_DOUBLE_EQ(frame.top(), visible.top());
    EXPECT_GT(frame.bottom(), visible.bottom());
}

TEST(FitWindowFrameChrome, FitsTheContentAndAddsTheChrome) {
    // A menu bar of 30 and no side decorations: the content is the largest 16:9 of the rest.
    const QRectF frame =
        fitWindowFrame(QRectF(0, 0, 1512, 944), QRectF(0, 0, 800, 600), 0, 0, true, {0, 30});
    EXPECT_DOUBLE_EQ(frame.width(), 1488);
    EXPECT_DOUBLE_EQ(frame.height(), 837 + 30);
}

TEST(AspectTolerance, LockAcceptsNearSixteenByNine) {
    EXPECT_TRUE(isWithinAspect({1209, 680}));
    EXPECT_FALSE(isWithinAspect({1024, 768}));
    EXPECT_FALSE(isWithinAspect({16, 0}));  // height 0 counts as 1
}

}  // namespace
