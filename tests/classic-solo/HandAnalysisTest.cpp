// Hand analysis: known answers written from the rules' text, and agreement with the step-by-step
// reference on seeded hands (the library takes shortcuts that must not change any answer).
#include <gtest/gtest.h>

#include <algorithm>

#include "ReferenceAnalysis.h"
#include "TileNotation.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/rules/Random.h"

namespace {

SoloTileCounts counts(std::string_view notation) {
    return SoloTileCounts::of(tiles(notation));
}

SoloSet set(std::string_view notation) {
    const auto list = tiles(notation);
    return {list.at(0), list.at(1), list.at(2)};
}

std::array<SoloTile, 2> pairOf(std::string_view notation) {
    return {tile(notation), tile(notation)};
}

// A random complete hand of `sets` sets and a pair with at most four copies of any kind.
std::vector<SoloTile> randomCompleteHand(MergeRNG& rng, int sets) {
    for (;;) {
        SoloTileCounts used;
        std::vector<SoloTile> hand;
        bool ok = true;
        auto take = [&](SoloTile t) {
            used.add(t);
            ok = ok && used[t] <= 4;
            hand.push_back(t);
        };
        for (int s = 0; s < sets; ++s) {
            const int code = static_cast<int>(randomBounded(rng, 34));
            const bool run = code < 27 && code % 9 <= 6 && randomBounded(rng, 2) == 0;
            for (int k = 0; k < 3; ++k) {
                take(*SoloTile::fromOrderIndex(run ? code + k : code));
            }
        }
        const auto pair = *SoloTile::fromOrderIndex(static_cast<int>(randomBounded(rng, 34)));
        take(pair);
        take(pair);
        if (ok) {
            return hand;
        }
    }
}

}  // namespace

TEST(SplitsIntoSets, KnownTables) {
    EXPECT_TRUE(splitsIntoSets(SoloTileCounts{}));
    EXPECT_TRUE(splitsIntoSets(counts("111234p")));
    EXPECT_FALSE(splitsIntoSets(counts("1233m")));
    EXPECT_TRUE(splitsIntoSets(counts("111222333m")));
    EXPECT_TRUE(splitsIntoSets(counts("111z 555z 789s")));
    EXPECT_FALSE(splitsIntoSets(counts("11z")));
    EXPECT_FALSE(splitsIntoSets(counts("89m 1p")));  // a run may not leave the suit
    EXPECT_FALSE(splitsIntoSets(counts("9m 1s 2s")));
}

// An entry kept at zero counts as absent.
TEST(SplitsIntoSets, ZeroEntriesAreAbsent) {
    auto table = counts("123m 5z");
    table.remove(tile("5z"));
    EXPECT_TRUE(splitsIntoSets(table));
}

TEST(IsCompleteHand, KnownHands) {
    struct Case {
        const char* hand;
        int sets;
        bool complete;
    };
    const Case cases[] = {
        {"111m 234s 77p", 2, true},
        {"111m 234s 77p 1f", 2, false},  // a season never completes
        {"111m 234s 77p", 3, false},
        {"11m", 0, true},
        {"12m", 0, false},
        {"123m 456m 789m 123s 99p", 4, true},
        {"1112345678999m 5m", 4, true},
        {"111z 222z 555z 666z 77z", 4, true},
        {"123m 456m 789m 12s 3p 99p", 4, false},  // a run across suits
        {"789m 123p 111z 222z 33z", 4, true},
        {"11m 22m 33m 44m 55m 66m 77m", 4, true},   // 234 234 567 567 and the pair 11
        {"11m 99m 11s 99s 11p 55z 77z", 4, false},  // seven pairs are no special hand here
        {"11112345678999m", 4, true},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isCompleteHand(tiles(c.hand), c.sets), c.complete) << c.hand << " n=" << c.sets;
    }
}

