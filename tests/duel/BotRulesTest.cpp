// The Connect bot's decisions: pacing and names by level, which pair each level clicks, the
// dead-end look-ahead, the false click's candidates and the power-ups of a rising combo.
#include <gtest/gtest.h>

#include <set>

#include "connect/RulesFixtures.h"
#include "duel/rules/BotRules.h"

namespace {

using namespace connect;
using namespace connect::testing;
using duel::BotPair;

std::set<std::pair<std::string, std::string>> facesChosen(ConnectBoard& board, int level,
                                                          bool lookAhead, int draws = 300) {
    CountedWords words(42);
    auto source = words.source();
    const auto queries = duel::boardQueries(board);
    std::set<std::pair<std::string, std::string>> chosen;
    for (int i = 0; i < draws; ++i) {
        const auto pair = duel::chooseMove(queries, level, lookAhead, source);
        EXPECT_TRUE(pair.has_value());
        if (!pair) {
            break;
        }
        const auto& tiles = board.tiles();
        chosen.insert({*tiles[pair->first].val + std::to_string(pair->first),
                       *tiles[pair->second].val + std::to_string(pair->second)});
    }
    return chosen;
}

TEST(BotLevels, LevelsOutsideTheScaleAreClampedAndNamedWarrior) {
    EXPECT_EQ(duel::clampBotLevel(0), 1);
    EXPECT_EQ(duel::clampBotLevel(-7), 1);
    EXPECT_EQ(duel::clampBotLevel(15), 10);
    EXPECT_STREQ(duel::levelNameLiteral(0), "Warrior");
    EXPECT_STREQ(duel::levelNameLiteral(11), "Warrior");
}

TEST(BotLevels, PacingAndNamesComeInTiersOfTwo) {
    struct Row {
        int level;
        duel::SecondsRange think;
        duel::SecondsRange move;
        const char* name;
        bool falseClicks;
    };
    const Row rows[] = {
        {1, {3, 5}, {1.2, 1.8}, "Apprentice", true},
        {2, {3, 5}, {1.2, 1.8}, "Apprentice", true},
        {3, {2, 3}, {0.8, 1.2}, "Student", false},
        {4, {2, 3}, {0.8, 1.2}, "Student", false},
        {5, {1.5, 2}, {0.5, 0.8}, "Warrior", false},
        {6, {1.5, 2}, {0.5, 0.8}, "Warrior", false},
        {7, {0.8, 1.2}, {0.3, 0.5}, "Master", false},
        {8, {0.8, 1.2}, {0.3, 0.5}, "Master", false},
        {9, {0.3, 0.6}, {0.15, 0.25}, "Grandmaster", false},
        {10, {0.3, 0.6}, {0.15, 0.25}, "Grandmaster", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(duel::levelThinkTime(row.level), row.think);
        EXPECT_EQ(duel::levelMoveTime(row.level), row.move);
        EXPECT_STREQ(duel::levelNameLiteral(row.level), row.name);
        EXPECT_EQ(duel::makesFalseClicks(row.level), row.falseClicks);
    }
    // A clamped level paces as its clamped value.
    EXPECT_EQ(duel::levelThinkTime(0), duel::levelThinkTime(1));
    EXPECT_EQ(duel::levelMoveTime(15), duel::levelMoveTime(10));
}

TEST(BotScores, EdgesCountAgainstTheSpanNotTheLastPosition) {
    // W = 20, H = 8 on the easy landscape board; its last column stands at x = 18.
    EXPECT_EQ(kLandscapeEasyFlat.widthUnits(), 20);
    EXPECT_EQ(kLandscapeEasyFlat.heightUnits(), 8);
    struct Row {
        int x, y, score;
    };
    const Row rows[] = {{0, 0, 4},  {0, 4, 2},  {6, 0, 2},  {18, 6, 0},
                        {20, 4, 2}, {20, 8, 4}, {-1, 9, 4}, {6, 4, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(duel::edgeScore(tileAt(row.x, row.y, 0, "a", 1), 20, 8), row.score)
            << row.x << "," << row.y;
    }
}

TEST(BotScores, UnderCountsTheLiveCoveredTilesBeneathTheFootprint) {
    std::vector<DivozizTile> tiles = {
        tileAt(4, 4, 0, "a", 1),  // under the top tile
        tileAt(6, 6, 0, "b", 2),  // under it too, at the corner of its footprint
        tileAt(8, 4, 0, "c", 3),  // two half-tiles away: not under it
        tileAt(3, 3, 0, "d", 4),  // under it but removed
        tileAt(5, 5, 1, "e", 5),  // the top tile
        tileAt(5, 5, 2, "f", 6),  // above it
    };
    for (auto& tile : tiles) {
        tile.isCovered = tile.z < 2;
    }
    tiles[3].isEmpty = true;
    EXPECT_EQ(duel::underScore(tiles, tiles[4]), 2);
    EXPECT_EQ(duel::underScore(tiles, tiles[5]), 3);
    EXPECT_EQ(duel::underScore(tiles, tiles[0]), 0);
}

// Scores: A = 6 (a corner and a first-column tile), B, C, D = 2, E = 0.
const std::vector<std::string> kRankedPairs = {
    "AB.CD",
    "AB.CD",
    ".E...",
    ".E...",
};

TEST(BotChoice, EachLevelChoosesAmongItsOwnWidthOfTheRanking) {
    ConnectBoard board(kLandscapeEasyFlat, flatTiles(kRankedPairs));
    auto faces = [&](int level) {
        std::set<char> chosen;
        for (const auto& [first, second] : facesChosen(board, level, false)) {
            EXPECT_EQ(first[0], second[0]);
            chosen.insert(first[0]);
        }
        return chosen;
    };
    for (int level : {1, 2, 3, 4}) {
        EXPECT_EQ(faces(level), (std::set<char>{'A', 'B', 'C', 'D', 'E'})) << level;
    }
    // Equal scores keep the order found: B and C before D.
    for (int level : {5, 6}) {
        EXPECT_EQ(faces(level), (std::set<char>{'A', 'B', 'C'})) << level;
    }
    for (int level : {7, 8}) {
        EXPECT_EQ(faces(level), (std::set<char>{'A', 'B'})) << level;
    }
    for (int level : {9, 10}) {
        EXPECT_EQ(faces(level), (std::set<char>{'A'})) << level;
    }
}

TEST(BotChoice, TheStrongestTakesTheFirstFoundAmongEqualBest) {
    // A and B score 2 each (one tile each in the first row), C nothing; A is found first.
    ConnectBoard board(kLandscapeEasyFlat, flatTiles({
                                               ".AB.",
                                               ".AB.",
                                               "..C.",
                                               "..C.",
                                           }));
    for (int level : {9, 10}) {
        const auto chosen = facesChosen(board, level, false);
        ASSERT_EQ(chosen.size(), 1U);
        EXPECT_EQ(chosen.begin()->first[0], 'A');
    }
}

TEST(BotChoice, UncoveringOutweighsACornerOnStackedBoards) {
    const BoardGeometry stacked{BoardShape::macLandscape, Difficulty::easy, true};
    ConnectBoard board(stacked, {
                                    tileAt(0, 0, 0, "Q", 1),   // the top-left corner: 4
                                    tileAt(14, 6, 0, "Q", 2),  // no edge: 0
                                    tileAt(4, 4, 0, "x", 3),   // under P
                                    tileAt(8, 4, 0, "y", 4),   // under P
                                    tileAt(5, 5, 1, "P", 5),   // 3 for the tile beneath
                                    tileAt(9, 5, 1, "P", 6),   // 3 for the tile beneath
                                });
    board.updateCoveredFlags();
    const auto queries = duel::boardQueries(board);
    ASSERT_EQ(duel::connectablePairs(queries).size(), 2U);
    for (int level : {9, 10}) {
        CountedWords words(1);
        auto source = words.source();
        const auto pair = duel::chooseMove(queries, level, false, source);
        ASSERT_TRUE(pair);
        EXPECT_EQ(*board.tiles()[pair->first].val, "P");
    }
}

// The corner pair (0, 0)-(1, 0) ranks first, but it leaves the other two A tiles unjoinable; the
// pair (0, 0)-(0, 2), equal in score and found later, keeps a move.
const std::vector<std::string> kDeadEndFirst = {
    "AA#.#",
    "#.#A#",
    "A####",
};

TEST(BotLookAhead, PassesOverABestPairThatLeavesNoMove) {
    ConnectBoard board(kLandscapeEasyFlat, flatTiles(kDeadEndFirst));
    const auto& tiles = board.tiles();
    const BotPair corner{0, 1};
    const BotPair column{0, 8};
    ASSERT_FALSE(board.keepsMovesAfterRemoving(tiles[0].id, tiles[1].id));
    ASSERT_TRUE(board.keepsMovesAfterRemoving(tiles[0].id, tiles[8].id));
    const auto queries = duel::boardQueries(board);
    for (int level : {7, 8, 9, 10}) {
        CountedWords words(3);
        auto source = words.source();
        EXPECT_EQ(duel::chooseMove(queries, level, true, source), column) << level;
    }
    // Without the look-ahead the strongest takes the dead end.
    CountedWords words(3);
    auto source = words.source();
    EXPECT_EQ(duel::chooseMove(queries, 9, false, source), corner);
    // The look-ahead leaves the board as it found it.
    EXPECT_EQ(board.tiles(), ConnectBoard(kLandscapeEasyFlat, flatTiles(kDeadEndFirst)).tiles());
}

TEST(BotLookAhead, TakesTheBestWhenEveryCandidateIsADeadEnd) {
    ConnectBoard board(kLandscapeEasyFlat, flatTiles({
                                               "#AA##",
                                               "#.A##",
                                               "###A.",
                                           }));
    const auto queries = duel::boardQueries(board);
    const auto pairs = duel::connectablePairs(queries);
    ASSERT_EQ(pairs.size(), 3U);
    for (const auto& pair : pairs) {
        ASSERT_FALSE(board.keepsMovesAfterRemoving(board.tiles()[pair.first].id,
                                                   board.tiles()[pair.second].id));
    }
    CountedWords ahead(5);
    CountedWords plain(5);
    auto aheadSource = ahead.source();
    auto plainSource = plain.source();
    EXPECT_EQ(duel::chooseMove(queries, 9, true, aheadSource),
              duel::chooseMove(queries, 9, false, plainSource));
}

TEST(BotLookAhead, StaysOffOnBoardsWithMoreThanFortyLiveTiles) {
    // The dead-end board again, with a wall of 38 more tiles further down.
    const BoardGeometry medium{BoardShape::macLandscape, Difficulty::medium, false};
    auto rows = kDeadEndFirst;
    rows.push_back(".............");
    rows.push_back("#############");
    rows.push_back("#############");
    rows.push_back("############");
    ConnectBoard board(medium, flatTiles(rows));
    ASSERT_GT(board.liveCount(), duel::kLookAheadMaxLiveTiles);
    const auto& tiles = board.tiles();
    ASSERT_FALSE(board.keepsMovesAfterRemoving(tiles[0].id, tiles[1].id));
    CountedWords words(3);
    auto source = words.source();
    EXPECT_EQ(duel::chooseMove(duel::boardQueries(board), 9, true, source), (BotPair{0, 1}));
}

TEST(BotChoice, NoPairWithoutTwoFreeJoinableTiles) {
    CountedWords words(1);
    auto source = words.source();
    // Fewer than two free tiles.
    ConnectBoard single(kLandscapeEasyFlat, flatTiles({"A"}));
    EXPECT_FALSE(duel::chooseMove(duel::boardQueries(single), 9, true, source));
    // Two faces that never match, and a pair walled apart.
    ConnectBoard walled(kLandscapeEasyFlat, flatTiles({
                                                ".#.",
                                                "#A#",
                                                ".#.",
                                                "...",
                                                "A.B",
                                            }));
    EXPECT_TRUE(duel::connectablePairs(duel::boardQueries(walled)).empty());
    EXPECT_FALSE(duel::chooseMove(duel::boardQueries(walled), 1, false, source));
}

TEST(BotChoice, OnlyFreeTilesPairAndBlankFacesMatchEachOther) {
    auto tiles = flatTiles({"AA", "BB", "CC"});
    tiles[0].isEmpty = true;    // an A is gone
    tiles[2].isCovered = true;  // a B lies under something
    tiles[4].val.reset();       // the Cs are blank faces
    tiles[5].val.reset();
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    const auto pairs = duel::connectablePairs(duel::boardQueries(board));
    EXPECT_EQ(pairs, (std::vector<BotPair>{{4, 5}}));
}

TEST(BotFalseClick, NeverTouchesThePlannedTileNorACoveredOrRemovedOne) {
    auto tiles = flatTiles({"ABCD"});
    tiles[1].isCovered = true;
    tiles[2].isEmpty = true;
    EXPECT_EQ(duel::falseClickCandidates(tiles, tiles[0].id), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(duel::falseClickCandidates(tiles, tiles[3].id) == (std::vector<std::size_t>{0}));
    EXPECT_TRUE(duel::falseClickCandidates({tiles[0]}, tiles[0].id).empty());
}

TEST(BotCombo, EachClimbEarnsAndABreakStartsAfresh) {
    duel::ComboWatch watch;
    std::vector<std::optional<duel::DuelPowerUpType>> earned;
    for (int combo : {1, 2, 3, 4, 5, 6, 0, 3, 3}) {
        earned.push_back(watch.observe(combo));
    }
    using enum duel::DuelPowerUpType;
    const std::vector<std::optional<duel::DuelPowerUpType>> expected = {
        std::nullopt, std::nullopt, shuffleStorm, tileFreeze,  fogOfWar,
        fogOfWar,     std::nullopt, shuffleStorm, std::nullopt};
    EXPECT_EQ(earned, expected);
    // A fall that is not to zero also lowers the mark.
    duel::ComboWatch falling;
    falling.observe(4);
    falling.observe(2);
    EXPECT_EQ(falling.observe(3), shuffleStorm);
}

TEST(DuelPowerUps, OnlyTheExactRawNameNamesAPowerUp) {
    EXPECT_EQ(duel::powerUpFromRawName("Tile Freeze"), duel::DuelPowerUpType::tileFreeze);
    EXPECT_EQ(duel::powerUpFromRawName("Fog of War"), duel::DuelPowerUpType::fogOfWar);
    for (const char* text : {"tile freeze", "Fog Of War", "Shuffle  Storm", "", "Shuffle Storm "}) {
        EXPECT_FALSE(duel::powerUpFromRawName(text)) << text;
    }
    for (auto type : duel::kAllPowerUps) {
        EXPECT_EQ(duel::powerUpFromRawName(duel::rawName(type)), type);
    }
}

}  // namespace
