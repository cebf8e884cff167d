/*
 * Works out one human win's orbs, reason lines and new streak from its arguments alone; storing
 * the streak and the reward day is left to the caller.
 */
#include "classic-solo/rules/SoloWinRewards.h"

#include "classic-solo/rules/Checked.h"

SoloWinRewards soloWinRewards(std::int64_t winStreak, std::optional<std::int64_t> lastRewardDay,
                              std::int64_t today, bool isNewBest) {
    using V = SoloTextValue;
    SoloWinRewards rewards;
    // Step 1.
    rewards.winStreak = checkedAdd(winStreak, 1);
    // Step 2. The first win of the local day.
    if (!lastRewardDay || *lastRewardDay < today) {
        rewards.isDailyFirstWin = true;
        rewards.reasons.push_back(SoloText::localized("Daily first win  +3"));
        rewards.orbs = SoloWinRewards::kDailyFirstWinOrbs;
    }
    // Step 3 and 4.
    if (isNewBest) {
        rewards.reasons.push_back(SoloText::localized("New best score  +2"));
        rewards.orbs += SoloWinRewards::kNewBestOrbs;
    }
    // Tests the streak with this win counted: 4 wins before it give 5, and 5 % 5 == 0 pays. All
    // three rewards together make 3 + 2 + 5 = 10.
    if (rewards.winStreak % SoloWinRewards::kStreakStep == 0) {
        rewards.reasons.push_back(
            SoloText::localized("%lld-win streak  +5", {V::integer(rewards.winStreak)}));
        rewards.orbs += SoloWinRewards::kStreakOrbs;
    }
    return rewards;
}
