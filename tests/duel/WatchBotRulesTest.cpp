// Watch Bot Play's pacing by viewing speed and the variety of its boards.
#include <gtest/gtest.h>

#include <map>

#include "connect/RulesFixtures.h"
#include "duel/rules/WatchBotRules.h"

namespace {

using namespace connect;
using duel::WatchSpeed;

TEST(WatchPacing, EachSpeedHasItsThinkMoveAndHold) {
    // The values are seconds: the range of the think time, the range of the move time, then how
    // long a chosen pair is held before the match.
    EXPECT_EQ(duel::watchPacing(WatchSpeed::slow), (duel::BotPacing{{1.8, 2.6}, {1.1, 1.5}, 1.2}));
    EXPECT_EQ(duel::watchPacing(WatchSpeed::medium),
              (duel::BotPacing{{0.45, 0.75}, {0.30, 0.42}, 0.4}));
    EXPECT_EQ(duel::watchPacing(WatchSpeed::fast),
              (duel::BotPacing{{0.18, 0.30}, {0.06, 0.09}, 0.35}));
}

TEST(BoardVariety, StackedBoardsNeverFallAndEveryChoiceComesUp) {
    connect::testing::CountedWords words(2024);
    auto source = words.source();
    constexpr int kDraws = 20000;
    int stacked = 0;
    int hardFlat = 0;
    std::map<Difficulty, int> difficulties;
    std::map<LayoutType, int> layouts;
    std::map<GameEnvironment, int> environments;
    std::map<TileSet, int> tileSets;
    for (int i = 0; i < kDraws; ++i) {
        const auto variety = duel::drawBoardVariety(source);
        // Checked on each draw, since the shares below could not reveal a single stacked board in
        // hard mode.
        ASSERT_FALSE(variety.is3DMode && variety.isHardMode);
        stacked += variety.is3DMode ? 1 : 0;
        hardFlat += variety.isHardMode ? 1 : 0;
        ++difficulties[variety.difficulty];
        ++layouts[variety.layoutType];
        ++environments[variety.environment];
        ++tileSets[variety.tileSet];
    }
    // The tolerance of 0.02 is wide for this many draws: a share of 0.6 over 20000 has a standard
    // deviation of about 0.0035.
    auto share = [](int count, int of) { return static_cast<double>(count) / of; };
    EXPECT_NEAR(share(stacked, kDraws), 0.6, 0.02);
    // Hard mode is measured among flat boards alone, about 8000 of the 20000. Over all draws the
    // share would be near 0.14.
    EXPECT_NEAR(share(hardFlat, kDraws - stacked), 0.35, 0.02);
    EXPECT_NEAR(share(difficulties[Difficulty::hard], kDraws), 0.6, 0.02);
    EXPECT_NEAR(share(difficulties[Difficulty::medium], kDraws), 0.3, 0.02);
    EXPECT_NEAR(share(difficulties[Difficulty::easy], kDraws), 0.1, 0.02);
    // A map gains a key only when a value is drawn, so a full size means each one came up. The
    // environments' size is checked before the lookup below, because operator[] would insert a
    // missing key.
    EXPECT_EQ(layouts.size(), kAllLayouts.size());
    EXPECT_EQ(environments.size(), kAllEnvironments.size());
    EXPECT_GT(environments[GameEnvironment::snowTemple], kDraws / 5);
    EXPECT_EQ(tileSets.size(), kAllTileSets.size());
}

}  // namespace
