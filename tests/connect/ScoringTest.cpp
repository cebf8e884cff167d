// Points, undo depth and the records of a win, as tables of known answers.
#include <gtest/gtest.h>

#include "connect/rules/Scoring.h"

using namespace connect;

TEST(Combo, QuickChainPointsRunUpToThreeHundred) {
    ComboState combo;
    std::vector<std::int64_t> points;
    for (int i = 0; i < 13; ++i) {
        points.push_back(combo.scoreMatch(1000 + i * 1000));
    }
    EXPECT_EQ(points, (std::vector<std::int64_t>{100, 120, 140, 160, 179, 199, 219, 240, 260, 280,
                                                 300, 300, 300}));
    EXPECT_EQ(combo.count, 13);
}

TEST(Combo, TenQuickMatchesScore1897) {
    ComboState combo;
    std::int64_t total = 0;
    for (int i = 0; i < 10; ++i) {
        total += combo.scoreMatch(i * 500);
    }
    EXPECT_EQ(total, 1897);
}

TEST(Combo, TheWindowIsThreeSecondsFromTheLastMatch) {
    struct Case {
        std::int64_t gapMs;
        std::int64_t points;
        std::int64_t count;
    };
    const Case cases[] = {{2900, 120, 2}, {2999, 120, 2}, {3000, 100, 1}, {10000, 100, 1}};
    for (const auto& c : cases) {
        ComboState combo;
        combo.scoreMatch(50000);
        EXPECT_EQ(combo.scoreMatch(50000 + c.gapMs), c.points) << c.gapMs;
        EXPECT_EQ(combo.count, c.count) << c.gapMs;
    }
}

TEST(Combo, AMismatchResetsTheMultiplierButNotTheWindow) {
    ComboState combo;
    combo.scoreMatch(0);
    combo.scoreMatch(1000);
    combo.mismatch();
    EXPECT_EQ(combo.multiplier, 1.0);
    EXPECT_EQ(combo.count, 2);
    // Still within the window of the last match: the chain goes on from 1.0.
    EXPECT_EQ(combo.scoreMatch(2000), 120);
    EXPECT_EQ(combo.count, 3);
}

TEST(MoveHistory, KeepsTheNewestTen) {
    MoveHistory history;
    for (int i = 0; i < 12; ++i) {
        history.push({{}, i, 1.0});
    }
    EXPECT_EQ(history.size(), 10u);
    std::vector<std::int64_t> popped;
    while (auto entry = history.pop()) {
        popped.push_back(entry->score);
    }
    EXPECT_EQ(popped, (std::vector<std::int64_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_FALSE(history.pop());
}

TEST(BestTime, KeysAndRecords) {
    EXPECT_EQ(bestTimeKey(true, Difficulty::hard), "BestTime_3D_Hard");
    EXPECT_EQ(bestTimeKey(false, Difficulty::easy), "BestTime_2D_Easy");
    EXPECT_EQ(bestTimeKey(false, Difficulty::medium), "BestTime_2D_Medium");
    struct Case {
        std::int64_t stored;
        std::int64_t elapsed;
        bool record;
    };
    const Case cases[] = {
        {0, 95, true},   {100, 95, true}, {95, 95, false},
        {90, 95, false}, {0, 0, false},  // a zero time would read back as "no record"
        {50, 0, false},  {0, 1, true},    {-5, 30, true},  // a corrupt negative record counts as
                                                           // none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNewBestTime(c.stored, c.elapsed), c.record) << c.stored << " " << c.elapsed;
    }
    EXPECT_EQ(storedBestTime(std::nullopt), 0);
    EXPECT_EQ(storedBestTime(-3), 0);
    EXPECT_EQ(storedBestTime(0), 0);
    EXPECT_EQ(storedBestTime(95), 95);
}

TEST(WinRewards, ParTimeBonusAndExperience) {
    EXPECT_EQ(targetTime(95, Difficulty::easy), 95.0);
    EXPECT_EQ(targetTime(0, Difficulty::easy), 120.0);
    EXPECT_EQ(targetTime(0, Difficulty::medium), 180.0);
    EXPECT_EQ(targetTime(0, Difficulty::hard), 240.0);
    // A board cleared in 100 s of 180 with 3000 points earns 3800; in 200 s it earns 3000.
    EXPECT_EQ(3000 + kBonusPerSecond * winBonus(180.0, 100), 3800);
    EXPECT_EQ(3000 + kBonusPerSecond * winBonus(180.0, 200), 3000);
    EXPECT_EQ(winBonus(95.0, 95), 0);
}

TEST(RankTitles, InclusiveBounds) {
    struct Case {
        std::int64_t xp;
        const char* title;
    };
    const Case cases[] = {{0, "Novice"},       {5000, "Novice"},   {5001, "Disciple"},
                          {20000, "Disciple"}, {20001, "Warrior"}, {50000, "Warrior"},
                          {50001, "Master"},   {100000, "Master"}, {100001, "Grandmaster"},
                          {-1, "Grandmaster"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rankTitleForXP(c.xp), c.title) << c.xp;
    }
}
