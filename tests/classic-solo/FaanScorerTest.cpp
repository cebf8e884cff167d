// The faan scorer against hands scored by hand from the pattern rules: every pattern, the usual
// combinations, exposed melds and the choice of the best reading.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TileNotation.h"
#include "classic-solo/rules/FaanScorer.h"

namespace {

using Named = std::vector<std::pair<std::string, std::int64_t>>;

Named named(const std::vector<SoloScoreItem>& items) {
    Named out;
    for (const auto& item : items) {
        EXPECT_EQ(item.points, 0) << item.name.english();
        out.emplace_back(item.name.english(), item.faan);
    }
    return out;
}

SoloMeld pung(std::string_view notation) {
    const auto list = tiles(notation);
    return {list, true, list.front(), list.size() == 4, false};
}

SoloMeld run(std::string_view notation) {
    const auto list = tiles(notation);
    return {list, false, list.front(), false, false};
}

constexpr int kEast = 0, kSouth = 1, kWest = 2, kNorth = 3;

}  // namespace

TEST(BestPatternItems, ScoredHands) {
    struct Case {
        const char* concealed;
        std::vector<SoloMeld> exposed;
        int seat;
        Named items;
        std::int64_t base;
    };
    const Case cases[] = {
        // Runs and triplets together: neither shape item.
        {"111m 234m 567m 888m 99m", {}, kEast, {{"Pure suit 清一色", 7}}, 2560},
        {"111z 222z 555z 666z 77z",
         {},
         kSouth,
         {{"All honors 字一色", 10},
          {"Small three dragons 小三元", 5},
          {"East 東 triplet 風刻", 1},
          {"South 南 triplet 風刻", 1},
          {"All triplets 對對胡", 3}},
         20480},
        {"123m 567m 456s 789p 22s", {}, kEast, {{"All runs 平胡", 1}}, 40},
        // A pair of East (or of the seat wind, or a dragon) spoils All runs.
        {"123m 567m 456s 789p 11z", {}, kWest, {}, 20},
        {"123m 456m 789s 234p 55z", {}, kEast, {}, 20},
        {"123m 456m 789s 234p 22z", {}, kSouth, {}, 20},
        {"123m 456m 789s 234p 22z", {}, kEast, {{"All runs 平胡", 1}}, 40},
        // Wind triplets: seat and East each add one; any other wind adds nothing.
        {"111z 123m 456s 789p 55p", {}, kEast, {{"East 東 triplet 風刻", 2}}, 80},
        {"333z 123m 456s 789p 55p", {}, kSouth, {}, 20},
        {"444z 123m 456s 789p 55p", {}, kNorth, {{"North 北 triplet 風刻", 1}}, 40},
        {"111z 222z 333z 123m 55m",
         {},
         kSouth,
         {{"Half suit 混一色", 3}, {"East 東 triplet 風刻", 1}, {"South 南 triplet 風刻", 1}},
         640},
        // Dragons: one item each, unless two with a dragon pair or all three.
        {"555z 666z 123m 456p 99s",
         {},
         kEast,
         {{"Red 中 triplet 箭刻", 1}, {"Green 發 triplet 箭刻", 1}},
         80},
        {"666z 777z 55z 123p 456p",
         {},
         kEast,
         {{"Half suit 混一色", 3}, {"Small three dragons 小三元", 5}},
         5120},
        {"555z 666z 777z 123m 99m",
         {},
         kEast,
         {{"Half suit 混一色", 3}, {"Big three dragons 大三元", 8}},
         20480},
        {"123m 456m 789m 222z 55z", {}, kWest, {{"Half suit 混一色", 3}}, 160},
        {"111z 222z 333z 44z 123m",
         {},
         kWest,
         {{"Half suit 混一色", 3}, {"Small four winds 小四喜", 6}},
         10240},
        {"111z 222z 333z 444z 55m",
         {},
         kEast,
         {{"Half suit 混一色", 3}, {"Big four winds 大四喜", 13}, {"All triplets 對對胡", 3}},
         20480},
        {"111m 222s 333p 999m 55z", {}, kNorth, {{"All triplets 對對胡", 3}}, 160},
        // A concealed pair alone: the suit test applies, no shape item without sets.
        {"11m", {}, kEast, {{"Pure suit 清一色", 7}}, 2560},
        // Seasons among the concealed tiles are dropped.
        {"111m 234m 567m 888m 99m 1f 3f", {}, kEast, {{"Pure suit 清一色", 7}}, 2560},
        // The reading as three runs (All runs) beats the reading as three pungs (nothing).
        {"111222333m 456s 77p", {}, kEast, {{"All runs 平胡", 1}}, 40},
        // Exposed melds: pungs count as triplets, runs as runs, a kong as a pung.
        {"123m 99m",
         {pung("555z"), run("456m"), pung("7777m")},
         kEast,
         {{"Half suit 混一色", 3}, {"Red 中 triplet 箭刻", 1}},
         320},
        {"99m",
         {pung("111m"), pung("2222m"), pung("333m"), pung("555m")},
         kEast,
         {{"Pure suit 清一色", 7}, {"All triplets 對對胡", 3}},
         20480},
        {"123m 456m 789s 22p", {run("345p")}, kEast, {{"All runs 平胡", 1}}, 40},
        {"123m 456m 789s 22p", {pung("1111z")}, kEast, {{"East 東 triplet 風刻", 2}}, 80},
        // Concealed tiles that cannot be read: only the suit test and the exposed melds count.
        {"159m 26m",
         {pung("555z")},
         kEast,
         {{"Half suit 混一色", 3}, {"Red 中 triplet 箭刻", 1}, {"All triplets 對對胡", 3}},
         2560},
        {"19m 19s 19p 1234567z", {}, kEast, {}, 20},
    };
    for (const auto& c : cases) {
        const auto items = bestPatternItems(tiles(c.concealed), c.exposed, c.seat);
        EXPECT_EQ(named(items), c.items) << c.concealed;
        EXPECT_EQ(basePoints(SoloScore{items, 1.0, {}}), c.base) << c.concealed;
    }
}

