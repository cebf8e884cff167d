// The table vocabulary: equality of melds, results and phases as the engines and the screens
// compare them, and the move kinds by the names peers exchange.
#include <gtest/gtest.h>

#include "TableFixtures.h"

TEST(SoloTableVocabulary, MeldsCompareAllFive) {
    const SoloMeld concealedKong{tiles("7777p"), true, tile("7p"), true, true};
    const SoloMeld kongOnDiscard{tiles("7777p"), true, tile("7p"), true, false};
    EXPECT_NE(concealedKong, kongOnDiscard);
    auto same = concealedKong;
    same.hidden = false;
    EXPECT_EQ(same, kongOnDiscard);
    // The same run made on two different discards is two different melds.
    EXPECT_NE((SoloMeld{tiles("345s"), false, tile("3s"), false, false}),
              (SoloMeld{tiles("345s"), false, tile("4s"), false, false}));
}

TEST(SoloTableVocabulary, ResultsAndPhases) {
    EXPECT_NE(SoloDuelResult::win(0, true), SoloDuelResult::win(0, false));
    EXPECT_NE(SoloDuelResult::win(0, false), SoloDuelResult::drawGame());
    EXPECT_EQ(SoloDuelResult::drawGame(), SoloDuelResult::drawGame());
    EXPECT_TRUE(SoloDuelPhase::over(SoloDuelResult::drawGame()) == SoloDuelStage::over);
    EXPECT_TRUE(SoloDuelPhase::over(SoloDuelResult::drawGame()) ==
                SoloDuelPhase(SoloDuelStage::over));
    EXPECT_FALSE(SoloDuelPhase::over(SoloDuelResult::win(1, false)) ==
                 SoloDuelPhase::over(SoloDuelResult::drawGame()));
    EXPECT_FALSE(SoloFourPhase(SoloFourStage::claim) == SoloFourPhase(SoloFourStage::draw));
}

// The kind names are what a peer's move names: every case round-trips, and only the exact name
// (letter case included) is a kind.
TEST(SoloTableVocabulary, MoveKindNames) {
    const std::vector<std::string_view> names{"discard", "chow",       "kongSelf", "draw",
                                              "pung",    "winDiscard", "winSelf",  "kong"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto kind = static_cast<SoloDuelActionKind>(i);
        EXPECT_EQ(rawName(kind), names[i]);
        EXPECT_EQ(soloDuelActionKindFromRawName(names[i]), std::optional(kind));
    }
    for (std::string_view other : {"Draw", "DISCARD", "", "pass", "kongself", " draw"}) {
        EXPECT_EQ(soloDuelActionKindFromRawName(other), std::nullopt) << other;
    }
    EXPECT_EQ(rawName(SoloFourActionKind::pass), "pass");
    EXPECT_EQ(rawName(static_cast<SoloDuelActionKind>(99)), "unknown");
}

TEST(SoloTableVocabulary, MovesCarryTileCodes) {
    EXPECT_EQ(SoloDuelAction::discard(tile("1m")).tiles, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(SoloDuelAction::kongSelf(tile("4f")).tiles, (std::vector<std::int64_t>{37}));
    EXPECT_EQ(SoloDuelAction::chow(tile("6p"), tile("4p")).tiles,
              (std::vector<std::int64_t>{23, 21}));
    EXPECT_TRUE(SoloDuelAction::pung().tiles.empty());
    EXPECT_EQ(SoloDuelAction::discard(tile("1m")),
              (SoloDuelAction{SoloDuelActionKind::discard, {0}}));
    EXPECT_NE(SoloDuelAction::chow(tile("4p"), tile("6p")),
              SoloDuelAction::chow(tile("6p"), tile("4p")));
    const SoloDuelAction odd{SoloDuelActionKind::chow, {31, -1, 38, 1LL << 33}};
    EXPECT_EQ(odd.tile(0), tile("5z"));
    for (std::size_t i : {1u, 2u, 3u, 4u}) {
        EXPECT_EQ(odd.tile(i), std::nullopt) << i;
    }
}
