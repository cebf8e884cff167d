// The move search behind the Hint and the bot: its values, its sampling, its ties, and the same
// answer as the plain form of the rules on every board.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bump/BumpBoards.h"
#include "bump/PlainSearch.h"
#include "bump/rules/MoveSearch.h"

using bumptest::boardOf;
using Cells = std::vector<std::int64_t>;

namespace {

// Bit for bit: the search's ties depend on exact values.
void expectSameBits(double actual, double expected) {
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0)
        << actual << " vs " << expected << " (difference " << actual - expected << ")";
}

// The depth-0 chance value of a board written out for the given sample of cells.
double depthZeroValueOver(const Cells& cells, int n, const std::vector<std::size_t>& sampled) {
    double total = 0;
    for (std::size_t cell : sampled) {
        for (const auto& [level, weight] : {std::pair{2, 0.9}, std::pair{3, 0.1}}) {
            Cells spawned = cells;
            spawned[cell] = level;
            double best = -INFINITY;
            for (MergeDirection direction : kAllMergeDirections) {
                if (const auto c = plain::slide(spawned, n, direction)) {
                    best = std::max(best, scoreBoard(*c, n));
                }
            }
            total += weight * (best == -INFINITY ? mergesearch::kStuckValue : best);
        }
    }
    return total / static_cast<double>(sampled.size());
}

std::vector<std::size_t> emptyCells(const Cells& cells) {
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == 0) {
            empty.push_back(i);
        }
    }
    return empty;
}

}  // namespace

TEST(MoveSearch, LineValuesFromTheirParts) {
    // Levels 1, 4, 9 and 16 have whole powers 3.5, so these values are exact.
    const std::pair<Cells, double> cases[] = {
        {{0, 0, 0, 0}, 201080},
        {{1, 1, 0, 0}, 201918},
        // Two empty, a run of two, falling 256 against rising 0, level sum 256.
        {{4, 4, 0, 0}, 199124},
        // Rising all the way: no penalty, only the level sum.
        {{1, 4, 9, 16}, -5700},
        // Falling 13121 against rising 6561; the empty cell does not break the run of 9s.
        {{9, 0, 9, 1}, -154822},
        {{16}, 19776},
        {{1, 1, 1}, 202067},
        // Runs of three and two.
        {{4, 0, 4, 4, 1, 1}, 187492},
        // Another tile between two equal ones breaks the run.
        {{4, 1, 4}, 185188},
    };
    for (const auto& [line, value] : cases) {
        EXPECT_EQ(scoreLine(line), value) << ::testing::PrintToString(line);
    }
}

TEST(MoveSearch, BoardValueIsRowsThenColumns) {
    EXPECT_EQ(scoreBoard(Cells{}, 0), 0);
    // Rows 1 1 and 0 0, columns 1 0 and 1 0.
    EXPECT_EQ(scoreBoard(Cells{1, 1, 0, 0}, 2), 201378 + 200540 + 2 * 200259);
}

TEST(MoveSearch, FastValuesMatchThePlainFormBitForBit) {
    MergeRNG rng(4242);
    for (int length = 1; length <= 8; ++length) {
        for (int i = 0; i < 300; ++i) {
            Cells line(static_cast<std::size_t>(length));
            for (auto& level : line) {
                level = randomBounded(rng, 3) == 0
                            ? 0
                            : randomInRange<MergeRNG, std::int64_t>(rng, 1, 20);
            }
            expectSameBits(scoreLine(line), plain::scoreLine(line));
        }
    }
    // Boards up to 8 x 8 are searched as packed lines, larger ones cell by cell.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9}) {
        for (const MergeGame& game : bumptest::randomLevelBoards(n, n <= 6 ? 40 : 4, 100 + n)) {
            expectSameBits(scoreBoard(game.cells(), n), plain::scoreBoard(game.cells(), n));
            for (int depth : {0, 1}) {
                expectSameBits(expectimaxScore(game.cells(), n, 2, depth),
                               plain::expectimaxScore(game.cells(), n, 2, depth));
            }
        }
    }
}

