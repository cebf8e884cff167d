// The four-player rules: the deal, the reserve, answers to a discard settled by kind and then by
// seat order after the thrower, kongs, wins and the drawn game.
#include <gtest/gtest.h>

#include "TableFixtures.h"

namespace {

using Action = SoloFourAction;

// One group: a waiting hand holds four tiles, the seat to move five. `thrower` throws `discard`.
SoloFourMatch afterDiscard(std::initializer_list<std::string_view> hands, int thrower,
                           std::string_view discard) {
    auto match = tableOf<SoloFourMatch>(hands, thrower, 1);
    EXPECT_TRUE(match.apply(Action::discard(tile(discard)), thrower));
    return match;
}

// Leaves exactly `tiles` in the wall.
void leaveInWall(SoloFourMatch& match, int tiles) {
    match.front = match.back - tiles + 1;
}

}  // namespace

// Hands go to seats 0, 1, 2, 3 in that order whoever deals; the dealer then draws first.
TEST(SoloFourDeal, SeatsInOrderThenTheDealerDraws) {
    // A seed on whose deal no season tile is met.
    auto noSeason = [](const SoloFourMatch& m) {
        return std::all_of(m.seats.begin(), m.seats.end(),
                           [](const SoloSeat& s) { return s.bonus.empty(); });
    };
    std::uint64_t seed = 1;
    while (!noSeason(SoloFourMatch::deal(seed, 4, 2))) {
        ++seed;
    }
    auto match = SoloFourMatch::deal(seed, 4, 2);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        std::vector<SoloTile> expected(match.wall.begin() + 13 * seat,
                                       match.wall.begin() + 13 * (seat + 1));
        sortTiles(expected);
        EXPECT_EQ(match.seats[seat].concealed, expected) << seat;
    }
    EXPECT_EQ(match.remaining(), 88);
    EXPECT_EQ(match.wallBudget, 74);
    EXPECT_EQ(match.reserve, 14);
    EXPECT_EQ(match.turn, 2);
    EXPECT_TRUE(match.phase == SoloFourStage::draw);
    EXPECT_TRUE(SoloFourMatch::deal(seed, 4, 0).seats == match.seats);
    expectRefused(match, Action::draw(), 1, SoloRefusal::notYourTurn);
    expectRefused(match, Action::draw(), 4, SoloRefusal::noSuchSeat);
    expectRefused(match, Action::pass(), 2, SoloRefusal::wrongPhase);
    expectRefused(match, Action::discard(match.seats[2].concealed[0]), 2, SoloRefusal::wrongPhase);
    expectApplied(match, Action::draw(), 2);
    EXPECT_TRUE(match.phase == SoloFourStage::discard);
    EXPECT_EQ(match.seats[2].concealed.size(), 14u);
}

// A discard nobody can use passes the turn at once; the thrower is remembered.
TEST(SoloFourClaims, UnclaimableDiscardPassesTheTurn) {
    auto match =
        afterDiscard({"1m 1z 2z 3z 9s", "2p 4z 5z 6z", "3p 7z 7z 7z", "4p 9p 9p 9p"}, 0, "9s");
    EXPECT_TRUE(match.phase == SoloFourStage::draw);
    EXPECT_EQ(match.turn, 1);
    EXPECT_EQ(match.lastDiscard, std::nullopt);
    EXPECT_EQ(match.lastThrower, std::optional(0));
    EXPECT_TRUE(match.pendingClaimers.empty());
    EXPECT_EQ(match.seats[0].river, tiles("9s"));
    EXPECT_EQ(match.turnsPlayed, 1);
}

