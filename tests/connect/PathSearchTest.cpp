// The connection test decides every match, hint and bot move: known lines, and the fast grid held
// to the plain definition on many random boards.
#include <gtest/gtest.h>

#include "connect/RulesFixtures.h"
#include "connect/rules/ConnectBoard.h"
#include "connect/rules/Deal.h"
#include "connect/rules/PathSearchReference.h"

using namespace connect;
using namespace connect::testing;

namespace {

// Gives a braced list the type Path, so a table entry can initialise the optional expected path
// directly.
Path points(std::initializer_list<GridPoint> list) {
    return Path(list);
}

// One drawn board with the single answer both searches must give. The faces "a" and "b" occur once
// in each picture, so they name the ends without ambiguity.
struct PathCase {
    const char* name;
    std::vector<std::string> picture;  // on the easy flat landscape board (10 x 4)
    int maxTurns;
    // No value means that no line exists within maxTurns.
    std::optional<Path> expected;  // from tile a to tile b
};

// Coordinates count half tiles: a tile in column c and row r has its centre at (2c + 1, 2r + 1),
// so an "a" in column 2 of row 0 starts its line at (5, 1). A path lists the start, the corners
// and the end, so n turns give n + 2 points. Lines may run outside the 10 x 4 cells, as at y = -2,
// y = 8 and x = 20. The order of the entries matters, because a later test picks entry 10 by its
// index.
const PathCase kPathCases[] = {
    {"neighbours in a row",
     {"..ab......", "..........", "..........", ".........."},
     2,
     points({{5, 1}, {7, 1}})},
    {"neighbours in a column",
     {"..........", "....a.....", "....b.....", ".........."},
     2,
     points({{9, 3}, {9, 5}})},
    {"straight across a gap",
     {"a.......b.", "..........", "..........", ".........."},
     2,
     points({{1, 1}, {17, 1}})},
    {"one turn",
     {"..........", ".#a#......", ".#.#......", ".#.....b.."},
     1,
     points({{5, 3}, {5, 7}, {15, 7}})},
    // With two turns allowed the corner in a's own left half comes first.
    {"one turn loses to an earlier corner",
     {"..........", ".#a#......", ".#.#......", ".#.....b.."},
     2,
     points({{5, 3}, {4, 3}, {4, 7}, {15, 7}})},
    {"two turns around a wall",
     {"..........", "..a#b.....", "..........", ".........."},
     2,
     points({{5, 3}, {5, -2}, {9, -2}, {9, 3}})},
    {"over the top margin of a full row",
     {"a#b#######", "##########", "##########", "##########"},
     2,
     points({{1, 1}, {1, -2}, {5, -2}, {5, 1}})},
    {"under the bottom edge",
     {"##########", "##########", "##########", "#a#b######"},
     2,
     points({{3, 7}, {3, 8}, {7, 8}, {7, 7}})},
    {"past the right edge",
     {"#########a", "##########", "##########", "#########b"},
     2,
     points({{19, 1}, {20, 1}, {20, 7}, {19, 7}})},
    {"blocked: b walled in",
     {"a.........", "....#.....", "...#b#....", "....#....."},
     2,
     std::nullopt},
    {"three turns are refused",
     {".#........", "#a....#...", ".#.....#.#", ".......#b#"},
     2,
     std::nullopt},
};

}  // namespace

// Checks the grid search and the plain search against the same written answer. Were they compared
// only with each other, a mistake shared by both would pass.
TEST(PathSearch, KnownLines) {
    for (const auto& c : kPathCases) {
        const ConnectBoard board(kLandscapeEasyFlat, flatTiles(c.picture));
        auto query = standardQuery(withFace(board, "a"), withFace(board, "b"));
        // The table's limit replaces the standard one, since two entries share a picture and
        // differ just in the turns allowed.
        query.maxTurns = c.maxTurns;
        EXPECT_EQ(board.findConnectionPath(query), c.expected) << c.name;
        const ReferencePathSearch reference(board.tiles(), board.geometry());
        EXPECT_EQ(reference.findConnectionPath(query), c.expected) << c.name;
    }
}

// Uses the refused picture again with a higher limit, which shows that the turn limit causes the
// refusal and not a closed board. The index 10 must follow that entry if rows are added before it.
TEST(PathSearch, ThreeTurnLineExistsWhereTwoAreRefused) {
    // The last case above needs a third turn: right out of a's pocket, up over the board, along
    // the top margin and down into b's column.
    const ConnectBoard board(kLandscapeEasyFlat, flatTiles(kPathCases[10].picture));
    auto query = standardQuery(withFace(board, "a"), withFace(board, "b"));
    query.maxTurns = 3;
    const ReferencePathSearch reference(board.tiles(), board.geometry());
    const auto path = board.findConnectionPath(query);
    ASSERT_TRUE(path);
    // Five points are the start, three corners and the end. The exact corners are left to the
    // comparison with the plain search below.
    EXPECT_EQ(path->size(), 5u);
    EXPECT_EQ(path, reference.findConnectionPath(query));
}

