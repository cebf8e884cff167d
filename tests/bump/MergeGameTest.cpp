// The board rules: every Bump game, its undo and its replays stand on them.
#include <gtest/gtest.h>

#include <algorithm>

#include "bump/BumpBoards.h"
#include "bump/rules/MergeGame.h"

using bumptest::boardOf;
using Cells = std::vector<std::int64_t>;

namespace {

// The spawn draws written out from the rules: a multiply-shift bound with rejection, then the low
// 53 bits of the next word as the level's coin.
std::uint64_t boundedDraw(MergeRNG& rng, std::uint64_t n) {
    // The 128-bit product scales a 64-bit word down to the range 0 to n - 1: the high half is the
    // result and the low half tells whether the word must be rejected.
    unsigned __int128 m = static_cast<unsigned __int128>(rng.next()) * n;
    if (static_cast<std::uint64_t>(m) < n) {
        // In unsigned arithmetic (0 - n) % n is 2^64 mod n, the number of low halves to reject to
        // keep the draw even. For n = 16 it is 0 and for n = 15 it is 1. It is always below n, so
        // the outer test skips the division for most words.
        const std::uint64_t t = (0 - n) % n;
        while (static_cast<std::uint64_t>(m) < t) {
            m = static_cast<unsigned __int128>(rng.next()) * n;
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

// Predicts the next spawn and moves the caller's generator on by the words it used, so a test can
// compare the generators afterwards. The cells must be the board after the slide and hold at least
// one 0.
MergeMoveResult::Spawn expectedSpawn(const Cells& cells, MergeRNG& rng) {
    std::vector<int> empty;
    // Empty cells are gathered in row-major order, and the draw picks a position in this list, not
    // a cell number. Another order would give other tiles from the same seed.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == 0) {
            empty.push_back(static_cast<int>(i));
        }
    }
    // The cell is drawn before the level. Swapping the two draws would hand each the other's word.
    const int index = empty[boundedDraw(rng, empty.size())];
    const double u =
        static_cast<double>(rng.next() & ((std::uint64_t{1} << 53) - 1)) / 9007199254740992.0;
    // u lies in [0, 1), so about nine spawns in ten are level 2 and the rest level 3.
    return {index, u < 0.9 ? 2 : 3};
}

Cells withoutSpawns(Cells cells, const MergeMoveResult& result) {
    for (const auto& spawn : result.spawned) {
        // A spawn lands on a cell the slide left empty, so writing 0 there gives back the slid
        // board. The cells came by value, so the game's own board is not touched.
        cells[static_cast<std::size_t>(spawn.index)] = 0;
    }
    return cells;
}

// A 4 x 4 board with one line set: row 1 for left and right, column 2 for up and down, both read
// left to right or top to bottom.
Cells boardWithLine(MergeDirection direction, const Cells& line) {
    Cells cells(16, 0);
    for (int k = 0; k < 4; ++k) {
        const bool row = direction == MergeDirection::left || direction == MergeDirection::right;
        // With k from 0 to 3 the row covers cells 4 to 7 and the column cells 2, 6, 10 and 14.
        cells[static_cast<std::size_t>(row ? 4 + k : k * 4 + 2)] =
            line[static_cast<std::size_t>(k)];
    }
    return cells;
}

}  // namespace

TEST(MergeGame, StartingPositionDrawsTwoTilesCellFirstThenLevel) {
    // The seeds include both ends of the 64-bit range.
    for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 2024ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        SCOPED_TRACE(seed);
        for (int n : {2, 4, 5, 6}) {
            MergeRNG rng(seed);
            Cells expected(static_cast<std::size_t>(n * n), 0);
            for (int t = 0; t < 2; ++t) {
                // The second draw sees the first tile already placed, so it picks from one cell
                // fewer and the two can never share a cell.
                const auto spawn = expectedSpawn(expected, rng);
                expected[static_cast<std::size_t>(spawn.index)] = spawn.level;
            }
            const MergeGame game(n, seed);
            EXPECT_EQ(game.cells(), expected) << n;
            EXPECT_EQ(game.rng(), rng) << "exactly the words of two spawns";
            EXPECT_EQ(game.best(), *std::max_element(expected.begin(), expected.end()));
            EXPECT_EQ(game.score(), 0);
            EXPECT_EQ(game.moves(), 0);
            EXPECT_EQ(game.n(), n);
            EXPECT_EQ(game.tilesPerMove(), 1);
            EXPECT_EQ(game.spawnBase(), 2);
        }
    }
}