// Thirteen tiles plus each of the 34 kinds: exactly the listed kinds complete the hand, and
// handWaits lists them in kind order.
TEST(HandWaits, ClassicShapesAgainstEveryKind) {
    struct Case {
        const char* hand;
        int sets;
        const char* waits;
    };
    const Case cases[] = {
        {"1112345678999m", 4, "123456789m"},    // pure nine gates: every rank of the suit
        {"2345678m 111s 999p", 4, "258m"},      // three-sided run wait
        {"3334555m 111s 999p", 4, "23456m"},    // pung and run overlapping
        {"23m 456p 789p 111s 11z", 4, "14m"},   // two-sided
        {"12m 345s 678s 999p 22p", 4, "3m"},    // edge
        {"13m 456m 789m 111s 55s", 4, "2m"},    // closed
        {"123m 456s 789p 11z 55z", 4, "1z5z"},  // either pair becomes a pung
        {"123m 456m 789m 123s 9p", 4, "9p"},    // single tile
        {"111z 222z 333z 444z 5z", 4, "5z"},
        {"147m 258s 369p 1234z", 4, ""},    // waits on nothing
        {"123m 456m 789m 123s 1f", 4, ""},  // a held season blocks every wait
        {"1111m", 1, "1m"},                 // a fifth copy still counts
        {"1m", 0, "1m"},
        {"123m 456m 789m 123s 99p", 4, ""},  // a complete size has no waits
    };
    for (const auto& c : cases) {
        const auto hand = tiles(c.hand);
        const auto expected = tiles(c.waits);
        EXPECT_EQ(notation(handWaits(hand, c.sets)), notation(expected)) << c.hand;
        for (SoloTile kind : SoloTile::allKinds()) {
            auto with = hand;
            with.push_back(kind);
            const bool listed = std::find(expected.begin(), expected.end(), kind) != expected.end();
            EXPECT_EQ(isCompleteHand(with, c.sets), listed && with.size() == 3u * c.sets + 2)
                << c.hand << " + " << kind.displayName();
        }
    }
}

TEST(BestHandStructure, KnownSplits) {
    struct Case {
        const char* hand;
        std::vector<SoloSet> melds;
        std::optional<std::array<SoloTile, 2>> pair;
    };
    const Case cases[] = {
        {"111m", {set("111m")}, std::nullopt},  // a set (10) beats a pair (1)
        {"11m", {}, pairOf("1m")},
        {"1233m", {set("123m")}, std::nullopt},
        {"22234p", {set("234p")}, pairOf("2p")},  // run and pair (11) beat the pung (10)
        // Equal scores keep the earlier option: pungs before runs; the lowest set comes last.
        {"111222333s", {set("333s"), set("222s"), set("111s")}, std::nullopt},
        {"111222333s 2f", {set("333s"), set("222s"), set("111s")}, std::nullopt},
        {"123m 456m 789m 123s 99p",
         {set("123s"), set("789m"), set("456m"), set("123m")},
         pairOf("9p")},
        {"", {}, std::nullopt},
        {"1f 2f", {}, std::nullopt},
        {"19m 19s 19p 1234567z", {}, std::nullopt},
        // Leaving a tile out wins ties, so of several lone pairs the highest one is kept.
        {"11z 22z 55z", {}, pairOf("5z")},
    };
    for (const auto& c : cases) {
        const auto structure = bestHandStructure(tiles(c.hand));
        EXPECT_EQ(structure.melds, c.melds) << c.hand;
        EXPECT_EQ(structure.pair, c.pair) << c.hand;
    }
}

TEST(HandMemoKey, TextForm) {
    EXPECT_EQ(handMemoKey(counts("11m 2s"), true), "0:2,10:1P");
    EXPECT_EQ(handMemoKey(counts("22m 2s"), false), "10:1,1:2");  // sorted as text
    EXPECT_EQ(handMemoKey(counts("777z"), false), "33:3");
    EXPECT_EQ(handMemoKey(SoloTileCounts{}, true), "P");
}

TEST(GroupTilesByKind, CopiesPerKind) {
    const auto groups = groupTilesByKind(tiles("5z 1m 5z 2s 1m 5z"));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(tile("1m")).size(), 2u);
    EXPECT_EQ(groups.at(tile("2s")).size(), 1u);
    EXPECT_EQ(groups.at(tile("5z")).size(), 3u);
}

