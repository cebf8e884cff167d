// The duel vocabulary: the power-up names peers exchange, and which duel states are equal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "duel/rules/DuelTypes.h"

using namespace duel;

TEST(DuelPowerUpType, OnlyTheExactRawNameNamesAPowerUp) {
    struct Case {
        const char* text;
        std::optional<DuelPowerUpType> type;
    };
    const Case cases[] = {
        {"Shuffle Storm", DuelPowerUpType::shuffleStorm},
        {"Tile Freeze", DuelPowerUpType::tileFreeze},
        {"Fog of War", DuelPowerUpType::fogOfWar},
        {"tile freeze", std::nullopt},
        {"Fog Of War", std::nullopt},
        {"TILE FREEZE", std::nullopt},
        {"Tile  Freeze", std::nullopt},
        {" Tile Freeze", std::nullopt},
        {"tileFreeze", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(powerUpFromRawName(c.text), c.type) << '"' << c.text << '"';
    }
    for (DuelPowerUpType type : kAllPowerUps) {
        EXPECT_EQ(powerUpFromRawName(rawName(type)), type);
    }
}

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

    EXPECT_EQ(DuelState::countdown(2).countdownNumber(), 2);
    EXPECT_EQ(DuelState::racing().countdownNumber(), std::nullopt);
    EXPECT_EQ(DuelState::finished(DuelWinner::opponent).winner(), DuelWinner::opponent);
    EXPECT_EQ(DuelState::lobby().winner(), std::nullopt);
}

TEST(DuelTypes, CaseNamesForTheViews) {
    std::unordered_set<std::string> phases;
    for (auto phase : kAllDuelPhases) {
        phases.emplace(rawName(phase));
    }
    EXPECT_EQ(phases.size(), kAllDuelPhases.size());
    EXPECT_EQ(rawName(DuelState::Phase::rematchReceived), "rematchReceived");
    EXPECT_EQ(rawName(DuelWinner::localPlayer), "localPlayer");
    EXPECT_EQ(rawName(DuelMode::online), "online");
    EXPECT_EQ(rawName(DuelTarget::opponent), "opponent");
}

TEST(TilePosition, HashableByAllThreeFields) {
    const std::unordered_set<TilePosition> places{{1, 2, 0}, {2, 1, 0}, {1, 2, 1}, {1, 2, 0}};
    EXPECT_EQ(places.size(), 3u);
    EXPECT_TRUE(places.contains(TilePosition{2, 1, 0}));
}