// Only the seat right after the thrower may chow; a seat further on may still pung the tile.
TEST(SoloFourClaims, OnlyTheNextSeatChows) {
    auto match = afterDiscard({"5m 1z 2z 3z 4z", "46m 1p 2p", "46m 3p 4p", "55m 5p 6p"}, 0, "5m");
    EXPECT_EQ(match.claimOptions(1).chows, (std::vector<SoloChowPair>{{tile("4m"), tile("6m")}}));
    EXPECT_FALSE(match.claimOptions(2).any());
    EXPECT_TRUE(match.claimOptions(3).pung);
    EXPECT_TRUE(match.claimOptions(3).chows.empty());
    EXPECT_FALSE(match.claimOptions(0).any());  // the thrower
    EXPECT_EQ(match.pendingClaimers, (std::vector<int>{1, 3}));
    expectRefused(match, Action::chow(tile("4m"), tile("6m")), 2, SoloRefusal::notYourTurn);
    expectRefused(match, Action::chow(tile("4m"), tile("6m")), 3, SoloRefusal::chowNotOffered);
    expectRefused(match, Action::pass(), 0, SoloRefusal::notYourTurn);
    expectRefused(match, Action::draw(), 1, SoloRefusal::wrongPhase);
    expectRefused(match, Action::pung(), 1, SoloRefusal::pungNotOffered);
    expectRefused(match, Action::kong(), 3, SoloRefusal::kongNotOffered);
    expectRefused(match, Action::winDiscard(), 3, SoloRefusal::handNotComplete);
    expectRefused(match, Action{SoloFourActionKind::chow, {3, 40}}, 1, SoloRefusal::badTileCode);
    expectRefused(match, Action{SoloFourActionKind::chow, {3}}, 1, SoloRefusal::wrongTileCount);
    // The chow is taken in either order; a seat answers once.
    expectApplied(match, Action::chow(tile("6m"), tile("4m")), 1);
    expectRefused(match, Action::pass(), 1, SoloRefusal::notYourTurn);
    EXPECT_EQ(match.pendingClaimers, (std::vector<int>{3}));
    expectApplied(match, Action::pass(), 3);
    EXPECT_EQ(match.turn, 1);
    EXPECT_TRUE(match.phase == SoloFourStage::discard);
    EXPECT_EQ(match.seats[1].melds,
              (std::vector<SoloMeld>{{tiles("456m"), false, tile("5m"), false, false}}));
    EXPECT_TRUE(match.seats[0].river.empty());
}

// Answers are settled by kind, a win first, then a pung or kong, then a chow; within a kind the
// seat nearest after the thrower. The order in which seats answer changes nothing.
TEST(SoloFourClaims, SettledByKindThenSeatOrder) {
    using K = SoloFourActionKind;
    struct Case {
        const char* name;
        int thrower;
        std::array<const char*, 4> hands;
        std::array<std::optional<K>, 4> answers;  // none for a seat that is not asked
        int taker;
        std::optional<K> taken;  // none when everyone passed
    };
    // Seats waiting on 5m: "123p 5m" (a win), "55m 1z 2z" (a pung), "46m 3z 4z" (a chow).
    const char* thrown = "5m 7z 7z 7z 9s";
    const char* idle = "1s 3s 6z 6z";
    const std::vector<Case> cases{
        {"win beats pung and chow",
         0,
         {thrown, "46m 3z 4z", "55m 1z 2z", "123p 5m"},
         {std::nullopt, K::chow, K::pung, K::winDiscard},
         3,
         K::winDiscard},
        {"pung beats a nearer chow",
         0,
         {thrown, "46m 3z 4z", "55m 1z 2z", idle},
         {std::nullopt, K::chow, K::pung, std::nullopt},
         2,
         K::pung},
        {"nearer win wins",
         2,
         {"123p 5m", idle, thrown, "789s 5m"},
         {K::winDiscard, std::nullopt, std::nullopt, K::winDiscard},
         3,
         K::winDiscard},
        {"a passed win lets the other win",
         2,
         {"123p 5m", idle, thrown, "789s 5m"},
         {K::winDiscard, std::nullopt, std::nullopt, K::pass},
         0,
         K::winDiscard},
        {"chow when the pung passes",
         0,
         {thrown, "46m 3z 4z", "55m 1z 2z", idle},
         {std::nullopt, K::chow, K::pass, std::nullopt},
         1,
         K::chow},
        {"all pass",
         1,
         {"55m 1z 2z", thrown, idle, "123p 5m"},
         {K::pass, std::nullopt, std::nullopt, K::pass},
         2,
         std::nullopt},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            auto match =
                afterDiscard({c.hands[0], c.hands[1], c.hands[2], c.hands[3]}, c.thrower, "5m");
            std::vector<int> asked;
            for (int seat = 0; seat < 4; ++seat) {
                if (c.answers[static_cast<std::size_t>(seat)]) {
                    asked.push_back(seat);
                }
            }
            ASSERT_EQ(std::vector<int>(match.pendingClaimers.begin(), match.pendingClaimers.end()),
                      [&] {
                          auto order = asked;
                          std::sort(order.begin(), order.end(), [&](int a, int b) {
                              return (a - c.thrower + 4) % 4 < (b - c.thrower + 4) % 4;
                          });
                          return order;
                      }())
                << c.name;
            if (reversed) {
                std::reverse(asked.begin(), asked.end());
            }
            for (int seat : asked) {
                const K kind = *c.answers[static_cast<std::size_t>(seat)];
                const Action answer =
                    kind == K::chow ? Action::chow(tile("4m"), tile("6m")) : Action{kind, {}};
                expectApplied(match, answer, seat);
            }
            EXPECT_EQ(match.turn, c.taker) << c.name;
            EXPECT_EQ(match.lastThrower, std::optional(c.thrower)) << c.name;
            if (!c.taken) {
                EXPECT_TRUE(match.phase == SoloFourStage::draw) << c.name;
                EXPECT_EQ(match.seats[static_cast<std::size_t>(c.thrower)].river, tiles("5m"));
                continue;
            }
            EXPECT_TRUE(match.seats[static_cast<std::size_t>(c.thrower)].river.empty()) << c.name;
            if (*c.taken == K::winDiscard) {
                EXPECT_TRUE(match.phase == SoloFourPhase::over(SoloDuelResult::win(c.taker, true)))
                    << c.name;
                EXPECT_EQ(match.winningDiscarder, std::optional(c.thrower));
                EXPECT_EQ(match.winningTile, tile("5m"));
            } else {
                EXPECT_TRUE(match.phase == SoloFourStage::discard) << c.name;
                EXPECT_EQ(match.seats[static_cast<std::size_t>(c.taker)].melds.size(), 1u);
            }
        }
    }
}

