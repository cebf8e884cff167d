#pragma once
// The Orbs of a human Classic Solo win, each with the reason the result card shows: 3 for the
// first win of a local day, 2 for a new best score, 5 for every fifth win in a row.
//
// A day is any count of local calendar days that grows by one from one day to the next (the
// model uses the Julian day number), so that the rule needs no calendar.

#include <cstdint>
#include <optional>
#include <vector>

#include "classic-solo/rules/SoloText.h"

struct SoloWinRewards {
    static constexpr std::int64_t kDailyFirstWinOrbs = 3;
    static constexpr std::int64_t kNewBestOrbs = 2;
    static constexpr std::int64_t kStreakOrbs = 5;
    static constexpr std::int64_t kStreakStep = 5;

    // Human wins in a row, this one included.
    std::int64_t winStreak = 0;
    // The first win of the day: today becomes the day of the last daily reward.
    bool isDailyFirstWin = false;
    std::int64_t orbs = 0;
    std::vector<SoloText> reasons;

    friend bool operator==(const SoloWinRewards&, const SoloWinRewards&) = default;
};

// The rewards of a human win, from the streak before it, the day of the last daily reward (none
// when never paid or unreadable), today, and whether the win set a new best score.
SoloWinRewards soloWinRewards(std::int64_t winStreak, std::optional<std::int64_t> lastRewardDay,
                              std::int64_t today, bool isNewBest);
