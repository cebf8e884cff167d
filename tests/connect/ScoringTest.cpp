// Points, undo depth and the records of a win, as tables of known answers.
#include <gtest/gtest.h>

#include <limits>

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

// Stored values come back from the defaults as anything at all: the extremes of the 64-bit range
// and 2^53 + 1 (the first count a double cannot hold) must give sane records, par times, bonuses
// and totals, never a wrapped or undefined one.
TEST(ExtremeStoredValues, RecordsParTimesAndExperienceStaySane) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kPastDoubles = (std::int64_t{1} << 53) + 1;
    struct Case {
        std::int64_t stored;
        std::int64_t bestTime;  // as read back
    };
    const Case times[] = {{kMax, 0},
                          {kMin, 0},
                          {kPastDoubles, 0},
                          {kMaximumRecordSeconds + 1, 0},
                          {kMaximumRecordSeconds, kMaximumRecordSeconds},
                          {95, 95}};
    for (const auto& c : times) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(storedBestTime(c.stored), c.bestTime);
        const double par = targetTime(storedBestTime(c.stored), Difficulty::hard);
        EXPECT_EQ(par, c.bestTime > 0 ? static_cast<double>(c.bestTime) : 240.0);
        // A board won in 60 s beats any record read as absent.
        EXPECT_EQ(isNewBestTime(storedBestTime(c.stored), 60), c.bestTime == 0 || c.bestTime > 60);
        EXPECT_EQ(isNewBestTime(c.stored, 60), c.bestTime == 0 || c.bestTime > 60);
        const std::int64_t bonus = winBonus(par, 60);
        EXPECT_GE(bonus, 0);
        EXPECT_LE(bonus, kMaximumRecordSeconds);
    }
    // The bonus of a par time beyond the 64-bit range stops at the longest record.
    EXPECT_EQ(winBonus(1e300, 0), kMaximumRecordSeconds);
    EXPECT_EQ(winBonus(-1e300, 0), 0);
    EXPECT_EQ(winBonus(std::numeric_limits<double>::quiet_NaN(), 0), 0);
    // A time beyond the longest record is none: it could not be read back.
    EXPECT_FALSE(isNewBestTime(0, kMaximumRecordSeconds + 1));

    struct Total {
        std::int64_t stored;
        std::int64_t score;
        std::int64_t after;
    };
    const Total totals[] = {{kMax, 3800, kMax}, {kMax - 100, 3800, kMax},
                            {kMin, 3800, 3800},  // a damaged negative total starts from 0
                            {-1, 0, 0},         {kPastDoubles, 2, kPastDoubles + 2},
                            {0, kMax, kMax}};
    for (const auto& t : totals) {
        EXPECT_EQ(experienceAfterWin(t.stored, t.score), t.after) << t.stored << " " << t.score;
    }
    EXPECT_EQ(storedExperience(kMin), 0);
    EXPECT_EQ(storedExperience(kPastDoubles), kPastDoubles);
}