// A kong on a discard needs a tile beyond the reserve; a pung does not.
TEST(SoloFourKongs, NotOfferedWithOnlyTheReserveLeft) {
    for (int left : {14, 15}) {
        auto match = tableOf<SoloFourMatch>(
            {"5m 7z 7z 7z 9s", "1s 2s 3s 4s", "555m 1z", "1p 2p 3p 4p"}, 0, 1);
        leaveInWall(match, left);
        expectApplied(match, Action::discard(tile("5m")), 0);
        EXPECT_EQ(match.claimOptions(2).kong, left > 14) << left;
        EXPECT_TRUE(match.claimOptions(2).pung) << left;
    }
}

// A kong on the discard that matches an exposed pung promotes it: the claimed tile stays, the
// fourth tile goes last, the hidden hand loses nothing; the replacement may dig into the reserve.
TEST(SoloFourKongs, PromotedPungs) {
    auto match =
        tableOf<SoloFourMatch>({"5m 7z 7z 7z 9s", "1s 2s 3s 4s", "1z", "1p 2p 3p 4p"}, 0, 1);
    match.seats[2].melds.push_back(SoloMeld{tiles("555m"), true, tile("5m"), false, false});
    leaveInWall(match, 15);
    placeBack(match, "3f 1z");
    expectApplied(match, Action::discard(tile("5m")), 0);
    EXPECT_EQ(match.exposedPungIndex(2, tile("5m")), std::optional(0));
    ASSERT_EQ(match.pendingClaimers, (std::vector<int>{2}));
    expectApplied(match, Action::kong(), 2);
    EXPECT_EQ(match.seats[2].melds,
              (std::vector<SoloMeld>{{tiles("5555m"), true, tile("5m"), true, false}}));
    EXPECT_EQ(notation(match.seats[2].concealed), "11z");
    EXPECT_EQ(match.seats[2].bonus, tiles("3f"));
    EXPECT_EQ(match.remaining(), 13);
    EXPECT_TRUE(match.drewReplacement);
    EXPECT_EQ(match.tailTaken, 1);
    EXPECT_EQ(match.turn, 2);
    EXPECT_TRUE(match.phase == SoloFourStage::discard);
    // With only the reserve left no kong from the hand is offered either.
    match.seats[2].concealed = tiles("5m 1z");
    EXPECT_TRUE(match.selfKongOptions().empty());

    auto fromHand = tableOf<SoloFourMatch>({"6m 2z", "1s", "1p", "1m"}, 0, 1);
    fromHand.seats[0].melds.push_back(SoloMeld{tiles("666m"), true, tile("6m"), false, false});
    fromHand.phase = SoloFourStage::discard;
    EXPECT_EQ(fromHand.selfKongOptions(), tiles("6m"));
    placeBack(fromHand, "2z");
    expectApplied(fromHand, Action::kongSelf(tile("6m")), 0);
    EXPECT_EQ(fromHand.seats[0].melds.at(0),
              (SoloMeld{tiles("6666m"), true, tile("6m"), true, false}));
    EXPECT_EQ(notation(fromHand.seats[0].concealed), "22z");
    expectApplied(fromHand, Action::winSelf(), 0);
    EXPECT_EQ(fromHand.winningTile, tile("2z"));
    EXPECT_EQ(fromHand.winningDiscarder, std::nullopt);
}

