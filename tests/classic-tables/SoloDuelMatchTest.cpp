// The two-player rules: the seeded deal and its counters, draws and replacements at the edges of
// the budget, claims, kongs, wins, the exhausted wall, and moves from a peer that must be refused.
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/rules/Random.h"

namespace {

using Action = SoloDuelAction;

int seasonsDealt(const SoloDuelMatch& match) {
    return static_cast<int>(match.seats[0].bonus.size() + match.seats[1].bonus.size());
}

// The first seed from `from` on whose deal no season tile (or some) is met.
std::uint64_t seedWithSeasonsDealt(bool wanted, std::uint64_t from = 1) {
    for (std::uint64_t seed = from;; ++seed) {
        if ((seasonsDealt(SoloDuelMatch::deal(seed, 4, 70, 0)) > 0) == wanted) {
            return seed;
        }
    }
}

// Seat 1 throws `discard` from a hand one tile above waiting; seat 0 (waiting) then decides.
SoloDuelMatch afterDiscard(std::string_view seat0, std::string_view seat1, std::string_view discard,
                           int groups) {
    auto match = tableOf<SoloDuelMatch>({seat0, seat1}, 1, groups);
    EXPECT_TRUE(match.apply(Action::discard(tile(discard)), 1));
    return match;
}

}  // namespace

// Both peers rebuild the wall from the seed: the shuffle is the forward swap with bounded draws of
// 140, 139, ..., 2, so one seed gives the same table on any machine.
TEST(SoloDuelDeal, WallIsTheSeededForwardShuffle) {
    const std::uint64_t seed = 0xC1A551CULL;
    auto expected = SoloTile::fullWall();
    MergeRNG rng(seed);
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(randomBounded(rng, 140 - i));
        std::swap(expected[i], expected[j]);
    }
    const auto match = SoloDuelMatch::deal(seed, 4, 70, 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), match.wall.begin()));
    EXPECT_TRUE(match == SoloDuelMatch::deal(seed, 4, 70, 1));
    EXPECT_FALSE(match == SoloDuelMatch::deal(seed + 1, 4, 70, 1));
}

// A fixed seed's table must never change: it is what a peer on another build deals.
TEST(SoloDuelDeal, Fingerprint) {
    const auto match = SoloDuelMatch::deal(42, 4, 70, 0);
    EXPECT_EQ(notation(match.seats[0].concealed), "369m1245s1258p24z");
    EXPECT_EQ(notation(match.seats[1].concealed), "145889m6s26678p7z");
    EXPECT_EQ(match.back, 139 - seasonsDealt(match));
    EXPECT_EQ(match.front, 26);
}

// A season met while dealing goes to the seat's bonus and is replaced from the far end; the
// front still moves once per dealt tile.
TEST(SoloDuelDeal, SeasonsAreSetAsideAndReplacedFromTheBack) {
    const auto match = SoloDuelMatch::deal(seedWithSeasonsDealt(true), 4, 70, 0);
    ASSERT_GT(seasonsDealt(match), 0);
    EXPECT_EQ(match.front, 26);
    EXPECT_EQ(match.back, 139 - seasonsDealt(match));
    for (const auto& seat : match.seats) {
        EXPECT_EQ(seat.concealed.size(), 13u);
        EXPECT_TRUE(std::is_sorted(seat.concealed.begin(), seat.concealed.end()));
        EXPECT_TRUE(std::none_of(seat.concealed.begin(), seat.concealed.end(),
                                 [](SoloTile t) { return t.isSeason(); }));
        EXPECT_TRUE(std::all_of(seat.bonus.begin(), seat.bonus.end(),
                                [](SoloTile t) { return t.isSeason(); }));
    }
    EXPECT_EQ(match.wallLeft, std::min(140, match.remaining() - 8));
}

