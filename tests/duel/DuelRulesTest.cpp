// The race rules without a clock: power-up effects and bot pauses, the per-side cooldown, the
// sweep of expired records, the verdict after a lost connection, and the draws of watched duels.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "duel/rules/DuelRules.h"
#include "foundation/rules/Random.h"

using namespace duel;
using connect::Difficulty;
using connect::LayoutType;
using connect::TileSet;

namespace {

// Replays fixed words, then ones (1 draws the first case of a bounded draw without rejection).
connect::DrawSource scripted(std::vector<std::uint64_t> words) {
    return connect::DrawSource([words, at = std::size_t{0}]() mutable {
        return at < words.size() ? words[at++] : std::uint64_t{1};
    });
}

// The word that makes randomClosed(0, 1) return k / 2^53 (k below 2^53): the bounded draw of
// 2^53 + 1 keeps the high half of word * (2^53 + 1), which is k for word = k * 2^11 + 1.
std::uint64_t unitWord(double u) {
    const auto k = static_cast<std::uint64_t>(u * 9007199254740992.0);
    return (k << 11) + 1;
}

}  // namespace

TEST(PowerUpEffects, BoardTimesAndBotPausesByLevel) {
    struct Case {
        DuelPowerUpType type;
        int level;
        std::optional<double> board;
        std::optional<double> pause;
    };
    const Case cases[] = {
        {DuelPowerUpType::shuffleStorm, 1, std::nullopt, std::nullopt},
        {DuelPowerUpType::shuffleStorm, 10, std::nullopt, std::nullopt},
        {DuelPowerUpType::tileFreeze, 1, 3.0, 3.0},
        {DuelPowerUpType::tileFreeze, 10, 3.0, 3.0},
        {DuelPowerUpType::fogOfWar, 1, 5.0, 3.0},
        {DuelPowerUpType::fogOfWar, 6, 5.0, 3.0},
        {DuelPowerUpType::fogOfWar, 7, 5.0, std::nullopt},
        {DuelPowerUpType::fogOfWar, 10, 5.0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boardEffectSeconds(c.type), c.board) << rawName(c.type);
        EXPECT_EQ(botPauseSeconds(c.type, c.level), c.pause) << rawName(c.type) << " " << c.level;
    }
}

TEST(PowerUpCooldown, SixSecondsBetweenTwoHitsOnOneSide) {
    struct Step {
        std::int64_t atMs;
        bool admitted;
    };
    // A drop does not move the clock: the next hit counts from the last admitted one.
    const Step steps[] = {{0, true},      {5999, false}, {6000, true},  {6001, false},
                          {11999, false}, {12000, true}, {20000, true}, {20100, false}};
    PowerUpCooldown cooldown;
    EXPECT_FALSE(cooldown.lastMs());
    for (const Step& step : steps) {
        EXPECT_EQ(cooldown.admit(step.atMs), step.admitted) << step.atMs;
    }
    EXPECT_EQ(cooldown.lastMs(), 20000);
    cooldown.reset();
    EXPECT_TRUE(cooldown.admit(20100));
}

TEST(PowerUpRecords, SweepDropsTheExpiredAndTheInstantOnes) {
    std::vector<ActivePowerUp> records = {
        {1, DuelPowerUpType::shuffleStorm, DuelTarget::opponent, std::nullopt},
        {2, DuelPowerUpType::tileFreeze, DuelTarget::opponent, 3000},
        {3, DuelPowerUpType::fogOfWar, DuelTarget::localPlayer, 5000},
        {4, DuelPowerUpType::tileFreeze, DuelTarget::localPlayer, 3001},
    };
    EXPECT_TRUE(sweepExpired(records, 3000));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, 3u);  // the rest keep their order
    EXPECT_EQ(records[1].id, 4u);
    EXPECT_FALSE(sweepExpired(records, 3000));
    EXPECT_TRUE(sweepExpired(records, 5000));
    EXPECT_TRUE(records.empty());
}

TEST(LostConnection, TheSideFurtherOnWins) {
    EXPECT_EQ(winnerByProgress(0.5, 0.25), DuelWinner::localPlayer);
    EXPECT_EQ(winnerByProgress(0.25, 0.5), DuelWinner::opponent);
    EXPECT_EQ(winnerByProgress(0.0, 0.0), DuelWinner::tie);
    EXPECT_EQ(winnerByProgress(0.75, 0.75), DuelWinner::tie);
}

TEST(WatchedDuelBoards, DrawsInOrderWithTheirThresholds) {
    struct Case {
        std::vector<std::uint64_t> words;
        DuelBoardDraw expected;
    };
    const Case cases[] = {
        // Stacked (no hard-mode draw), u = 0.4 Hard, the first layout and tile set.
        {{unitWord(0.59), unitWord(0.4), 1, 1},
         {true, false, Difficulty::hard, LayoutType::square, TileSet::traditional}},
        // Flat with gravity, u = 0.5 is no longer Hard.
        {{unitWord(0.61), unitWord(0.34), unitWord(0.5), 1, 1},
         {false, true, Difficulty::medium, LayoutType::square, TileSet::traditional}},
        // Flat without gravity, Easy; the last layout and tile set.
        {{unitWord(0.9), unitWord(0.36), unitWord(0.86), ~0ULL, ~0ULL},
         {false, false, Difficulty::easy, LayoutType::pyramid, TileSet::orvaneKingdom}},
    };
    for (const Case& c : cases) {
        auto draws = scripted(c.words);
        EXPECT_EQ(drawDuelBoard(draws), c.expected);
    }
}

TEST(WatchedDuelBoards, EachSideGetsEverySpectateLevelAboutAThirdOfTheTime) {
    auto rng = SeededRandomNumberGenerator::fromSeed(2024);
    connect::DrawSource draws(rng);
    std::map<int, int> counts;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[drawSpectateLevel(draws)];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (int level : kSpectateLevels) {
        EXPECT_NEAR(counts[level], kDraws / 3, 120) << level;
    }
}

TEST(WatchedDuelBoards, Captions) {
    EXPECT_STREQ(winnerCaptionLiteral(DuelWinner::localPlayer), "BOT A WINS");
    EXPECT_STREQ(winnerCaptionLiteral(DuelWinner::opponent), "BOT B WINS");
    EXPECT_STREQ(winnerCaptionLiteral(DuelWinner::tie), "DEAD HEAT");
}