TEST(HandStructures, ReadingsByPairThenInSearchOrder) {
    const auto two = handStructures(tiles("11223344m"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].pair, tile("1m"));
    EXPECT_EQ(two[0].sets, (std::vector<SoloSet>{{tile("2m"), tile("3m"), tile("4m")},
                                                 {tile("2m"), tile("3m"), tile("4m")}}));
    EXPECT_EQ(two[1].pair, tile("4m"));

    // Pungs are tried before runs; sets run from the lowest starting tile up.
    const auto triple = handStructures(tiles("111222333m 77p"));
    ASSERT_EQ(triple.size(), 2u);
    EXPECT_EQ(triple[0].sets[0], (SoloSet{tile("1m"), tile("1m"), tile("1m")}));
    EXPECT_EQ(triple[0].sets[2], (SoloSet{tile("3m"), tile("3m"), tile("3m")}));
    EXPECT_EQ(triple[1].sets[0], (SoloSet{tile("1m"), tile("2m"), tile("3m")}));
}

// 1111 2 3 with the pair 55 is found both as pung-then-run and run-then-pung: kept once.
TEST(HandStructures, RepeatedReadingsAreKeptOnce) {
    const auto readings = handStructures(tiles("111123m 55p"));
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].pair, tile("5p"));
    EXPECT_EQ(readings[0].sets, (std::vector<SoloSet>{{tile("1m"), tile("1m"), tile("1m")},
                                                      {tile("1m"), tile("2m"), tile("3m")}}));
}

TEST(HandStructures, UnreadableHandGivesNone) {
    EXPECT_TRUE(handStructures(tiles("159m 26m")).empty());
    EXPECT_TRUE(handStructures(tiles("")).empty());
}

TEST(EarlyWinPoints, ShareOfTheBudget) {
    struct Case {
        std::int64_t left, budget, points;
    };
    const Case cases[] = {
        {1, 16, 3}, {7, 20, 14}, {60, 50, 40}, {-3, 50, 0}, {5, 0, 0},
        {5, -2, 0}, {0, 10, 0},  {10, 10, 40}, {3, 16, 8}};  // 7.5 rounds away from zero
    for (const auto& c : cases) {
        EXPECT_EQ(earlyWinPoints(c.left, c.budget), c.points) << c.left << "/" << c.budget;
    }
}

TEST(WindName, EveryWind) {
    EXPECT_EQ(windName(0).english(), "East 東");
    EXPECT_EQ(windName(1).english(), "South 南");
    EXPECT_EQ(windName(2).english(), "West 西");
    EXPECT_EQ(windName(3).english(), "North 北");
    EXPECT_EQ(windName(7).english(), "North 北");
    EXPECT_EQ(windName(-1).english(), "North 北");
}
