// Trackpad swipes as moves: one move per gesture, never from the coasting, and not again within
// 0.28 s; a mouse wheel never moves the board.
#include <gtest/gtest.h>

#include "bump/rules/MergeSwipe.h"

namespace {

using Phase = MergeSwipeTracker::Phase;

MergeSwipeTracker::Event scroll(Phase phase, double dx, double dy, double time,
                                bool inverted = true) {
    MergeSwipeTracker::Event e;
    e.precise = true;
    e.phase = phase;
    e.inverted = inverted;
    e.dx = dx;
    e.dy = dy;
    e.time = time;
    return e;
}

TEST(MergeSwipe, OneMovePerGestureOnceItPasses38) {
    MergeSwipeTracker t;
    // 30 points, then 10 more: the move comes at 40; further travel moves nothing.
    EXPECT_FALSE(t.handle(scroll(Phase::began, 30, 0, 10.00)).move);
    const auto fired = t.handle(scroll(Phase::changed, 10, 0, 10.02));
    EXPECT_TRUE(fired.consumed);
    EXPECT_EQ(fired.move, MergeDirection::right);
    EXPECT_FALSE(t.handle(scroll(Phase::changed, 50, 0, 10.04)).move);
    EXPECT_FALSE(t.handle(scroll(Phase::changed, -90, 0, 10.06)).move);
    const auto end = t.handle(scroll(Phase::ended, 0, 0, 10.08));
    EXPECT_TRUE(end.consumed);
    EXPECT_FALSE(t.fired());
    EXPECT_EQ(t.accX(), 0);
}

TEST(MergeSwipe, DirectionFollowsTheFingersAndTiesGoVertical) {
    struct Row {
        double dx;
        double dy;
        bool inverted;
        MergeDirection expected;
    };
    const Row table[] = {
        // Natural scrolling: the deltas follow the fingers.
        {40, -40, true, MergeDirection::up},
        {-40, 39, true, MergeDirection::left},
        {0, 39, true, MergeDirection::down},
        // Classic scrolling: the deltas run against the fingers.
        {-39, 0, false, MergeDirection::right},
        {0, 39, false, MergeDirection::up},
    };
    for (const Row& row : table) {
        MergeSwipeTracker t;
        const auto v = t.handle(scroll(Phase::began, row.dx, row.dy, 1, row.inverted));
        EXPECT_EQ(v.move, row.expected) << row.dx << ", " << row.dy;
    }
}

TEST(MergeSwipe, ASecondGestureWaits028sAndDropsWhatCameEarlier) {
    MergeSwipeTracker t;
    EXPECT_EQ(t.handle(scroll(Phase::began, 0, 50, 5.0)).move, MergeDirection::down);
    t.handle(scroll(Phase::ended, 0, 0, 5.05));
    // Begins 0.2 s after the move: its first 35 points are dropped.
    EXPECT_FALSE(t.handle(scroll(Phase::began, 35, 0, 5.2)).move);
    EXPECT_FALSE(t.handle(scroll(Phase::changed, 0, 0, 5.28)).move);
    EXPECT_EQ(t.accX(), 0);
    // After 0.28 s only what arrives now counts.
    EXPECT_FALSE(t.handle(scroll(Phase::changed, 30, 0, 5.30)).move);
    EXPECT_EQ(t.handle(scroll(Phase::changed, 10, 0, 5.32)).move, MergeDirection::right);
}

TEST(MergeSwipe, CoastingIsSwallowedAndWheelsPassOn) {
    MergeSwipeTracker t;
    auto coast = scroll(Phase::none, 200, 0, 1);
    coast.momentum = true;
    const auto swallowed = t.handle(coast);
    EXPECT_TRUE(swallowed.consumed);
    EXPECT_FALSE(swallowed.move);

    auto wheel = scroll(Phase::none, 0, 120, 2);
    wheel.precise = false;
    const auto passed = t.handle(wheel);
    EXPECT_FALSE(passed.consumed);
    EXPECT_FALSE(passed.move);
}

TEST(MergeSwipe, WithoutPhasesAPauseStartsANewGesture) {
    MergeSwipeTracker t;
    EXPECT_FALSE(t.handle(scroll(Phase::none, 0, -20, 1.00)).move);
    EXPECT_EQ(t.handle(scroll(Phase::none, 0, -20, 1.02)).move, MergeDirection::up);
    // The same stream goes on: no second move.
    EXPECT_FALSE(t.handle(scroll(Phase::none, 0, -60, 1.05)).move);
    EXPECT_FALSE(t.handle(scroll(Phase::none, 0, -60, 1.15)).move);
    // After a pause of more than 0.15 s (and 0.28 s after the move) a new gesture moves again.
    EXPECT_FALSE(t.handle(scroll(Phase::none, 20, 0, 1.40)).move);
    EXPECT_EQ(t.handle(scroll(Phase::none, 20, 0, 1.42)).move, MergeDirection::right);
}

}  // namespace
