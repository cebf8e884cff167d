// What every duel shares: which duel states are equal, and the case names the views read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "online/rules/DuelState.h"

using namespace duel;

// A default-constructed state has to equal lobby. States that carry a value, the countdown number
// or the winner, are equal only when that value matches too, so countdown(3) differs from
// countdown(2).
TEST(DuelState, EqualOnlyInTheSameCaseWithEqualValues) {
    EXPECT_EQ(DuelState(), DuelState::lobby());
    EXPECT_EQ(DuelState::countdown(3), DuelState::countdown(3));
    EXPECT_NE(DuelState::countdown(3), DuelState::countdown(2));
    EXPECT_NE(DuelState::countdown(1), DuelState::racing());
    EXPECT_EQ(DuelState::finished(DuelWinner::tie), DuelState::finished(DuelWinner::tie));
    EXPECT_NE(DuelState::finished(DuelWinner::localPlayer),
              DuelState::finished(DuelWinner::opponent));
    EXPECT_NE(DuelState::finished(DuelWinner::tie), DuelState::lobby());
    EXPECT_NE(DuelState::rematchWaiting(), DuelState::rematchReceived());
    EXPECT_NE(DuelState::disconnected(), DuelState::racing());

    // Each accessor answers with an empty optional when the state's case carries no such value, so
    // a caller can ask for the number or the winner without checking the phase first.
    EXPECT_EQ(DuelState::countdown(2).countdownNumber(), 2);
    EXPECT_EQ(DuelState::racing().countdownNumber(), std::nullopt);
    EXPECT_EQ(DuelState::finished(DuelWinner::opponent).winner(), DuelWinner::opponent);
    EXPECT_EQ(DuelState::lobby().winner(), std::nullopt);
}

TEST(DuelState, CaseNamesForTheViews) {
    // Two phases with the same raw name would collapse into one entry of the set, and the size
    // check would then fail.
    std::unordered_set<std::string> phases;
    for (auto phase : kAllDuelPhases) {
        phases.emplace(rawName(phase));
    }
    EXPECT_EQ(phases.size(), kAllDuelPhases.size());
    EXPECT_EQ(rawName(DuelState::Phase::rematchReceived), "rematchReceived");
    EXPECT_EQ(rawName(DuelWinner::localPlayer), "localPlayer");
    EXPECT_EQ(rawName(DuelMode::online), "online");
}
