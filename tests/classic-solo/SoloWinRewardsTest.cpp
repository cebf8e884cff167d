// The Orbs of a human Classic Solo win, by streak, day and best score: a table of known answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classic-solo/rules/SoloWinRewards.h"

namespace {

// Runs soloWinRewards over a table of wins and compares the new streak, the daily flag, the Orbs
// and the reasons. Reasons are turned into English text first, so their wording and order are
// checked too. The day is passed in as a number, so no clock is involved.
std::vector<std::string> english(const std::vector<SoloText>& texts) {
    std::vector<std::string> out;
    for (const SoloText& text : texts) {
        out.push_back(text.english());
    }
    return out;
}

}  // namespace

TEST(SoloWinRewards, TheRewardsOfAWin) {
    struct Case {
        const char* what;
        std::int64_t streakBefore;
        // Empty when no reward day is recorded, which the first case expects to count as a new
        // day.
        std::optional<std::int64_t> lastRewardDay;
        bool isNewBest;
        std::int64_t streak;
        bool daily;
        std::int64_t orbs;
        std::vector<std::string> reasons;
    };
    constexpr std::int64_t today = 2461103;
    // Amounts add up: 3 for the day's first win, 2 for a new best and 5 when the streak reaches 5
    // or 10. With 4 wins before, the streak becomes 5 and pays 3 + 2 + 5 = 10; with 5 before, it
    // becomes 6 and only the daily 3 remains.
    const Case cases[] = {
        {"the very first win, a first best",
         0,
         std::nullopt,
         true,
         1,
         true,
         5,
         {"Daily first win  +3", "New best score  +2"}},
        {"a fifth in a row on a new day, a new best",
         4,
         today - 1,
         true,
         5,
         true,
         10,
         {"Daily first win  +3", "New best score  +2", "5-win streak  +5"}},
        {"a second win the same day", 1, today, false, 2, false, 0, {}},
        {"a tenth in a row the same day", 9, today, false, 10, false, 5, {"10-win streak  +5"}},
        {"a sixth in a row pays no streak",
         5,
         today - 30,
         false,
         6,
         true,
         3,
         {"Daily first win  +3"}},
        {"a reward day after today (the clock went back) is not before today",
         2,
         today + 1,
         true,
         3,
         false,
         2,
         {"New best score  +2"}},
    };
    for (const Case& c : cases) {
        const SoloWinRewards rewards =
            soloWinRewards(c.streakBefore, c.lastRewardDay, today, c.isNewBest);
        EXPECT_EQ(rewards.winStreak, c.streak) << c.what;
        EXPECT_EQ(rewards.isDailyFirstWin, c.daily) << c.what;
        EXPECT_EQ(rewards.orbs, c.orbs) << c.what;
        EXPECT_EQ(english(rewards.reasons), c.reasons) << c.what;
    }
}
