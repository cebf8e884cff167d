// Discard ranking and hint odds, with every score worked out by hand from the ranking rule.
#include <gtest/gtest.h>

#include "TileNotation.h"
#include "classic-solo/rules/DiscardAdvice.h"

namespace {

SoloTileCounts seenOf(std::string_view notation) {
    return SoloTileCounts::of(tiles(notation));
}

struct Expected {
    const char* tile;
    const char* waits;
    std::int64_t live;
    std::int64_t score;
};

void expectRanking(const std::vector<SoloDiscardCandidate>& ranked,
                   const std::vector<Expected>& expected) {
    ASSERT_EQ(ranked.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ranked[i].tile, tile(expected[i].tile)) << i;
        EXPECT_EQ(notation(ranked[i].waits), notation(tiles(expected[i].waits))) << i;
        EXPECT_EQ(ranked[i].live, expected[i].live) << i;
        EXPECT_EQ(ranked[i].score, expected[i].score) << i;
    }
}

}  // namespace

// Every discard of a complete hand leaves a waiting rest. 2s and 4s tie at 7 live tiles and 13
// shape points; the bamboo 2 comes first by order index.
TEST(RankDiscards, EveryRestWaitsThenLiveThenShapeThenIndex) {
    const auto ranked = rankDiscards(tiles("11m 234s"), 1, seenOf("11m 234s"));
    expectRanking(ranked, {{"2s", "25s", 7, 1'007'013},
                           {"4s", "14s", 7, 1'007'013},
                           {"3s", "3s", 3, 1'003'012},
                           {"1m", "1m", 2, 1'002'020}});
}

// A waiting rest whose winners are all in sight still beats every rest that waits on nothing.
TEST(RankDiscards, DeadWaitStillBeatsNoWait) {
    const auto ranked = rankDiscards(tiles("11m 23s 9p"), 1, seenOf("11m 23s 9p 1111s 4444s"));
    expectRanking(
        ranked,
        {{"9p", "14s", 0, 1'000'006}, {"2s", "", 0, 6}, {"3s", "", 0, 6}, {"1m", "", 0, 0}});
}

// A held season blocks every wait but its own discard.
TEST(RankDiscards, SeasonIsACandidateAndUsuallyTheBest) {
    const auto hand = tiles("123m 456m 789m 123s 9p 2f");
    const auto ranked = rankDiscards(hand, 4, seenOf("123m 456m 789m 123s 9p"));
    ASSERT_EQ(ranked.size(), 14u);
    EXPECT_EQ(ranked[0].tile, tile("2f"));
    EXPECT_EQ(notation(ranked[0].waits), "9p");
    EXPECT_EQ(ranked[0].live, 3);
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        EXPECT_TRUE(ranked[i].waits.empty());
        EXPECT_LT(ranked[i].score, kWaitingDiscardScore);
    }
}

// The order is total: shuffling the hand changes nothing.
TEST(RankDiscards, IndependentOfHandOrder) {
    const auto a = rankDiscards(tiles("1z 9p 3m 2m 5s 5s 1m 7p 8p 4m 4m 6s 2f 9p"), 4, {});
    const auto b = rankDiscards(tiles("1m 2m 3m 4m 4m 5s 5s 6s 7p 8p 9p 9p 1z 2f"), 4, {});
    EXPECT_EQ(a, b);
}

TEST(RankDiscards, OneTileHandHasOneCandidate) {
    const auto ranked = rankDiscards(tiles("5z"), 0, {});
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].tile, tile("5z"));
    EXPECT_TRUE(rankDiscards({}, 0, {}).empty());
}

TEST(HintOdds, Cases) {
    // 1 - C(16,5) / C(20,5): four live tiles, five draws from twenty.
    EXPECT_NEAR(hintOdds(4, 20, 5), 1.0 - 4368.0 / 15504.0, 1e-12);
    EXPECT_NEAR(hintOdds(1, 10, 1), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(hintOdds(20, 20, 1), 1.0);  // every tile is a winner
    EXPECT_DOUBLE_EQ(hintOdds(25, 20, 1), 1.0);
    // More draws than tiles: only the wall is drawn.
    EXPECT_DOUBLE_EQ(hintOdds(2, 8, 50), hintOdds(2, 8, 8));
    EXPECT_DOUBLE_EQ(hintOdds(2, 8, 8), 1.0);
    EXPECT_NEAR(hintOdds(2, 8, 7), 1.0 - 0.0, 1e-12);
    EXPECT_NEAR(hintOdds(2, 8, 6),
                1.0 - (6.0 / 8) * (5.0 / 7) * (4.0 / 6) * (3.0 / 5) * (2.0 / 4) * (1.0 / 3), 1e-12);
    EXPECT_EQ(hintOdds(0, 20, 5), 0.0);
    EXPECT_EQ(hintOdds(-1, 20, 5), 0.0);
    EXPECT_EQ(hintOdds(3, 0, 5), 0.0);
    EXPECT_EQ(hintOdds(3, 20, 0), 0.0);
    EXPECT_EQ(hintOdds(3, 20, -4), 0.0);
}