// The test above predicts with the same MergeRNG as the game, so a changed generator would shift
// both sides alike. Only fixed tiles, here level 3 on cell 4 and level 2 on cell 11, reveal such a
// change.
TEST(MergeGame, SeededStartIsAFixedBoard) {
    // A fingerprint: any change to the generator or the order of draws moves these tiles.
    Cells expected(16, 0);
    const MergeGame game(4, 42);
    std::vector<std::pair<int, std::int64_t>> tiles;
    for (std::size_t i = 0; i < 16; ++i) {
        if (game.cells()[i] != 0) {
            tiles.emplace_back(static_cast<int>(i), game.cells()[i]);
        }
    }
    EXPECT_EQ(tiles, (std::vector<std::pair<int, std::int64_t>>{{4, 3}, {11, 2}}));
}

TEST(MergeGame, LinesSlideAndMergeTowardTheLeadingEdge) {
    struct Case {
        MergeDirection direction;
        // Both lines are written in reading order, not in the direction of the move. Right on 3 0
        // 3 3 joins the last two into a 4 on the last cell, and the first 3 stops beside it.
        Cells before;
        Cells after;
        int merges;
        // A merge of two tiles of level L gains 2^L: two 5s give 32, two 18s give 262144, and 12
        // 12 11 11 gives 4096 + 2048.
        std::int64_t gained;
    };
    const Case cases[] = {
        {MergeDirection::left, {1, 1, 1, 1}, {2, 2, 0, 0}, 2, 4},
        // The new 3 does not join the old 3.
        {MergeDirection::left, {2, 2, 3, 0}, {3, 3, 0, 0}, 1, 4},
        // Empty cells between two equal tiles do not keep them apart.
        {MergeDirection::left, {1, 0, 1, 0}, {2, 0, 0, 0}, 1, 2},
        // The two tiles nearest the leading edge merge.
        {MergeDirection::right, {1, 1, 1, 0}, {0, 0, 1, 2}, 1, 2},
        {MergeDirection::right, {3, 0, 3, 3}, {0, 0, 3, 4}, 1, 8},
        {MergeDirection::up, {0, 5, 5, 6}, {6, 6, 0, 0}, 1, 32},
        {MergeDirection::down, {4, 4, 4, 4}, {0, 0, 5, 5}, 2, 32},
        {MergeDirection::down, {9, 0, 0, 0}, {0, 0, 0, 9}, 0, 0},
        // Two White Dragons slide but never merge.
        {MergeDirection::left, {0, 19, 19, 0}, {19, 19, 0, 0}, 0, 0},
        {MergeDirection::left, {18, 18, 0, 0}, {19, 0, 0, 0}, 1, 262144},
        {MergeDirection::up, {12, 12, 11, 11}, {13, 12, 0, 0}, 2, 4096 + 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << mergeDirectionRaw(c.direction)
                                          << " line " << ::testing::PrintToString(c.before));
        MergeGame game = boardOf(4, boardWithLine(c.direction, c.before));
        // Taken before the move, which changes the board that slideCells reads.
        const auto slid = game.slideCells(c.direction);
        const MergeMoveResult result = game.move(c.direction);
        ASSERT_TRUE(result.moved);
        // The new tile's cell depends on the generator, so it is taken out before comparing. The
        // rest of the board was empty and must still be so.
        EXPECT_EQ(withoutSpawns(game.cells(), result), boardWithLine(c.direction, c.after));
        EXPECT_EQ(slid, withoutSpawns(game.cells(), result)) << "slideCells leaves the same board";
        EXPECT_EQ(static_cast<int>(result.merges.size()), c.merges);
        EXPECT_EQ(result.gained, c.gained);
        // The board starts with a score of 0, so the total equals this one move's gain.
        EXPECT_EQ(game.score(), c.gained);
        EXPECT_EQ(game.moves(), 1);
        EXPECT_EQ(result.spawned.size(), 1u);
    }
}