// A self-drawn win right after a claim has no drawn tile to record.
TEST(SoloFourWins, WinSelfAfterAClaimRecordsNoTile) {
    auto match = afterDiscard({"5m 7z 7z 7z 9s", "55m 66z", "1s 2s 3s 4s", "1p 2p 3p 4p"}, 0, "5m");
    expectApplied(match, Action::pung(), 1);
    expectApplied(match, Action::winSelf(), 1);
    EXPECT_TRUE(match.phase == SoloFourPhase::over(SoloDuelResult::win(1, false)));
    EXPECT_EQ(match.winningTile, std::nullopt);
    EXPECT_EQ(match.winningDiscarder, std::nullopt);
    expectRefused(match, Action::draw(), 2, SoloRefusal::handOver);
}

// Draws stop at the reserve: a season whose replacement would dig into it ends the hand, and so
// does a discard that leaves only the reserve.
TEST(SoloFourDraw, TheReserveIsNeverDrawn) {
    auto seasonAtEdge = tableOf<SoloFourMatch>({"1s 2s 3s 4s", "1p", "1m", "1z"}, 0, 1);
    leaveInWall(seasonAtEdge, 15);
    placeFront(seasonAtEdge, "4f");
    expectApplied(seasonAtEdge, Action::draw(), 0);
    EXPECT_TRUE(seasonAtEdge.phase == SoloFourPhase::over(SoloDuelResult::drawGame()));
    EXPECT_EQ(seasonAtEdge.seats[0].bonus, tiles("4f"));
    EXPECT_EQ(seasonAtEdge.remaining(), 14);

    auto seasonReplaced = tableOf<SoloFourMatch>({"1s 2s 3s 4s", "1p", "1m", "1z"}, 0, 1);
    leaveInWall(seasonReplaced, 16);
    placeFront(seasonReplaced, "4f");
    placeBack(seasonReplaced, "9p");
    expectApplied(seasonReplaced, Action::draw(), 0);
    EXPECT_TRUE(seasonReplaced.phase == SoloFourStage::discard);
    EXPECT_EQ(seasonReplaced.lastDrawn, tile("9p"));

    auto atReserve = tableOf<SoloFourMatch>({"1s 2s 3s 4s", "1p", "1m", "1z"}, 0, 1);
    leaveInWall(atReserve, 14);
    expectApplied(atReserve, Action::draw(), 0);
    EXPECT_TRUE(atReserve.phase == SoloFourPhase::over(SoloDuelResult::drawGame()));
    EXPECT_EQ(atReserve.seats[0].concealed.size(), 4u);

    auto lastDiscard = tableOf<SoloFourMatch>({"1s 2s 3s 4s 9m", "1p", "1m", "1z"}, 0, 1);
    leaveInWall(lastDiscard, 14);
    expectApplied(lastDiscard, Action::discard(tile("9m")), 0);
    EXPECT_TRUE(lastDiscard.phase == SoloFourPhase::over(SoloDuelResult::drawGame()));
    EXPECT_EQ(lastDiscard.lastThrower, std::optional(0));
}

TEST(SoloFourDiscard, RefusedMoves) {
    auto match = tableOf<SoloFourMatch>({"1s 2s 3s 4s 9m", "1p", "1m", "1z"}, 0, 1);
    expectRefused(match, Action::discard(tile("8m")), 0, SoloRefusal::tileNotHeld);
    expectRefused(match, Action::discard(tile("9m")), 1, SoloRefusal::notYourTurn);
    expectRefused(match, Action{SoloFourActionKind::discard, {-7}}, 0, SoloRefusal::badTileCode);
    expectRefused(match, Action::kongSelf(tile("1s")), 0, SoloRefusal::kongNotOffered);
    expectRefused(match, Action::winSelf(), 0, SoloRefusal::handNotComplete);
    expectRefused(match, Action::pass(), 0, SoloRefusal::wrongPhase);
    expectRefused(match, Action::draw(), 0, SoloRefusal::wrongPhase);
    expectRefused(match, Action::pung(), 0, SoloRefusal::wrongPhase);
}
