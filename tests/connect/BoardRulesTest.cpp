// Removal, gravity, covered tiles and the move tests: tables of small boards with known outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "connect/RulesFixtures.h"
#include "connect/rules/ConnectBoard.h"

using namespace connect;
using namespace connect::testing;

namespace {

// Returns a multiset, so a face held by two live tiles counts twice and a reshuffle that lost or
// doubled one would show up. Tiles without a face are counted under a label of their own, and
// removed tiles are left out.
std::multiset<std::string> liveFaces(const ConnectBoard& board) {
    std::multiset<std::string> faces;
    for (const auto& tile : board.tiles()) {
        if (tile.isLive()) {
            faces.insert(tile.val.value_or("<blank>"));
        }
    }
    return faces;
}

// Lists every tile's place in list order, removed ones included, so comparing two results also
// shows that no tile changed its index.
std::vector<Position> positionsOf(const ConnectBoard& board) {
    std::vector<Position> positions;
    for (const auto& tile : board.tiles()) {
        positions.push_back({tile.x, tile.y, tile.z});
    }
    return positions;
}

}  // namespace

// Gravity needs both hard mode and a flat board. Column 0 holds tiles at y 0, 4 and 8; closed up
// from the bottom row at 10 in steps of 2 they stand at 6, 8 and 10, still in their old order.
// Turning hard mode off or stacking the board leaves them in place.
TEST(Gravity, ColumnsCloseUpTowardsTheBottomInHardMode) {
    struct Case {
        const char* name;
        bool hardMode;
        bool stacked;
        std::vector<int> columnAfter;  // y of the three tiles of column 0, in list order
    };
    const Case cases[] = {
        {"flat hard board", true, false, {6, 8, 10}},
        {"flat board without hard mode", false, false, {0, 4, 8}},
        {"stacked board in hard mode", true, true, {0, 4, 8}},
    };
    for (const auto& c : cases) {
        // Medium landscape: the bottom row stands at 10.
        std::vector<DivozizTile> tiles = {tileAt(0, 0, 0, "p", 1), tileAt(0, 4, 0, "q", 2),
                                          tileAt(0, 8, 0, "r", 3), tileAt(4, 0, 0, "s", 4),
                                          tileAt(4, 2, 0, "s", 5), tileAt(6, 2, 0, "t", 6)};
        ConnectBoard board({BoardShape::macLandscape, Difficulty::medium, c.stacked}, tiles);
        board.setHardMode(c.hardMode);
        // The pair is the two s tiles of column 4. Nothing is taken from column 0, so its movement
        // shows that a removal lets the whole board fall and not just the columns it touched.
        board.removePair(TileId{0, 4}, TileId{0, 5});
        std::vector<int> column;
        for (int i = 0; i < 3; ++i) {
            column.push_back(board.tiles()[static_cast<std::size_t>(i)].y);
        }
        EXPECT_EQ(column, c.columnAfter) << c.name;
        EXPECT_TRUE(board.tiles()[3].isEmpty && board.tiles()[4].isEmpty) << c.name;
        // The lone tile of another column falls too, ignoring the layout's outline.
        EXPECT_EQ(board.tiles()[5].y, c.hardMode && !c.stacked ? 10 : 2) << c.name;
    }
}

// Neither id is on the board, so no tile may be marked removed. The a tile starts in the top row
// and drops to y 6, the lowest of the four rows.
TEST(Gravity, UnknownIdsChangeNothing) {
    const auto tiles = flatTiles({"ab........", "..........", "..........", ".........."});
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    board.setHardMode(true);
    board.removePair(TileId{7, 7}, TileId{8, 8});
    EXPECT_EQ(board.tiles()[0].y, 6);  // gravity still runs, as a removal does
    EXPECT_FALSE(board.tiles()[0].isEmpty);
    EXPECT_FALSE(board.tiles()[1].isEmpty);
}