TEST(MoveSearch, ChanceNodeSamplesEveryStrideThEmptyCell) {
    struct Case {
        int empty;
        std::vector<std::size_t> sampledEntries;
    };
    // 13 empty cells: the 1st, 3rd, ..., 11th; 7: the first six; 4: all four.
    const Case cases[] = {{13, {0, 2, 4, 6, 8, 10}}, {7, {0, 1, 2, 3, 4, 5}}, {4, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empty);
        Cells cells(16);
        MergeRNG rng(static_cast<std::uint64_t>(c.empty));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = static_cast<std::int64_t>(i) < 16 - c.empty
                           ? static_cast<std::int64_t>(i % 7 + 4)
                           : 0;
        }
        randomShuffle(rng, cells);
        const auto empty = emptyCells(cells);
        std::vector<std::size_t> sampled;
        for (std::size_t entry : c.sampledEntries) {
            sampled.push_back(empty[entry]);
        }
        expectSameBits(expectimaxScore(cells, 4, 2, 0), depthZeroValueOver(cells, 4, sampled));
        if (c.empty == 13) {
            // And not simply the first six.
            const std::vector<std::size_t> firstSix(empty.begin(), empty.begin() + 6);
            EXPECT_NE(expectimaxScore(cells, 4, 2, 0), depthZeroValueOver(cells, 4, firstSix));
        }
    }
}

TEST(MoveSearch, StuckSpawnsCountMinusAMillion) {
    // After the spawn in the one empty cell no direction changes the board, whatever the level.
    EXPECT_EQ(expectimaxScore(Cells{4, 5, 0, 6}, 2, 2, 0), -1'000'000);
    EXPECT_EQ(expectimaxScore(Cells{4, 5, 0, 6}, 2, 2, 1), -1'000'000);
    // Here a 2 can merge with its neighbour but a 3 sticks: 0.9 of the best move, 0.1 of stuck.
    const Cells cells{2, 5, 0, 6};
    const double withTwo =
        std::max(scoreBoard(Cells{3, 5, 0, 6}, 2), scoreBoard(Cells{0, 5, 3, 6}, 2));
    expectSameBits(expectimaxScore(cells, 2, 2, 0), (0.9 * withTwo + 0.1 * -1'000'000.0) / 1);
}

TEST(MoveSearch, FullBoardIsValuedAsItStands) {
    const Cells full{2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(expectimaxScore(full, 3, 2, 1), scoreBoard(full, 3));
}

TEST(MoveSearch, NoDirectionOnAStuckBoard) {
    EXPECT_EQ(bestMergeDirection(boardOf(2, {2, 3, 3, 2})), std::nullopt);
    EXPECT_EQ(bestMergeDirection(boardOf(2, {19, 19, 3, 2})), std::nullopt);
    EXPECT_EQ(bestMergeDirection(boardOf(2, {0, 0, 0, 0})), std::nullopt);
}

TEST(MoveSearch, EqualValuesKeepTheEarlierDirection) {
    // Only right and down change 4 5 / 6 0, and after either every spawn is stuck: a tie at
    // exactly minus a million, which right wins. Likewise left before up on 0 5 / 6 4.
    EXPECT_EQ(expectimaxScore(Cells{4, 5, 0, 6}, 2, 2, 1),
              expectimaxScore(Cells{4, 0, 6, 5}, 2, 2, 1));
    EXPECT_EQ(bestMergeDirection(boardOf(2, {4, 5, 6, 0})), MergeDirection::right);
    EXPECT_EQ(bestMergeDirection(boardOf(2, {0, 5, 6, 4})), MergeDirection::left);
}

TEST(MoveSearch, SameDirectionAsThePlainFormOnSeededPositions) {
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(n);
        const std::size_t count = n <= 4 ? 60 : n <= 6 ? 25 : 3;
        auto boards = bumptest::seededPositions(n, count, 900 + n, 5);
        for (MergeGame& board : bumptest::randomLevelBoards(n, count / 2, 77 + n)) {
            boards.push_back(std::move(board));
        }
        for (const MergeGame& game : boards) {
            ASSERT_EQ(bestMergeDirection(game), plain::bestMergeDirection(game))
                << ::testing::PrintToString(game.cells());
        }
    }
}

TEST(MoveSearch, SameBoardSameAnswerEveryTime) {
    for (const MergeGame& game : bumptest::seededPositions(5, 20, 55)) {
        const auto first = bestMergeDirection(game);
        const MergeGame copy = game;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bestMergeDirection(game), first);
            EXPECT_EQ(bestMergeDirection(copy), first);
        }
        EXPECT_EQ(copy, game) << "the search never changes the game";
    }
}

TEST(MoveSearch, SeededBotGameIsAFixedGame) {
    // A fingerprint of rules and search together: a change to either moves these numbers.
    MergeGame game(4, 2024);
    int played = 0;
    while (played < 400) {
        const auto direction = bestMergeDirection(game);
        if (!direction) {
            break;
        }
        ASSERT_TRUE(game.move(*direction).moved);
        ++played;
    }
    EXPECT_EQ(played, 400);
    EXPECT_EQ(game.score(), 5832);
    EXPECT_EQ(game.best(), 10);
}