// The budget counter: twice the budget, at most the wall less eight tiles, at least one.
TEST(SoloDuelDeal, WallLeftForGivenBudgets) {
    const std::uint64_t seed = seedWithSeasonsDealt(false);
    struct Case {
        int groups;
        int budget;
        int wallLeft;
    };
    for (const Case c :
         {Case{4, 70, 106}, Case{4, 35, 70}, Case{4, 53, 106}, Case{4, 52, 104}, Case{4, 0, 1},
          Case{4, -3, 1}, Case{3, 70, 112}, Case{3, 20, 40}, Case{4, 2'000'000'000, 106}}) {
        const auto match = SoloDuelMatch::deal(seed, c.groups, c.budget, 0);
        EXPECT_EQ(match.wallLeft, c.wallLeft) << c.groups << " groups, budget " << c.budget;
        EXPECT_EQ(match.wallBudget, c.wallLeft);
        EXPECT_EQ(match.remaining(), 140 - 2 * (3 * c.groups + 1));
    }
}

// A hand opens with the first seat deciding and nothing to claim: only a draw is legal.
TEST(SoloDuelDeal, OpensWithOnlyADraw) {
    auto match = SoloDuelMatch::deal(5, 4, 70, 1);
    EXPECT_EQ(match.turn, 1);
    EXPECT_TRUE(match.phase == SoloDuelStage::decide);
    EXPECT_TRUE(match.shouldAutoDraw());
    EXPECT_EQ(match.draws, (std::array<int, 2>{0, 0}));
    expectRefused(match, Action::pung(), 1, SoloRefusal::noLiveDiscard);
    expectRefused(match, Action::kong(), 1, SoloRefusal::noLiveDiscard);
    expectRefused(match, Action::winDiscard(), 1, SoloRefusal::noLiveDiscard);
    expectRefused(match, Action::chow(tile("1m"), tile("2m")), 1, SoloRefusal::noLiveDiscard);
    expectRefused(match, Action::discard(match.seats[1].concealed[0]), 1, SoloRefusal::wrongPhase);
    expectRefused(match, Action::winSelf(), 1, SoloRefusal::wrongPhase);
    expectRefused(match, Action::draw(), 0, SoloRefusal::notYourTurn);
    expectApplied(match, Action::draw(), 1);
    EXPECT_TRUE(match.phase == SoloDuelStage::discard);
    EXPECT_EQ(match.draws, (std::array<int, 2>{0, 1}));
    EXPECT_FALSE(match.shouldAutoDraw());
}

// Drawing with nothing left in the budget ends the hand and touches nothing else.
TEST(SoloDuelDraw, AtZeroEndsTheHandAsADrawnGame) {
    auto match = tableOf<SoloDuelMatch>({"123m 456m 789m 1p", "1z"}, 0, 3);
    match.wallLeft = 0;
    auto expected = match;
    expectApplied(match, Action::draw(), 0);
    expected.phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
    EXPECT_TRUE(match == expected);
}

// A season drawn as the last tile the budget allows is set aside, and the hand ends drawn.
TEST(SoloDuelDraw, SeasonAsTheLastTileEndsTheHand) {
    auto match = tableOf<SoloDuelMatch>({"123m 456m 789m 1p", "1z"}, 0, 3);
    match.wallLeft = 1;
    placeFront(match, "2f");
    placeBack(match, "5s");
    const int front = match.front;
    const int back = match.back;
    expectApplied(match, Action::draw(), 0);
    EXPECT_TRUE(match.phase == SoloDuelPhase::over(SoloDuelResult::drawGame()));
    EXPECT_EQ(match.seats[0].bonus, tiles("2f"));
    EXPECT_EQ(match.wallLeft, 0);
    EXPECT_EQ(match.front, front + 1);
    EXPECT_EQ(match.back, back);
    EXPECT_EQ(match.draws[0], 1);
    EXPECT_EQ(notation(match.seats[0].concealed), "123456789m1p");
}

// A season drawn with budget to spare is replaced from the far end; each tile costs one take, and
// the draw counts once.
TEST(SoloDuelDraw, SeasonIsReplacedFromTheBack) {
    auto match = tableOf<SoloDuelMatch>({"123m 456m 789m 1p", "1z"}, 0, 3);
    match.wallLeft = 5;
    placeFront(match, "3f");
    placeBack(match, "4f 5s");
    const int front = match.front;
    const int back = match.back;
    expectApplied(match, Action::draw(), 0);
    EXPECT_TRUE(match.phase == SoloDuelStage::discard);
    EXPECT_EQ(match.seats[0].bonus, tiles("3f 4f"));
    EXPECT_EQ(notation(match.seats[0].concealed), "123456789m5s1p");
    EXPECT_EQ(match.lastDrawn, tile("5s"));
    EXPECT_EQ(match.wallLeft, 2);
    EXPECT_EQ(match.front, front + 1);
    EXPECT_EQ(match.back, back - 2);
    EXPECT_EQ(match.draws[0], 1);
    EXPECT_FALSE(match.drewReplacement);
}

// Drawing instead of claiming leaves the discard in the thrower's river.
TEST(SoloDuelDraw, DeclinesTheLiveDiscard) {
    auto match = afterDiscard("55m 1z 2z", "12p 7z 7z 7z", "1p", 1);
    EXPECT_EQ(match.lastDiscard, tile("1p"));
    expectApplied(match, Action::draw(), 0);
    EXPECT_EQ(match.lastDiscard, std::nullopt);
    EXPECT_EQ(match.seats[1].river, tiles("1p"));
}

// The chows a discard offers: (r-2, r-1), (r-1, r+1), (r+1, r+2) within 1-9, in that order;
// the top of a suit takes part (a 7 or an 8 thrown chows with a 9).
TEST(SoloDuelClaims, ChowOptionsAtOneNineFiveAndHonours) {
    struct Case {
        const char* discard;
        std::vector<const char*> pairs;
    };
    for (const Case& c :
         {Case{"1m", {"23m"}}, Case{"9m", {"78m"}}, Case{"5m", {"34m", "46m", "67m"}},
          Case{"2m", {"13m", "34m"}}, Case{"8m", {"67m", "79m"}}, Case{"7m", {"56m", "68m", "89m"}},
          Case{"5p", {}}, Case{"1z", {}}, Case{"6z", {}}}) {
        // Seat 0 holds every rank of characters and one of each honour.
        const auto match = afterDiscard(
            "123456789m 1234z", std::string(c.discard) + " 111s 222s 333s 444s 5s", c.discard, 4);
        std::vector<SoloChowPair> expected;
        for (const char* pair : c.pairs) {
            expected.push_back({tiles(pair)[0], tiles(pair)[1]});
        }
        EXPECT_EQ(match.chowOptions(), expected) << c.discard;
    }
}

// A chow must name two hand tiles that make a run with the discard, in either order.
TEST(SoloDuelClaims, ChowShapes) {
    const auto dealt = afterDiscard("3456m 11z 22z 333z 44z", "5m 123456789p 9999s", "5m", 4);
    struct Case {
        Action action;
        std::optional<SoloRefusal> refusal;
    };
    for (const Case& c : {
             Case{Action::chow(tile("3m"), tile("4m")), std::nullopt},
             Case{Action::chow(tile("6m"), tile("4m")), std::nullopt},
             Case{Action::chow(tile("4m"), tile("4m")), SoloRefusal::chowNotOffered},
             Case{Action::chow(tile("3m"), tile("6m")), SoloRefusal::chowNotOffered},
             Case{Action::chow(tile("6m"), tile("7m")), SoloRefusal::chowNotOffered},
             Case{Action::chow(tile("1z"), tile("2z")), SoloRefusal::chowNotOffered},
             Case{Action{SoloDuelActionKind::chow, {3}}, SoloRefusal::wrongTileCount},
             Case{Action{SoloDuelActionKind::chow, {}}, SoloRefusal::wrongTileCount},
             Case{Action{SoloDuelActionKind::chow, {2, 3, 5}}, SoloRefusal::wrongTileCount},
             Case{Action{SoloDuelActionKind::chow, {2, 38}}, SoloRefusal::badTileCode},
         }) {
        auto match = dealt;
        if (c.refusal) {
            expectRefused(match, c.action, 0, *c.refusal);
            continue;
        }
        expectApplied(match, c.action, 0);
        std::vector<SoloTile> run{*c.action.tile(0), *c.action.tile(1), tile("5m")};
        sortTiles(run);
        EXPECT_EQ(match.seats[0].melds,
                  (std::vector<SoloMeld>{{run, false, tile("5m"), false, false}}));
        EXPECT_EQ(match.seats[0].concealed.size(), 11u);
        EXPECT_TRUE(match.seats[1].river.empty());
        EXPECT_EQ(match.lastDiscard, std::nullopt);
        EXPECT_EQ(match.turn, 0);
        EXPECT_TRUE(match.phase == SoloDuelStage::discard);
    }
}

// A pung claims the discard with two held copies; the claimed tile leaves the thrower's river.
TEST(SoloDuelClaims, PungOnTheDiscard) {
    auto match = afterDiscard("55m 1z 2z", "5m 999p 1s", "5m", 1);
    EXPECT_TRUE(match.canPung());
    EXPECT_FALSE(match.canKong());
    expectApplied(match, Action::pung(), 0);
    EXPECT_EQ(match.seats[0].melds,
              (std::vector<SoloMeld>{{tiles("555m"), true, tile("5m"), false, false}}));
    EXPECT_EQ(notation(match.seats[0].concealed), "12z");
    EXPECT_TRUE(match.seats[1].river.empty());
    EXPECT_EQ(match.lastDiscard, std::nullopt);
    EXPECT_EQ(match.lastDrawn, std::nullopt);
    EXPECT_TRUE(match.phase == SoloDuelStage::discard);
    EXPECT_EQ(match.turn, 0);
    expectRefused(match, Action::winSelf(), 0, SoloRefusal::handNotComplete);
}

// A hand completed by a claim is declared at once, with no drawn tile.
TEST(SoloDuelWins, WinSelfRightAfterAClaim) {
    auto match = afterDiscard("55m 123p 77z", "5m 999p 11s 2s 3s", "5m", 2);
    expectApplied(match, Action::pung(), 0);
    expectApplied(match, Action::winSelf(), 0);
    EXPECT_TRUE(match.phase == SoloDuelPhase::over(SoloDuelResult::win(0, false)));
    EXPECT_EQ(match.lastDrawn, std::nullopt);
}

// A win on the discard puts the tile into the winner's hand and takes it from the river.
TEST(SoloDuelWins, WinOnTheDiscard) {
    auto match = afterDiscard("123m 5p", "5p 9s 9s 9s 1z", "5p", 1);
    EXPECT_TRUE(match.canWinOnDiscard());
    expectRefused(match, Action::winSelf(), 0, SoloRefusal::wrongPhase);
    expectApplied(match, Action::winDiscard(), 0);
    EXPECT_TRUE(match.phase == SoloDuelPhase::over(SoloDuelResult::win(0, true)));
    EXPECT_FALSE(match.phase == SoloDuelPhase::over(SoloDuelResult::win(0, false)));
    EXPECT_EQ(notation(match.seats[0].concealed), "123m55p");
    EXPECT_TRUE(match.seats[1].river.empty());
    // The hand is over: nothing more is accepted.
    expectRefused(match, Action::draw(), 1, SoloRefusal::handOver);
    expectRefused(match, Action::draw(), 0, SoloRefusal::handOver);
}

// A kong on a discard that matches an exposed pung promotes the pung: it keeps its claimed tile,
// takes the fourth copy last, and the hidden hand loses nothing; then the replacement comes.
TEST(SoloDuelKongs, KongOnTheDiscardPromotesAPung) {
    // One group: seat 0 has its set as a pung of 5m and waits on its pair.
    auto match = afterDiscard("1z", "5m 999p 1s", "5m", 1);
    match.seats[0].melds.push_back(SoloMeld{tiles("555m"), true, tile("5m"), false, false});
    placeBack(match, "2f 1z");
    const int wallLeft = match.wallLeft;
    const int back = match.back;
    EXPECT_TRUE(match.canKong());
    EXPECT_EQ(match.exposedPungIndex(tile("5m")), std::optional(0));
    expectApplied(match, Action::kong(), 0);
    EXPECT_EQ(match.seats[0].melds,
              (std::vector<SoloMeld>{{tiles("5555m"), true, tile("5m"), true, false}}));
    EXPECT_TRUE(match.seats[1].river.empty());
    EXPECT_EQ(notation(match.seats[0].concealed), "11z");
    EXPECT_EQ(match.seats[0].bonus, tiles("2f"));
    EXPECT_EQ(match.lastDrawn, tile("1z"));
    EXPECT_TRUE(match.drewReplacement);
    EXPECT_EQ(match.tailTaken, 1);  // the season set aside does not count
    EXPECT_EQ(match.wallLeft, wallLeft - 2);
    EXPECT_EQ(match.back, back - 2);
    EXPECT_TRUE(match.phase == SoloDuelStage::discard);
    expectApplied(match, Action::winSelf(), 0);
}

// A concealed kong and a kong on a discard of the same tile differ only in `hidden`; a kong from
// the hand with the fourth copy onto a pung loses one tile from the hand.
TEST(SoloDuelKongs, KongsFromTheHand) {
    auto onDiscard = afterDiscard("666m 1z", "6m 1p 1p 1p 2p", "6m", 1);
    expectApplied(onDiscard, Action::kong(), 0);

    auto concealed = tableOf<SoloDuelMatch>({"6666m 1z", "1p"}, 0, 1);
    EXPECT_EQ(concealed.selfKongCandidates(), tiles("6m"));
    expectApplied(concealed, Action::kongSelf(tile("6m")), 0);
    auto hiddenKong = concealed.seats[0].melds.at(0);
    EXPECT_TRUE(hiddenKong.hidden);
    hiddenKong.hidden = false;
    EXPECT_EQ(hiddenKong, onDiscard.seats[0].melds.at(0));

    auto promoted = tableOf<SoloDuelMatch>({"6m 1z", "1p"}, 0, 1);
    promoted.seats[0].melds.push_back(SoloMeld{tiles("666m"), true, tile("6m"), false, false});
    promoted.phase = SoloDuelStage::discard;
    EXPECT_EQ(promoted.selfKongCandidates(), tiles("6m"));
    expectRefused(promoted, Action::kongSelf(tile("1z")), 0, SoloRefusal::kongNotOffered);
    placeBack(promoted, "1z");
    expectApplied(promoted, Action::kongSelf(tile("6m")), 0);
    EXPECT_EQ(promoted.seats[0].melds.at(0),
              (SoloMeld{tiles("6666m"), true, tile("6m"), true, false}));
    EXPECT_EQ(notation(promoted.seats[0].concealed), "11z");
    // The next front draw clears the replacement flag.
    expectApplied(promoted, Action::discard(tile("1z")), 0);
    expectApplied(promoted, Action::draw(), 1);
    EXPECT_FALSE(promoted.drewReplacement);
    EXPECT_EQ(promoted.tailTaken, 1);
}

// With nothing left to take, no kong is offered: its replacement could not come.
TEST(SoloDuelKongs, NoneAtWallLeftZero) {
    auto onDiscard = afterDiscard("666m 1z", "6m 1p 1p 1p 2p", "6m", 1);
    onDiscard.wallLeft = 0;
    EXPECT_FALSE(onDiscard.canKong());
    EXPECT_TRUE(onDiscard.canPung());
    expectRefused(onDiscard, Action::kong(), 0, SoloRefusal::kongNotOffered);

    auto concealed = tableOf<SoloDuelMatch>({"6666m 1z", "1p"}, 0, 1);
    concealed.wallLeft = 0;
    EXPECT_TRUE(concealed.selfKongCandidates().empty());
    expectRefused(concealed, Action::kongSelf(tile("6m")), 0, SoloRefusal::kongNotOffered);
}

// A kong whose replacement finds no tile allowed ends the hand as a drawn game.
TEST(SoloDuelKongs, ReplacementBeyondTheBudgetEndsTheHand) {
    auto match = tableOf<SoloDuelMatch>({"6666m 1z", "1p"}, 0, 1);
    match.wallLeft = 1;
    placeBack(match, "1f");
    expectApplied(match, Action::kongSelf(tile("6m")), 0);
    EXPECT_TRUE(match.phase == SoloDuelPhase::over(SoloDuelResult::drawGame()));
    EXPECT_EQ(match.seats[0].bonus, tiles("1f"));
    EXPECT_EQ(match.wallLeft, 0);
}

// After a discard at wallLeft 0 the hand goes on only if the other seat can use the discard; if
// it then draws instead, the hand ends drawn.
TEST(SoloDuelExhaustedWall, TheLastDiscardMustBeClaimable) {
    struct Case {
        const char* seat0;
        const char* discard;
        bool goesOn;
    };
    for (const Case& c : {Case{"11m 2z 3z", "9p", false}, Case{"11m 2z 3z", "1m", true},
                          Case{"12m 2z 3z", "3m", true}, Case{"123p 4z", "4z", true},
                          Case{"123p 5z", "4z", false}}) {
        auto match = tableOf<SoloDuelMatch>({c.seat0, "1m 3m 9p 4z 5s"}, 1, 1);
        match.wallLeft = 0;
        expectApplied(match, Action::discard(tile(c.discard)), 1);
        EXPECT_EQ(match.phase == SoloDuelStage::decide, c.goesOn) << c.seat0 << " on " << c.discard;
        EXPECT_EQ(match.phase.isOver(), !c.goesOn);
        EXPECT_EQ(match.turnsPlayed, 1);
        if (c.goesOn) {
            expectApplied(match, Action::draw(), 0);
            EXPECT_TRUE(match.phase == SoloDuelPhase::over(SoloDuelResult::drawGame()));
        }
    }
}

// Moves from a peer arrive unchecked: every malformed or untimely one is refused with its reason
// and changes nothing.
TEST(SoloDuelPeerMoves, MalformedAndUntimelyMovesAreRefused) {
    using K = SoloDuelActionKind;
    auto match = afterDiscard("55m 1z 2z", "5m 12p 7z 7z", "5m", 1);
    struct Case {
        Action action;
        int seat;
        SoloRefusal refusal;
    };
    for (const Case& c : {
             Case{Action::draw(), 1, SoloRefusal::notYourTurn},
             Case{Action::draw(), 2, SoloRefusal::noSuchSeat},
             Case{Action::draw(), -1, SoloRefusal::noSuchSeat},
             Case{Action{K::discard, {38}}, 0, SoloRefusal::badTileCode},
             Case{Action{K::discard, {-1}}, 0, SoloRefusal::badTileCode},
             Case{Action{K::discard, {1LL << 40}}, 0, SoloRefusal::badTileCode},
             Case{Action{K::pung, {4, 99}}, 0, SoloRefusal::badTileCode},
             Case{Action{K::discard, {}}, 0, SoloRefusal::wrongTileCount},
             Case{Action{K::discard, {4, 4}}, 0, SoloRefusal::wrongTileCount},
             Case{Action{K::kongSelf, {}}, 0, SoloRefusal::wrongTileCount},
             Case{Action::discard(tile("5m")), 0, SoloRefusal::wrongPhase},
             Case{Action::kongSelf(tile("5m")), 0, SoloRefusal::wrongPhase},
             Case{Action::kong(), 0, SoloRefusal::kongNotOffered},
             Case{Action::winDiscard(), 0, SoloRefusal::handNotComplete},
             Case{Action{static_cast<K>(200), {}}, 0, SoloRefusal::wrongPhase},
         }) {
        expectRefused(match, c.action, c.seat, c.refusal);
    }
    // Valid codes sent with a kind that carries none are ignored.
    auto withExtra = match;
    expectApplied(withExtra, Action{K::pung, {4, 37}}, 0);
    EXPECT_EQ(withExtra.seats[0].melds.size(), 1u);

    placeFront(match, "8s");
    expectApplied(match, Action::draw(), 0);
    for (const Case& c : {
             Case{Action::discard(tile("9s")), 0, SoloRefusal::tileNotHeld},
             Case{Action::discard(tile("1z")), 1, SoloRefusal::notYourTurn},
             Case{Action::draw(), 0, SoloRefusal::wrongPhase},
             Case{Action::pung(), 0, SoloRefusal::wrongPhase},
             Case{Action::winDiscard(), 0, SoloRefusal::wrongPhase},
             Case{Action::chow(tile("1p"), tile("2p")), 0, SoloRefusal::wrongPhase},
             Case{Action::kongSelf(tile("5m")), 0, SoloRefusal::kongNotOffered},
             Case{Action::winSelf(), 0, SoloRefusal::handNotComplete},
         }) {
        expectRefused(match, c.action, c.seat, c.refusal);
    }
}