// An upper tile covers a lower one when its z is greater by any amount and both x and y differ by
// at most 1. From (4, 4, 0), a tile at (5, 4, 1) covers, while (6, 4, 1) is 2 away in x and does
// not. Straight above at layer 2 covers even with nothing on layer 1 between them.
TEST(CoveredTiles, AnUpperTileWithinOneHalfTileCovers) {
    struct Case {
        const char* name;
        DivozizTile upper;
        bool covered;
    };
    const Case cases[] = {
        {"one half-tile to the right, above", tileAt(5, 4, 1, "u", 2), true},
        {"diagonal, one half-tile, above", tileAt(3, 3, 1, "u", 2), true},
        {"straight above", tileAt(4, 4, 2, "u", 2), true},
        {"a whole tile away, above", tileAt(6, 4, 1, "u", 2), false},
        {"one half-tile away on the same layer", tileAt(5, 4, 0, "u", 2), false},
        {"one half-tile away, below", tileAt(5, 5, -1, "u", 2), false},
    };
    for (const auto& c : cases) {
        ConnectBoard board(kClassicEasyStacked, {tileAt(4, 4, 0, "l", 1), c.upper});
        board.updateCoveredFlags();
        EXPECT_EQ(board.tiles()[0].isCovered, c.covered) << c.name;
        // Works on a copy and hands it back through setTiles, then computes the flags again: a
        // removed tile no longer covers what lies under it.
        auto tiles = board.tiles();
        tiles[1].isEmpty = true;
        board.setTiles(tiles);
        board.updateCoveredFlags();
        EXPECT_FALSE(board.tiles()[0].isCovered) << c.name << ", upper tile removed";
    }
}

// Both halves start from a flag set by hand, so they show that an old flag is cleared and not
// merely left unset. The b tile at (1, 1, 1) would cover a on a stacked board, but the flat board
// ignores layers, and in the second half a is itself removed.
TEST(CoveredTiles, FlatBoardsClearEveryFlagAndRemovedTilesAreNeverCovered) {
    auto tiles = std::vector<DivozizTile>{tileAt(0, 0, 0, "a", 1), tileAt(1, 1, 1, "b", 2)};
    tiles[0].isCovered = true;
    ConnectBoard flat(kLandscapeEasyFlat, tiles);
    flat.updateCoveredFlags();
    EXPECT_FALSE(flat.tiles()[0].isCovered);
    tiles[0].isEmpty = true;
    ConnectBoard stacked(kClassicEasyStacked, tiles);
    stacked.updateCoveredFlags();
    EXPECT_FALSE(stacked.tiles()[0].isCovered);
}

// Places no dealt board has (the ends of int, a span of millions) must not size anything: the
// covered flags still come out right, and the connection test still answers for the tiles that
// stand on the board.
TEST(FarPlaces, CoveredFlagsAndPathsKeepWorking) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int farX;
        int farY;
    };
    const Case cases[] = {
        {"the ends of int", lowest, highest},
        {"the other ends", highest, lowest},
        {"two million half-tiles away", 2'000'000, 2'000'000},
        {"far on one axis only", 4, highest},
    };
    for (const auto& c : cases) {
        // Two covering pairs share the board: b lies over a one half-tile to the right, and e lies
        // straight over d at the far place. Plain int subtraction between these places would
        // overflow, for example lowest minus 4, so distances can't be taken that way.
        ConnectBoard board(kClassicEasyStacked,
                           {tileAt(4, 4, 0, "a", 1), tileAt(5, 4, 1, "b", 2),
                            tileAt(0, 0, 0, "c", 3), tileAt(0, 8, 0, "c", 4),
                            tileAt(c.farX, c.farY, 0, "d", 5), tileAt(c.farX, c.farY, 1, "e", 6)});
        board.updateCoveredFlags();
        EXPECT_TRUE(board.tiles()[0].isCovered) << c.name;
        EXPECT_FALSE(board.tiles()[1].isCovered) << c.name;
        EXPECT_TRUE(board.tiles()[4].isCovered) << c.name;
        EXPECT_FALSE(board.tiles()[5].isCovered) << c.name;
        // The two c tiles stand in column 0 at y 0 and 8 and must still be joined while the list
        // also holds the far tiles.
        EXPECT_TRUE(board.connectionPath(board.tiles()[2], board.tiles()[3])) << c.name;
    }
}

