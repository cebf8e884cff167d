// The Connect Duel's vocabulary: the power-up names peers exchange, and the case names.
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
    // The near misses differ from a real name only by letter case, a doubled or leading space, or
    // the enum's own spelling, so a parser that trimmed or folded case would fail here.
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
    // The round trip ties the two functions together: a listed power-up whose raw name did not
    // parse back would fail.
    for (DuelPowerUpType type : kAllPowerUps) {
        EXPECT_EQ(powerUpFromRawName(rawName(type)), type);
    }
}

TEST(DuelTypes, CaseNamesForTheViews) {
    EXPECT_EQ(rawName(DuelTarget::opponent), "opponent");
}

TEST(TilePosition, HashableByAllThreeFields) {
    // Four entries leave three places because {1, 2, 0} repeats. {2, 1, 0} swaps the first two
    // fields and {1, 2, 1} changes just the third.
    const std::unordered_set<TilePosition> places{{1, 2, 0}, {2, 1, 0}, {1, 2, 1}, {1, 2, 0}};
    EXPECT_EQ(places.size(), 3u);
    EXPECT_TRUE(places.contains(TilePosition{2, 1, 0}));
}