TEST(KongCandidates, KindsHeldFourTimesAscending) {
    EXPECT_EQ(kongCandidates(tiles("1111z 2222s 111m")), tiles("2s 1z"));
    EXPECT_EQ(kongCandidates(tiles("111m 1234f")), std::vector<SoloTile>{});
}

TEST(LiveOuts, KnownScores) {
    SoloTileCounts seen;
    seen.set(tile("1m"), 2);
    seen.set(tile("2m"), 1);
    seen.set(tile("3m"), 1);
    // 15 for the pair of 1 and its neighbours, 6 for the 2, nothing for the 3.
    EXPECT_EQ(liveOuts(tiles("1123m"), seen), 21);
    // Honours earn only the pair term; seasons nothing.
    EXPECT_EQ(liveOuts(tiles("55z 1z 1f"), SoloTileCounts{}), 12);
    // 8 and 9: the run term from 8 toward 7 only (no rank 10).
    EXPECT_EQ(liveOuts(tiles("89p"), SoloTileCounts{}), 4);
    // 1 and 3 of bamboo: twice the open 2.
    EXPECT_EQ(liveOuts(tiles("13s"), SoloTileCounts{}), 8);
    // Seen counts above four leave nothing open.
    SoloTileCounts crowded;
    crowded.set(tile("5z"), 7);
    EXPECT_EQ(liveOuts(tiles("55z"), crowded), 0);
}

TEST(SortCandidatesByScore, HigherScoreThenLowerOrderIndex) {
    struct Record {
        SoloTile tile;
        std::int64_t score;
    };
    std::vector<Record> list{{*SoloTile::fromOrderIndex(3), 5},
                             {*SoloTile::fromOrderIndex(20), 9},
                             {*SoloTile::fromOrderIndex(4), 9}};
    sortCandidatesByScore(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].tile.orderIndex(), 4);
    EXPECT_EQ(list[1].tile.orderIndex(), 20);
    EXPECT_EQ(list[2].tile.orderIndex(), 3);
}

// Seeded hands: dealt from a shuffled wall (seasons and all) and complete hands with one tile
// swapped, so that both answers occur often.
TEST(HandAnalysis, AgreesWithTheStepByStepReferenceOnSeededHands) {
    MergeRNG rng(20240601);
    int complete = 0;
    int waiting = 0;
    for (int round = 0; round < 1500; ++round) {
        std::vector<SoloTile> hand;
        const int sets = 1 + static_cast<int>(randomBounded(rng, 4));
        if (round % 3 == 0) {
            auto wall = SoloTile::fullWall();
            randomShuffle(rng, wall);
            hand.assign(wall.begin(), wall.begin() + 3 * sets + 2);
        } else {
            hand = randomCompleteHand(rng, sets);
            if (round % 3 == 2) {
                hand[randomBounded(rng, hand.size())] =
                    *SoloTile::fromOrderIndex(static_cast<int>(randomBounded(rng, 34)));
            }
        }
        const bool expected = reference::isCompleteHand(hand, sets);
        complete += expected ? 1 : 0;
        ASSERT_EQ(isCompleteHand(hand, sets), expected) << notation(hand);
        ASSERT_EQ(splitsIntoSets(SoloTileCounts::of(hand)),
                  reference::splitsIntoSets(reference::tableOf(hand)))
            << notation(hand);
        const auto best = bestHandStructure(hand);
        const auto expectedBest = reference::bestHandStructure(hand);
        ASSERT_EQ(best, expectedBest) << notation(hand);
        for (std::size_t drop = 0; drop < hand.size(); drop += 5) {
            auto rest = hand;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(drop));
            const auto waits = reference::handWaits(rest, sets);
            waiting += waits.empty() ? 0 : 1;
            ASSERT_EQ(handWaits(rest, sets), waits) << notation(rest);
        }
    }
    // The mix must really exercise both sides of each answer.
    EXPECT_GT(complete, 300);
    EXPECT_GT(waiting, 300);
}