// Having no move is not the same as being stuck. Two free tiles with different faces have no move
// but aren't stuck, and neither is a lone live tile. The stuck row has two live tiles of which one
// is covered, which leaves a single free tile and so no pair to form.
TEST(Moves, AvailableMovesStuckBoardsAndFreeTiles) {
    struct Case {
        const char* name;
        std::vector<DivozizTile> tiles;
        BoardGeometry geometry;
        bool hasMoves;
        bool stuck;
    };
    // Takes its tile by value and returns the marked copy, so a removed tile can be written inline
    // in the table.
    auto removed = [](DivozizTile t) {
        t.isEmpty = true;
        return t;
    };
    const Case cases[] = {
        {"one live tile", {tileAt(0, 0, 0, "a", 1)}, kLandscapeEasyFlat, false, false},
        {"a joinable pair",
         {tileAt(0, 0, 0, "a", 1), tileAt(6, 0, 0, "a", 2)},
         kLandscapeEasyFlat,
         true,
         false},
        {"two blank faces match",
         {tileAt(0, 0, 0, "", 1), tileAt(6, 0, 0, "", 2)},
         kLandscapeEasyFlat,
         true,
         false},
        {"different faces",
         {tileAt(0, 0, 0, "a", 1), tileAt(6, 0, 0, "b", 2)},
         kLandscapeEasyFlat,
         false,
         false},
        {"a pair with its partner removed",
         {tileAt(0, 0, 0, "a", 1), removed(tileAt(6, 0, 0, "a", 2)), tileAt(8, 0, 0, "b", 3)},
         kLandscapeEasyFlat,
         false,
         false},
        {"one tile on the other",
         {tileAt(0, 0, 0, "a", 1), tileAt(1, 1, 1, "a", 2)},
         kClassicEasyStacked,
         false,
         true},
        {"a covered partner",
         {tileAt(0, 0, 0, "a", 1), tileAt(1, 1, 1, "b", 2), tileAt(6, 0, 0, "a", 3)},
         kClassicEasyStacked,
         false,
         false},
    };
    // Each case is copied because the table is const and the loop edits the tiles. An empty string
    // in the table means no face: reset turns it into an empty optional, so the blank row tests
    // missing faces rather than equal empty texts.
    for (auto c : cases) {
        for (auto& tile : c.tiles) {
            if (tile.val == "") {
                tile.val.reset();
            }
        }
        ConnectBoard board(c.geometry, c.tiles);
        // The stacked rows depend on this call: which tiles are free follows from the covered
        // flags.
        board.updateCoveredFlags();
        EXPECT_EQ(board.hasAvailableMoves(), c.hasMoves) << c.name;
        EXPECT_EQ(board.isStuck(), c.stuck) << c.name;
    }
}

TEST(LookAhead, SeesADeadEndAndLeavesTheBoardAsItFoundIt) {
    // Taking the x pair leaves only the y pair, whose second tile is walled in.
    const auto tiles = flatTiles({"y.........", "....#.....", "...#y#....", "....#...xx"});
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    const auto before = board.tiles();
    const TileId x0 = withFace(board, "x", 0).id;
    const TileId x1 = withFace(board, "x", 1).id;
    const TileId y0 = withFace(board, "y", 0).id;
    // With the x pair gone, the y at the top left and the y enclosed by four walls are the only
    // equal faces left, and no line reaches the enclosed one.
    EXPECT_FALSE(board.keepsMovesAfterRemoving(x0, x1));
    EXPECT_EQ(board.tiles(), before);
    // Taking the wall left of the walled-in y and the x tile beside it opens a line.
    const TileId leftWall = board.tiles()[2].id;
    // The two tiles have different faces, so the question doesn't require a matching pair. Without
    // the left wall the enclosed y can be reached from the left and joined to the other y.
    EXPECT_TRUE(board.keepsMovesAfterRemoving(leftWall, x1));
    EXPECT_EQ(board.tiles(), before);
    // An unknown id gives true. That can't come from removing x1 alone, since a single x and the
    // walled-in y pair would have no move.
    EXPECT_TRUE(board.keepsMovesAfterRemoving(TileId{9, 9}, x1)) << "unknown id";
    EXPECT_EQ(board.tiles(), before);
    // A tile that was already gone stays gone.
    auto gone = before;
    gone[0].isEmpty = true;
    board.setTiles(gone);
    // Only the board's state afterwards matters here, so the answer is dropped. The first tile was
    // removed before the question and the second was not; putting both back as live would revive
    // y0.
    board.keepsMovesAfterRemoving(y0, x0);
    EXPECT_TRUE(board.tiles()[0].isEmpty);
    EXPECT_FALSE(board.tiles()[board.indexOf(x0).value()].isEmpty);
}

