// The table bots: level profiles and blunders, hand shape, discard ranking, claim gains worked
// out by hand, and the choices built on them at both tables.
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "classic-tables/rules/SoloTableBots.h"

namespace {

SoloDuelMatch duelAfterDiscard(std::string_view seat0, std::string_view seat1,
                               std::string_view discard, int groups) {
    auto match = tableOf<SoloDuelMatch>({seat0, seat1}, 1, groups);
    EXPECT_TRUE(match.apply(SoloDuelAction::discard(tile(discard)), 1));
    return match;
}

}  // namespace

TEST(SoloBotProfile, ByLevel) {
    struct Case {
        int level;
        double lower;
        double upper;
        double mistake;
    };
    for (const Case c :
         {Case{1, 4.5, 7.5, 0.55}, Case{2, 4.1, 6.833, 0.4889}, Case{3, 3.7, 6.167, 0.4278},
          Case{4, 3.3, 5.5, 0.3667}, Case{5, 2.9, 4.833, 0.3056}, Case{6, 2.5, 4.167, 0.2444},
          Case{7, 2.1, 3.5, 0.1833}, Case{8, 1.7, 2.833, 0.1222}, Case{9, 1.3, 2.167, 0.0611},
          Case{10, 0.9, 1.5, 0.0}}) {
        const auto profile = SoloBotProfile::forLevel(c.level);
        EXPECT_EQ(profile.level, c.level);
        EXPECT_NEAR(profile.thinkTime.lower, c.lower, 5e-4) << c.level;
        EXPECT_NEAR(profile.thinkTime.upper, c.upper, 5e-4) << c.level;
        EXPECT_NEAR(profile.mistakeChance, c.mistake, 5e-5) << c.level;
    }
    EXPECT_EQ(SoloBotProfile::forLevel(10).mistakeChance, 0.0);
    for (int level : {0, -3, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(SoloBotProfile::forLevel(level), SoloBotProfile::forLevel(1)) << level;
    }
    for (int level : {11, 1000, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(SoloBotProfile::forLevel(level), SoloBotProfile::forLevel(10)) << level;
    }
}

TEST(SoloBotProfile, PickMistakeIndex) {
    const auto clumsy = SoloBotProfile::forLevel(1);
    struct Case {
        int n;
        double roll;
        double spread;
        int index;
    };
    for (const Case c : {Case{1, 0.0, 0.9, 0}, Case{0, 0.0, 0.9, 0}, Case{2, 0.0, 0.0, 1},
                         Case{2, 0.0, 0.99, 1}, Case{2, 0.55, 0.5, 0}, Case{2, 0.549, 0.5, 1},
                         Case{3, 0.1, 0.49, 1}, Case{3, 0.1, 0.5, 2}, Case{3, 0.1, 0.999, 2},
                         Case{6, 0.1, 0.0, 1}, Case{6, 0.1, 0.5, 2}, Case{6, 0.1, 0.999, 3},
                         Case{14, 0.1, 1.0, 3}, Case{14, 0.1, -4.0, 1}, Case{14, 0.1, 9.0, 3}}) {
        EXPECT_EQ(clumsy.pickMistakeIndex(c.n, c.roll, c.spread), c.index)
            << c.n << " " << c.roll << " " << c.spread;
    }
    const auto master = SoloBotProfile::forLevel(10);
    for (double roll : {0.0, 0.3, 0.999}) {
        EXPECT_EQ(master.pickMistakeIndex(14, roll, 0.7), 0);
    }
}

TEST(SoloBotEvaluators, HandScore) {
    struct Case {
        const char* hand;
        int melds;
        int groups;
        int score;
    };
    for (const Case c : {
             Case{"123m 456m 789m 1p", 0, 3, 360},     // three sets, waiting on the pair
             Case{"123m 456m 789m 1p 2p", 0, 3, 300},  // the wrong size is never ready
             Case{"11m 5z", 2, 3, 210},                // two made, a pair, not waiting
             Case{"55m 77z", 1, 2, 170},               // a pair and waiting on either
             Case{"1m 4m 7m 1z", 0, 1, 0}, Case{"1f 2f 3f", 0, 1, 0},  // seasons are ignored
         }) {
        EXPECT_EQ(handScore(tiles(c.hand), c.melds, c.groups), c.score) << c.hand;
    }
}

// A seat sees its own hand, every river and every meld; never another hidden hand or a season.
TEST(SoloBotEvaluators, VisibleCounts) {
    auto match = tableOf<SoloDuelMatch>({"1m 2m 3m", "9p 9p 9p 9p"}, 0, 1);
    match.seats[0].river = tiles("5z");
    match.seats[1].river = tiles("1m 5z");
    match.seats[1].melds.push_back({tiles("777s"), true, tile("7s"), false, false});
    match.seats[0].bonus = tiles("1f");
    match.seats[1].bonus = tiles("2f");
    const auto counts = visibleCounts(match, 0);
    EXPECT_EQ(counts, SoloTileCounts::of(tiles("1m 1m 2m 3m 5z 5z 777s")));
    EXPECT_EQ(visibleCounts(match, 1), SoloTileCounts::of(tiles("9999p 1m 5z 5z 777s")));
    EXPECT_TRUE(visibleCounts(match, 2).empty());
}

// Equal scores are ranked by order index, lowest first.
TEST(SoloBotEvaluators, RankDiscardsBreaksTiesByOrderIndex) {
    auto match = tableOf<SoloDuelMatch>({"7z 2z 5z 1z 3z", "1p"}, 0, 1);
    EXPECT_EQ(rankDiscards(match, 0), tiles("1z 2z 3z 5z 7z"));
    // A discard that leaves a waiting hand comes first.
    auto waiting = tableOf<SoloDuelMatch>({"123m 9p 5z", "1p"}, 0, 1);
    EXPECT_EQ(rankDiscards(waiting, 0).front(), tile("9p"));
    auto four = tableOf<SoloFourMatch>({"7z 2z 5z 1z 3z", "1p", "1s", "1m"}, 0, 1);
    EXPECT_EQ(rankDiscards(four, 0), tiles("1z 2z 3z 5z 7z"));
}

// Gains worked out by hand (two groups, seat 1 threw 5m, so three 5m are in sight): the chow
// 4m-6m keeps the pair and a spare, the pung breaks the run.
TEST(SoloBotEvaluators, ClaimGain) {
    const auto match = duelAfterDiscard("55m 46m 1z 2z 3z", "5m 999p 11s 2s 3s", "5m", 2);
    EXPECT_EQ(claimGain(match, 0, SoloDuelAction::chow(tile("4m"), tile("6m"))), 10);
    EXPECT_EQ(claimGain(match, 0, SoloDuelAction::pung()), 0);
    EXPECT_EQ(decideChoice(match, 0), SoloDuelAction::chow(tile("4m"), tile("6m")));
    // Claims that cannot be judged.
    for (const SoloDuelAction& claim :
         {SoloDuelAction::kong(), SoloDuelAction::draw(), SoloDuelAction::winDiscard(),
          SoloDuelAction::chow(tile("3m"), tile("4m")),
          SoloDuelAction{SoloDuelActionKind::chow, {3}},
          SoloDuelAction{SoloDuelActionKind::chow, {3, 77}}}) {
        EXPECT_EQ(claimGain(match, 0, claim), kUnjudgedClaimGain) << rawName(claim.kind);
    }
    auto noDiscard = match;
    noDiscard.lastDiscard.reset();
    EXPECT_EQ(claimGain(noDiscard, 0, SoloDuelAction::pung()), kUnjudgedClaimGain);
}

// Equal positive gains: the chow, since a pung must gain strictly more.
TEST(SoloBotChoices, EqualGainsPreferTheChow) {
    const auto match = duelAfterDiscard("55m 46m 77z 1z", "5m 999p 11s 2s 3s", "5m", 2);
    EXPECT_EQ(claimGain(match, 0, SoloDuelAction::chow(tile("4m"), tile("6m"))), 60);
    EXPECT_EQ(claimGain(match, 0, SoloDuelAction::pung()), 60);
    EXPECT_EQ(decideChoice(match, 0), SoloDuelAction::chow(tile("4m"), tile("6m")));
}

TEST(SoloBotChoices, DecidePhase) {
    // Nothing to claim: a draw.
    auto opening = SoloDuelMatch::deal(3, 4, 70, 0);
    EXPECT_EQ(decideChoice(opening, 0), SoloDuelAction::draw());
    EXPECT_EQ(decideChoice(opening, 1), SoloDuelAction::draw());  // not its turn
    // A kong is taken without weighing it, though it breaks a run here.
    const auto kong = duelAfterDiscard("555m 123p 4z", "5m 999p 11s 2s 3s", "5m", 2);
    EXPECT_EQ(decideChoice(kong, 0), SoloDuelAction::kong());
    // A win is never missed, even by a bot that blunders on this roll.
    const auto win = duelAfterDiscard("123m 5p", "5p 999s 1z", "5p", 1);
    const auto clumsy = SoloBotProfile::forLevel(1);
    EXPECT_EQ(botMove(win, 0, clumsy, 0.0, 0.0), SoloDuelAction::winDiscard());
    // Any other claim is given up for a draw below half the blunder chance.
    EXPECT_EQ(botMove(kong, 0, clumsy, 0.27, 0.0), SoloDuelAction::draw());
    EXPECT_EQ(botMove(kong, 0, clumsy, 0.28, 0.0), SoloDuelAction::kong());
}

TEST(SoloBotChoices, DiscardPhase) {
    const auto clumsy = SoloBotProfile::forLevel(1);
    auto complete = tableOf<SoloDuelMatch>({"123m 55p", "1z"}, 0, 1);
    EXPECT_EQ(botMove(complete, 0, clumsy, 0.0, 0.0), SoloDuelAction::winSelf());
    auto kongs = tableOf<SoloDuelMatch>({"2222m 9999p 1z 3z 4z 5z 6z 7z", "1z"}, 0, 4);
    EXPECT_EQ(botMove(kongs, 0, clumsy, 0.9, 0.0), SoloDuelAction::kongSelf(tile("2m")));
    // The ranked discard, or a worse one on a blunder.
    auto plain = tableOf<SoloDuelMatch>({"7z 2z 5z 1z 3z", "1p"}, 0, 1);
    EXPECT_EQ(botMove(plain, 0, clumsy, 0.9, 0.9), SoloDuelAction::discard(tile("1z")));
    EXPECT_EQ(botMove(plain, 0, clumsy, 0.1, 0.0), SoloDuelAction::discard(tile("2z")));
    EXPECT_EQ(botMove(plain, 0, clumsy, 0.1, 0.99), SoloDuelAction::discard(tile("5z")));
    EXPECT_EQ(botMove(plain, 1, clumsy, 0.9, 0.9), SoloDuelAction::draw());  // not its turn
}

TEST(SoloBotChoices, FourPlayerAnswers) {
    using Action = SoloFourAction;
    auto match =
        tableOf<SoloFourMatch>({"5m 7z 7z 7z 9s", "46m 1z 2z", "46m 3z 4z", "55m 1z 2z"}, 0, 1);
    ASSERT_TRUE(match.apply(Action::discard(tile("5m")), 0));
    ASSERT_EQ(match.pendingClaimers, (std::vector<int>{1, 3}));
    // Only the seat after the thrower is offered the chow; the one two on is not even asked.
    EXPECT_EQ(botClaimChoice(match, 2), Action::pass());
    EXPECT_EQ(botClaimChoice(match, 1), Action::chow(tile("4m"), tile("6m")));
    const auto master = SoloBotProfile::forLevel(10);
    EXPECT_EQ(botMove(match, 1, master, 0.0, 0.0), Action::chow(tile("4m"), tile("6m")));
    EXPECT_EQ(botMove(match, 1, SoloBotProfile::forLevel(1), 0.0, 0.0), Action::pass());
    EXPECT_EQ(botClaimChoice(match, 0), Action::pass());  // the thrower
    auto drawing = SoloFourMatch::deal(3, 4, 1);
    EXPECT_EQ(botClaimChoice(drawing, 2), Action::pass());
    EXPECT_EQ(botMove(drawing, 1, master, 0.5, 0.5), Action::draw());
}