TEST(MergeGame, MoveReportsASlideForEveryTileAndTheMergesInOrder) {
    // Row 0: 2 2 0 3 moved left. Row 1: 5 stays put.
    MergeGame game = boardOf(4, {2, 2, 0, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const MergeMoveResult result = game.move(MergeDirection::left);
    using Slide = MergeMoveResult::Slide;
    // Each pair is the cell a tile left and the cell it reached. Both 2s end on cell 0, the 3 goes
    // from cell 3 to cell 1, and the resting 5 is listed as 4 to 4.
    EXPECT_EQ(result.slides, (std::vector<Slide>{{0, 0}, {1, 0}, {3, 1}, {4, 4}}));
    // A merge names its cell and the new level: the two 2s became a 3 on cell 0.
    EXPECT_EQ(result.merges, (std::vector<MergeMoveResult::Merge>{{0, 3}}));
    EXPECT_EQ(result.gained, 4);
}

TEST(MergeGame, MoveThatChangesNothingLeavesEverythingAsItWas) {
    // The tiles already sit in the top left corner and differ in level, so neither left nor up can
    // shift or join them.
    MergeGame game = boardOf(4, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 99);
    const MergeGame before = game;
    for (MergeDirection direction :
         {MergeDirection::left, MergeDirection::up, MergeDirection::left}) {
        const MergeMoveResult result = game.move(direction);
        // A refused move gives an empty result with no slides at all, although a real move also
        // lists the tiles that stay put.
        EXPECT_EQ(result, MergeMoveResult{});
        EXPECT_EQ(game, before) << "cells, score, moves, best and generator untouched";
        EXPECT_FALSE(game.slideCells(direction).has_value());
    }
    // The generator was not touched, so the next real move spawns as if nothing had happened.
    MergeRNG rng = before.rng();
    // Right takes the 3 and the 2 to cells 2 and 3, so the spawn is predicted on that slid board
    // from the state saved before the refused moves.
    const auto result = game.move(MergeDirection::right);
    Cells slid(16, 0);
    slid[2] = 3;
    slid[3] = 2;
    EXPECT_EQ(result.spawned, (std::vector{expectedSpawn(slid, rng)}));
}

TEST(MergeGame, MoveSpawnsFromTheGeneratorAndRaisesBest) {
    MergeGame game = boardOf(4, {7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 5);
    // A copy of the state before the move. The prediction below advances it, and only then can it
    // equal the game's generator.
    MergeRNG rng = game.rng();
    const MergeMoveResult result = game.move(MergeDirection::left);
    Cells slid(16, 0);
    slid[0] = 8;
    slid[12] = 4;
    const auto spawn = expectedSpawn(slid, rng);
    EXPECT_EQ(result.spawned, (std::vector{spawn}));
    EXPECT_EQ(game.rng(), rng);
    // The counters started at 0, so best is raised by the merged 8 rather than kept from the
    // starting tiles.
    EXPECT_EQ(game.best(), 8);
    EXPECT_EQ(game.cells()[static_cast<std::size_t>(spawn.index)], spawn.level);
}

TEST(MergeGame, SameSeedAndDirectionsGiveTheSameGame) {
    MergeGame first(5, 777);
    MergeGame second(5, 777);
    for (int i = 0; i < 300; ++i) {
        // The raw values run 0, 3, 2, 1, 0, then 0, 3 and so on: i / 5 shifts the cycle every five
        // moves, so it does not simply repeat.
        const MergeDirection direction =
            kAllMergeDirections[static_cast<std::size_t>((i * 7 + i / 5) % 4)];
        EXPECT_EQ(first.move(direction), second.move(direction));
    }
    EXPECT_EQ(first, second);
    // Two games that never moved would also be equal, so at least one real move is required.
    EXPECT_GT(first.moves(), 0);
}

TEST(MergeGame, RestoringASnapshotReplaysTheSameSpawn) {
    MergeGame game(4, 31337);
    game.move(MergeDirection::left);
    const MergeGame::Snapshot snapshot = game.snapshot();
    const MergeMoveResult first = game.move(MergeDirection::down);
    // If the move did nothing, both results would be empty and the comparison would prove nothing
    // about the spawn.
    ASSERT_TRUE(first.moved);
    ASSERT_TRUE(game.restore(snapshot));
    EXPECT_EQ(game.snapshot(), snapshot);
    // The snapshot carries the generator state as well as the cells, so undoing and repeating a
    // move cannot draw a different tile.
    EXPECT_EQ(game.move(MergeDirection::down), first);
}

TEST(MergeGame, RestoreRefusesAForeignSnapshot) {
    MergeGame game(4, 8);
    const MergeGame before = game;
    // A 4 x 4 game needs 16 cells. The counters and the generator state are set as well, so that a
    // partial restore would show up.
    MergeGame::Snapshot wrongSize{Cells(25, 0), 10, 1, 2, MergeRNG(3)};
    MergeGame::Snapshot offLadder{Cells(16, 0), 10, 1, 2, MergeRNG(3)};
    // Levels end at 19, so 20 is the first value off the top of the ladder, as -1 is off the
    // bottom.
    offLadder.cells[5] = 20;
    MergeGame::Snapshot negative{Cells(16, 0), 10, 1, 2, MergeRNG(3)};
    negative.cells[0] = -1;
    for (const auto& snapshot : {wrongSize, offLadder, negative}) {
        EXPECT_FALSE(game.restore(snapshot));
        EXPECT_EQ(game, before);
    }
}

TEST(MergeGame, SpawnOnAFullBoardDrawsNothing) {
    Cells full(16);
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Levels cycle through 1 to 5, so no cell is 0 and there is nowhere to spawn.
        full[i] = static_cast<std::int64_t>(i % 5 + 1);
    }
    MergeGame game = boardOf(4, full, 12);
    EXPECT_FALSE(game.spawnTile().has_value());
    // Still the starting state: a full board must not use up a word, or later spawns would shift.
    EXPECT_EQ(game.rng(), MergeRNG(12));
    EXPECT_EQ(game.cells(), full);
}

TEST(MergeGame, CanMoveOnlyWhereSomeMoveChangesTheBoard) {
    struct Case {
        const char* story;
        Cells cells;
        bool canMove;
    };
    const Case cases[] = {
        {"full, no equal neighbours", {2, 3, 2, 3, 3, 2, 3, 2, 2, 3, 2, 3, 3, 2, 3, 2}, false},
        {"full, equal neighbours in a column",
         {2, 3, 2, 3, 3, 2, 3, 2, 7, 3, 2, 3, 7, 2, 3, 2},
         true},
        {"full, equal neighbours in a row", {2, 3, 2, 3, 3, 2, 3, 2, 2, 3, 2, 3, 3, 2, 4, 4}, true},
        // Two White Dragons never merge, so a board stuck but for them is lost (or rescued).
        {"full, only two White Dragons side by side",
         {19, 19, 2, 3, 3, 2, 3, 2, 2, 3, 2, 3, 3, 2, 3, 2},
         false},
        {"full, only two White Dragons one above the other",
         {19, 3, 2, 3, 19, 2, 3, 2, 2, 3, 2, 3, 3, 2, 3, 2},
         false},
        {"one empty cell", {0, 3, 2, 3, 3, 2, 3, 2, 2, 3, 2, 3, 3, 2, 3, 2}, true},
        {"no tile at all", Cells(16, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        const MergeGame game = boardOf(4, c.cells);
        // Empty cells alone are not enough: the board without tiles has 16 of them, yet nothing
        // can slide.
        EXPECT_EQ(game.canMove(), c.canMove);
    }
}

TEST(MergeGame, CanMoveAgreesWithTheSlidesOnManyBoards) {
    for (int n : {2, 3, 4, 5}) {
        for (const MergeGame& game : bumptest::randomLevelBoards(n, 400, 17 + n)) {
            // canMove has to give the same answer as trying all four slides, whichever way it gets
            // there.
            const bool someSlide =
                std::any_of(kAllMergeDirections.begin(), kAllMergeDirections.end(),
                            [&](MergeDirection d) { return game.slideCells(d).has_value(); });
            ASSERT_EQ(game.canMove(), someSlide) << ::testing::PrintToString(game.cells());
        }
    }
}

TEST(MergeGame, ClearSmallestEmptiesEveryTileOfTheSmallestLevel) {
    MergeGame game = boardOf(2, {2, 3, 2, 5}, 4);
    const MergeGame before = game;
    EXPECT_EQ(game.clearSmallest(), 2);
    // The smallest level is sought among tiles only, so empty cells do not count as level 0. Both
    // 2s go, and the others stay where they are.
    EXPECT_EQ(game.cells(), (Cells{0, 3, 0, 5}));
    EXPECT_EQ(game.score(), before.score());
    EXPECT_EQ(game.moves(), before.moves());
    EXPECT_EQ(game.best(), before.best());
    // Clearing is not a move: it draws no word and spawns nothing, so the sequence of later tiles
    // is kept.
    EXPECT_EQ(game.rng(), before.rng());

    MergeGame empty = boardOf(2, {0, 0, 0, 0});
    EXPECT_EQ(empty.clearSmallest(), 0);
}

TEST(MergeGame, SlideCellsNeverChangesTheGame) {
    for (const MergeGame& game : bumptest::seededPositions(4, 50, 3)) {
        const MergeGame before = game;
        for (MergeDirection direction : kAllMergeDirections) {
            const auto slid = game.slideCells(direction);
            EXPECT_EQ(game, before);
            // The move is played on a copy, so each direction starts from the same position.
            MergeGame played = game;
            const MergeMoveResult result = played.move(direction);
            // An empty optional from slideCells has to mean exactly that the move is refused.
            EXPECT_EQ(slid.has_value(), result.moved);
            if (slid) {
                EXPECT_EQ(*slid, withoutSpawns(played.cells(), result));
            }
        }
    }
}

TEST(MergeGame, DirectionsFromRawValues) {
    for (MergeDirection direction : kAllMergeDirections) {
        EXPECT_EQ(mergeDirectionFromRaw(mergeDirectionRaw(direction)), direction);
    }
    // The round trip alone would still pass if the numbering were shuffled, so both ends are
    // pinned as well.
    EXPECT_EQ(mergeDirectionRaw(MergeDirection::left), 0);
    EXPECT_EQ(mergeDirectionRaw(MergeDirection::down), 3);
    EXPECT_FALSE(mergeDirectionFromRaw(4).has_value());
    EXPECT_FALSE(mergeDirectionFromRaw(-1).has_value());
}

TEST(MergeGameDeathTest, BoardSideBelowTwoEndsTheProgram) {
    // The constructor has to end the process, so each call runs in a child process. The empty
    // pattern accepts any message. Both sides just outside the permitted range are tried.
    EXPECT_DEATH(MergeGame(1, 0), "");
    EXPECT_DEATH(MergeGame(MergeGame::kMaxSide + 1, 0), "");
}