// On a stacked board the question uncovers tiles on its way to the answer; the board asked keeps
// every covered flag as it was.
TEST(LookAhead, AStackedBoardKeepsItsCoveredTiles) {
    struct Case {
        const char* name;
        std::vector<DivozizTile> tiles;
        std::uint64_t taken1, taken2;
        bool keepsMoves;
    };
    // In the first row, taking b 2 and b 3 uncovers a 1, which can then join a 4. In the second,
    // taking b 3 and b 4 leaves each a under another tile, and the free x and y don't match.
    const Case cases[] = {
        {"taking the upper b frees the a pair",
         {tileAt(0, 0, 0, "a", 1), tileAt(0, 0, 1, "b", 2), tileAt(6, 0, 0, "b", 3),
          tileAt(10, 0, 0, "a", 4)},
         2,
         3,
         true},
        {"taking the b pair leaves two covered a and two odd faces",
         {tileAt(0, 0, 0, "a", 1), tileAt(0, 0, 1, "x", 2), tileAt(4, 0, 0, "b", 3),
          tileAt(6, 0, 0, "b", 4), tileAt(10, 0, 0, "a", 5), tileAt(10, 0, 1, "y", 6)},
         3,
         4,
         false},
    };
    for (const auto& c : cases) {
        ConnectBoard board(kClassicEasyStacked, c.tiles);
        board.updateCoveredFlags();
        // Stops the case unless the first tile starts out covered; otherwise the comparison at the
        // end would say nothing about covered flags.
        ASSERT_TRUE(board.tiles()[0].isCovered) << c.name;
        const auto before = board.tiles();
        EXPECT_EQ(board.keepsMovesAfterRemoving(TileId{0, c.taken1}, TileId{0, c.taken2}),
                  c.keepsMoves)
            << c.name;
        EXPECT_EQ(board.tiles(), before) << c.name;
    }
}

// The same tiles and the same x pair give false without hard mode. On a flat hard board the answer
// is true although the dead end is there, so true is no promise of a further move in that mode.
TEST(LookAhead, FlatHardBoardsAreNotLookedAt) {
    const auto tiles = flatTiles({"y.........", "....#.....", "...#y#....", "....#...xx"});
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    board.setHardMode(true);
    EXPECT_TRUE(
        board.keepsMovesAfterRemoving(withFace(board, "x", 0).id, withFace(board, "x", 1).id));
    // Also shows that switching hard mode on moves nothing by itself; tiles fall on a removal.
    EXPECT_EQ(board.tiles(), tiles);
}

// Twenty faces occur twice each. Indices 5 and 25 are the two f tiles, so removing them leaves 38
// live tiles in 19 complete pairs.
TEST(Reshuffle, LeavesAMoveAndKeepsFacesAndPositions) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        ConnectBoard board(kLandscapeEasyFlat,
                           flatTiles({"abcdefghij", "klmnopqrst", "abcdefghij", "klmnopqrst"}));
        auto gone = board.tiles();
        gone[5].isEmpty = true;
        gone[25].isEmpty = true;
        board.setTiles(gone);
        // The snapshots are taken after the removal, so they describe the board that the reshuffle
        // is given.
        const auto faces = liveFaces(board);
        const auto positions = positionsOf(board);
        const auto removedFace = board.tiles()[5].val;
        SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
        DrawSource draws(rng);
        board.reshuffleFreeTiles(draws);
        EXPECT_TRUE(board.hasAvailableMoves()) << seed;
        EXPECT_EQ(liveFaces(board), faces) << seed;
        EXPECT_EQ(positionsOf(board), positions) << seed;
        EXPECT_EQ(board.tiles()[5].val, removedFace) << "removed tiles keep their faces";
    }
}

TEST(Reshuffle, DrawsTheFreeIndicesThenThePool) {
    const auto tiles = flatTiles({"ab.ab.....", "cd.cd.....", "..........", ".........."});
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    // Counts the words drawn. Its seed is used again below for a plain generator, which must lead
    // to the same board.
    CountedWords words(11);
    auto draws = words.source();
    board.reshuffleFreeTiles(draws);
    // Eight free tiles (7 draws), then a pool of six faces left after the pair's two (5 draws).
    EXPECT_EQ(words.drawn, 7 + 5);
    // The same draws reproduce the same board.
    ConnectBoard again(kLandscapeEasyFlat, tiles);
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(11);
    DrawSource same(rng);
    again.reshuffleFreeTiles(same);
    EXPECT_EQ(again.tiles(), board.tiles());
}