// Pins the search order: the result is the first line found, not the shortest or the one with the
// fewest turns. The centres are (5, 5) and (9, 9), and the corner at x = -2 lies farthest left, so
// it wins. A faster search that scans from another side would still join the pair but draw a
// different line.
TEST(PathSearch, FirstHorizontalCornerWinsOverAShorterLine) {
    // On an otherwise empty board the two-turn line by the leftmost corner comes before the
    // one-turn line by (9, 5).
    const std::vector<DivozizTile> tiles = {tileAt(4, 4, 0, "a", 1), tileAt(8, 8, 0, "a", 2)};
    const ConnectBoard board(kLandscapeEasyFlat, tiles);
    EXPECT_EQ(board.connectionPath(tiles[0], tiles[1]), points({{5, 5}, {-2, 5}, {-2, 9}, {9, 9}}));
}

// The pair stands on layer 1. A blocker on layer 0 lies beneath the line and lets it pass, those
// on layers 1 and 2 stop it, and a removed one on layer 1 no longer counts.
TEST(PathSearch, OnlyTheSameOrAHigherLayerBlocks) {
    struct Case {
        int blockerZ;
        bool removed;
        bool joined;
    };
    const Case cases[] = {{0, false, true}, {1, false, false}, {2, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        // A wall of three tiles between a and b on layer 1, closing the margins too.
        std::vector<DivozizTile> tiles = {tileAt(1, 1, 1, "a", 1), tileAt(9, 1, 1, "a", 2)};
        auto blocker = tileAt(5, 1, c.blockerZ, "x", 3);
        // A removed tile stays in the list with its position and layer, so the search has to look
        // at this flag.
        blocker.isEmpty = c.removed;
        tiles.push_back(blocker);
        const ConnectBoard board(kClassicEasyStacked, tiles);
        auto query = standardQuery(tiles[0], tiles[1]);
        // Without turns the line must run straight through the blocker's place. With the usual
        // turns it could go round a single tile, and the blocked cases would prove nothing.
        query.maxTurns = 0;
        EXPECT_EQ(board.findConnectionPath(query).has_value(), c.joined)
            << "blocker on layer " << c.blockerZ << (c.removed ? " removed" : "");
    }
}

// The turns already used count against the limit, as when a search goes on from the middle of a
// line.
TEST(PathSearch, WithNoTurnLeftOnlyAStraightLineIsFound) {
    const ConnectBoard board(kLandscapeEasyFlat,
                             flatTiles({"a.........", "..........", "...b......", "a........."}));
    auto query = standardQuery(withFace(board, "a", 0), withFace(board, "a", 1));
    // The two "a" tiles share the column x = 1 with nothing between them, so the line from (1, 1)
    // to (1, 7) needs no turn.
    query.turnsUsed = 2;
    EXPECT_EQ(board.findConnectionPath(query), points({{1, 1}, {1, 7}}));
    auto bent = standardQuery(withFace(board, "a", 0), withFace(board, "b"));
    // From (1, 1) to (7, 5) both coordinates change, so at least one turn is needed and none is
    // left.
    bent.turnsUsed = 2;
    EXPECT_FALSE(board.findConnectionPath(bent));
}

// The "x" tile stands right between the pair but carries id 1, the same as the first "a".
// Exclusion goes by id and not by position, so the straight line passes through it.
TEST(PathSearch, ThePairNeverBlocksItsOwnLineButOthersDo) {
    // A duplicated id is excluded wherever it stands, as the definition says.
    std::vector<DivozizTile> tiles = {tileAt(0, 0, 0, "a", 1), tileAt(4, 0, 0, "a", 2),
                                      tileAt(2, 0, 0, "x", 1)};
    ConnectBoard board(kLandscapeEasyFlat, tiles);
    auto query = standardQuery(tiles[0], tiles[1]);
    query.maxTurns = 0;
    EXPECT_TRUE(board.findConnectionPath(query));
    // With an id of its own the same tile in the same place becomes an obstacle. The query stays
    // valid because neither end has changed.
    tiles[2].id = TileId{0, 3};
    board.setTiles(tiles);
    EXPECT_FALSE(board.findConnectionPath(query));
}

// Asks the same query after each change to the board. The early questions give the board a chance
// to build its grid, so an answer from an outdated grid would show up at the last step.
TEST(PathSearch, FacesPlayNoPartAndMovesInvalidateTheGrid) {
    ConnectBoard board(kLandscapeEasyFlat,
                       flatTiles({"a#b.......", "..........", "..........", ".........."}));
    auto query = standardQuery(withFace(board, "a"), withFace(board, "b"));
    query.maxTurns = 0;
    EXPECT_FALSE(board.findConnectionPath(query));
    // Tile 1 is the wall between the pair. A new face leaves it in the way, so the answer must not
    // change.
    board.setFace(1, "c");
    EXPECT_FALSE(board.findConnectionPath(query));
    // Moves the wall from row 0 to row 2 by a direct edit, which clears the straight line. A grid
    // kept from the earlier queries would still report it as blocked.
    board.editTiles()[1].y = 4;
    EXPECT_TRUE(board.findConnectionPath(query));
}

// The grid must give the plain search's answer and path for every query: boards of every shape,
// partly cleared, standard pairs and queries in the general form with odd arguments.
TEST(PathSearch, GridAgreesWithThePlainSearch) {
    // The fixed seed repeats the same boards and queries on each run, so a reported mismatch can
    // be reproduced.
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(2024);
    DrawSource draws(rng);
    int found = 0;
    int compared = 0;
    for (auto shape : kAllBoardShapes) {
        for (auto difficulty : kAllDifficulties) {
            for (bool stacked : {false, true}) {
                for (auto layout : {LayoutType::square, LayoutType::turtle, LayoutType::cross}) {
                    // The share of tiles to remove. Dense boards mostly test blocking, while
                    // sparse ones leave room for long lines and many competing corners.
                    for (double cleared : {0.0, 0.5, 0.85}) {
                        auto dealt = dealBoard(
                            {shape, difficulty, layout, stacked, false, TileSet::orvaneKingdom},
                            draws, countingIds());
                        auto tiles = dealt.board.tiles();
                        for (auto& tile : tiles) {
                            // Draws below 0, 500 or 850 out of 1000 mark the tile as removed. At 0
                            // no draw is small enough, so the board stays full.
                            tile.isEmpty =
                                static_cast<double>(randomBounded(rng, 1000)) < cleared * 1000.0;
                        }
                        const BoardGeometry geometry = dealt.board.geometry();
                        const ConnectBoard board(geometry, tiles);
                        const ReferencePathSearch reference(tiles, geometry);
                        const int n = static_cast<int>(tiles.size());
                        // The shape and difficulty loops each time cover 2 x 3 x 3 = 18 boards,
                        // which makes 2700 queries for one such pair.
                        for (int q = 0; q < 150; ++q) {
                            // Both ends are drawn independently, so they may be the same tile or a
                            // removed one. The two searches must agree there as well.
                            const auto& a =
                                tiles[randomBounded(rng, static_cast<std::uint64_t>(n))];
                            const auto& b =
                                tiles[randomBounded(rng, static_cast<std::uint64_t>(n))];
                            PathQuery query = standardQuery(a, b);
                            // Takes q = 3, 7, ... 147, which is 37 of the 150 queries. The other
                            // 113 keep the standard form.
                            if (q % 4 == 3) {
                                // The general form: any points, layers, turn budgets, directions.
                                const int w = geometry.scanLimitX() + 6;
                                const int h = geometry.scanLimitY() + 6;
                                // The ranges start below zero and reach past the scan limits, so
                                // ends off the board are tried too.
                                query.fromX = randomInRange(rng, -5, w);
                                query.fromY = randomInRange(rng, -5, h);
                                query.toX = randomInRange(rng, -5, w);
                                query.toY = randomInRange(rng, -5, h);
                                query.layer = randomInRange(rng, -1, 5);
                                // Drawn separately from the limit, so more turns may be used than
                                // allowed, such as 2 of 1.
                                query.turnsUsed = randomInRange(rng, 0, 3);
                                query.maxTurns = randomInRange(rng, 0, 4);
                                const int direction = randomInRange(rng, 0, 3);
                                // 0 leaves the first direction open, 1 asks for a horizontal one
                                // and the remaining values for a vertical one.
                                query.nextHorizontal = direction == 0
                                                           ? std::nullopt
                                                           : std::optional<bool>(direction == 1);
                            }
                            const auto expected = reference.findConnectionPath(query);
                            // Compares whole paths, so a different corner fails even when both
                            // searches find a line. The assertion stops at the first mismatch,
                            // which keeps one fault from flooding the output.
                            ASSERT_EQ(board.findConnectionPath(query), expected)
                                << "query " << q << " on " << rawName(layout) << " "
                                << rawName(difficulty) << (stacked ? " 3D" : " 2D");
                            // Counts the joined queries for the check at the end: between a tenth
                            // and nine tenths must succeed, or the agreement would rest almost
                            // wholly on one kind of answer.
                            found += expected ? 1 : 0;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    // Both outcomes are exercised in numbers.
    EXPECT_GT(found, compared / 10);
    EXPECT_LT(found, compared * 9 / 10);
}