// In xyzyxz the second y comes before the second x, yet x is chosen: what counts is where a face
// first appears, not which face completes its pair first.
TEST(Reshuffle, ThePairGetsTheFirstPooledFaceThatOccursTwice) {
    // Every face occurs twice; the first of the pool in list order is x. On one row every pair
    // can be joined, so the pair is the first two of the shuffled free tiles.
    const auto tiles = flatTiles({"xyzyxz....", "..........", "..........", ".........."});
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        ConnectBoard board(kLandscapeEasyFlat, tiles);
        SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
        // Copied before any draw is made, so it starts from the state that the reshuffle starts
        // from.
        auto replay = rng;
        DrawSource draws(rng);
        board.reshuffleFreeTiles(draws);
        std::vector<std::size_t> free = {0, 1, 2, 3, 4, 5};
        // Repeats just the first step of the reshuffle, the shuffle of the free indices. Its first
        // two entries are the places where the pair must land.
        randomShuffle(replay, free);
        EXPECT_EQ(board.tiles()[free[0]].val, "x") << seed;
        EXPECT_EQ(board.tiles()[free[1]].val, "x") << seed;
        EXPECT_EQ(liveFaces(board), (std::multiset<std::string>{"x", "x", "y", "y", "z", "z"}));
    }
}

// Calls the ordinary reshuffle and not the rescue itself: on a stuck board the reshuffle has to
// flatten the stack on its own.
TEST(Rescue, FlattensAStuckStackOntoDistinctBottomPositions) {
    ConnectBoard board = stuckStack();
    ASSERT_TRUE(board.isStuck());
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(3);
    DrawSource draws(rng);
    board.reshuffleFreeTiles(draws);
    std::set<std::pair<int, int>> spots;
    for (const auto& tile : board.tiles()) {
        if (tile.isLive()) {
            EXPECT_EQ(tile.z, 0);
            EXPECT_FALSE(tile.isCovered);
            spots.insert({tile.x, tile.y});
        }
    }
    // The set merges equal places, so four entries mean that no two live tiles landed on the same
    // spot.
    EXPECT_EQ(spots.size(), 4u);
    EXPECT_TRUE(board.hasAvailableMoves());
}

// The tiles form a staircase: each is one half-tile right of and one layer above the last, so it
// covers it and just the top tile is free. The bottom layer offers one position for four live
// tiles, too few to flatten onto.
TEST(Rescue, RefusesWithTooFewBottomPositionsAndTheFacesAreReDealtInPlace) {
    const std::vector<DivozizTile> tiles = {tileAt(0, 0, 0, "a", 1), tileAt(1, 0, 1, "b", 2),
                                            tileAt(2, 0, 2, "a", 3), tileAt(3, 0, 3, "b", 4)};
    ConnectBoard board(kClassicEasyStacked, tiles);
    board.updateCoveredFlags();
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(5);
    DrawSource draws(rng);
    const auto before = board.tiles();
    // A refused rescue returns false and leaves every tile as it was; the reshuffle that follows
    // then changes faces but no positions.
    EXPECT_FALSE(board.rescueLayout(draws));
    EXPECT_EQ(board.tiles(), before);
    board.reshuffleFreeTiles(draws);
    EXPECT_EQ(positionsOf(board), positionsOf(ConnectBoard(kClassicEasyStacked, before)));
    EXPECT_EQ(liveFaces(board), (std::multiset<std::string>{"a", "a", "b", "b"}));
}

// The hint holds list indices, not columns: the a in column 5 has index 4. Tile 0 can pair with 3
// or 4, and 3 comes first. The neighbouring b pair loses because its first tile is at index 1.
TEST(Hint, EarliestFirstTileThenEarliestSecond) {
    const auto tiles = flatTiles({"abba.a....", "..........", "..........", ".........."});
    const ConnectBoard board(kLandscapeEasyFlat, tiles);
    EXPECT_EQ(board.findHint(), (std::pair<std::size_t, std::size_t>{0, 3}));
    const ConnectBoard none(kLandscapeEasyFlat,
                            flatTiles({"ab........", "..........", "..........", ".........."}));
    // Without a matching pair the hint is empty.
    EXPECT_FALSE(none.findHint());
}
