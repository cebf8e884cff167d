// The deal pairs faces with positions in order, so counts, order and layer shifts must be exact.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "connect/rules/BoardLayouts.h"

using namespace connect;

namespace {

struct CountRow {
    LayoutType layout;
    // easy, medium, hard for: flat classic, flat landscape, stacked classic, stacked landscape
    int flatClassic[3];
    int flatLandscape[3];
    int stackedClassic[3];
    int stackedLandscape[3];
};

// Each total must move together with the per-layer table further down: the square's stacked
// classic 61, 149 and 294 are the sums 36+25, 64+49+36 and 100+81+64+49. A stacked board is not
// always the flat one plus upper layers; the easy turtle has 28 flat positions but only 24 on its
// stacked base.
const CountRow kCounts[] = {
    {LayoutType::square, {36, 64, 100}, {40, 84, 160}, {61, 149, 294}, {52, 140, 352}},
    {LayoutType::turtle, {28, 48, 68}, {20, 44, 96}, {33, 77, 145}, {32, 92, 260}},
    {LayoutType::fortress, {32, 48, 64}, {28, 64, 96}, {56, 120, 208}, {28, 84, 128}},
    {LayoutType::circle, {24, 44, 68}, {16, 44, 88}, {41, 98, 182}, {28, 100, 268}},
    {LayoutType::cross, {20, 44, 64}, {28, 44, 64}, {29, 89, 150}, {40, 88, 176}},
    {LayoutType::butterfly, {32, 52, 76}, {28, 60, 116}, {40, 93, 178}, {40, 108, 280}},
    {LayoutType::pyramid, {24, 40, 60}, {20, 48, 96}, {52, 116, 216}, {32, 100, 272}},
};

// Tallies positions by z, so the result index is the layer and the length is the highest layer
// plus one. Positions may come in any order, but z must not be negative because it is used as an
// index.
std::vector<int> layerCounts(const std::vector<Position>& positions) {
    std::vector<int> counts;
    for (const auto& p : positions) {
        // Growing to z + 1 fills skipped layers with 0, which keeps gaps visible: the easy turtle
        // has nothing on layer 2 but a cap on layer 3 and yields {24, 8, 0, 1}.
        if (static_cast<int>(counts.size()) <= p.z) {
            counts.resize(static_cast<std::size_t>(p.z) + 1, 0);
        }
        ++counts[static_cast<std::size_t>(p.z)];
    }
    return counts;
}

}  // namespace

TEST(BoardLayouts, PositionCountsOfEveryBoard) {
    for (const auto& row : kCounts) {
        for (auto d : kAllDifficulties) {
            // The same index picks the column in all four arrays, so difficultyIndex must follow
            // the easy, medium, hard order of the rows.
            const auto i = static_cast<std::size_t>(difficultyIndex(d));
            const auto name = std::string(rawName(row.layout)) + " " + std::string(rawName(d));
            EXPECT_EQ(boardPositions(BoardShape::classicSquare, row.layout, d, false).size(),
                      static_cast<std::size_t>(row.flatClassic[i]))
                << name << " flat classic";
            EXPECT_EQ(boardPositions(BoardShape::macLandscape, row.layout, d, false).size(),
                      static_cast<std::size_t>(row.flatLandscape[i]))
                << name << " flat landscape";
            EXPECT_EQ(boardPositions(BoardShape::classicSquare, row.layout, d, true).size(),
                      static_cast<std::size_t>(row.stackedClassic[i]))
                << name << " stacked classic";
            EXPECT_EQ(boardPositions(BoardShape::macLandscape, row.layout, d, true).size(),
                      static_cast<std::size_t>(row.stackedLandscape[i]))
                << name << " stacked landscape";
        }
    }
}

TEST(BoardLayouts, LayerCountsOfStackedClassicBoards) {
    // The outer vector is indexed by difficulty and the inner one by z. Comparing whole vectors
    // catches a tile that moved between layers, which the totals alone would miss.
    const std::map<LayoutType, std::vector<std::vector<int>>> expected = {
        {LayoutType::square, {{36, 25}, {64, 49, 36}, {100, 81, 64, 49}}},
        {LayoutType::turtle, {{24, 8, 0, 1}, {44, 24, 8, 1}, {72, 48, 24, 1}}},
        {LayoutType::fortress, {{32, 24}, {48, 40, 32}, {64, 56, 48, 40}}},
        {LayoutType::circle, {{25, 16}, {45, 32, 21}, {69, 52, 37, 24}}},
        {LayoutType::cross, {{20, 9}, {44, 29, 16}, {64, 45, 28, 13}}},
        {LayoutType::butterfly, {{23, 17}, {39, 31, 23}, {59, 49, 39, 31}}},
        {LayoutType::pyramid, {{36, 16}, {64, 36, 16}, {100, 64, 36, 16}}},
    };
    for (const auto& [layout, perDifficulty] : expected) {
        for (auto d : kAllDifficulties) {
            EXPECT_EQ(layerCounts(stackedClassicPositions(layout, d)),
                      perDifficulty[static_cast<std::size_t>(difficultyIndex(d))])
                << rawName(layout) << " " << rawName(d);
        }
    }
}

TEST(BoardLayouts, FlatSquareIsRowMajorOnEvenPositions) {
    const auto positions =
        boardPositions(BoardShape::classicSquare, LayoutType::square, Difficulty::easy, false);
    // A fatal assertion, since the fixed indexes below would read past the end of a shorter
    // vector.
    ASSERT_EQ(positions.size(), 36u);
    EXPECT_EQ(positions[0], (Position{0, 0, 0}));
    EXPECT_EQ(positions[1], (Position{2, 0, 0}));
    EXPECT_EQ(positions[5], (Position{10, 0, 0}));
    // Neighbouring tiles are 2 units apart, so the six columns of a row end at x = 10 and index 6
    // wraps to x = 0, y = 2.
    EXPECT_EQ(positions[6], (Position{0, 2, 0}));
    EXPECT_EQ(positions[35], (Position{10, 10, 0}));
}

TEST(BoardLayouts, StackedLayersShiftOneUnitPerLayer) {
    const auto positions = stackedClassicPositions(LayoutType::square, Difficulty::easy);
    ASSERT_EQ(positions.size(), 61u);
    // The base fills indexes 0 to 35, so 36 is the first tile of layer 1. That layer has 5 by 5
    // tiles starting at 1, which puts its last one at 1 + 2 * 4 = 9.
    EXPECT_EQ(positions[36], (Position{1, 1, 1}));
    // The deal drops this odd last position.
    EXPECT_EQ(positions.back(), (Position{9, 9, 1}));
    const auto pyramid = stackedClassicPositions(LayoutType::pyramid, Difficulty::easy);
    // The pyramid's base also has 36 tiles, but its second layer holds 16 and starts at 3 rather
    // than 1.
    EXPECT_EQ(pyramid[36], (Position{3, 3, 1}));
}

TEST(BoardLayouts, StackedClassicTurtleHasFourLayersAndItsCapLast) {
    for (auto d : kAllDifficulties) {
        const auto positions = stackedClassicPositions(LayoutType::turtle, d);
        ASSERT_EQ(layerCounts(positions).size(), 4u) << rawName(d);
        // n is the number of tiles along one side: 6, 8 or 10. The board is 2n units wide and a
        // tile spans 2, so a left edge at n - 1 centres the cap; for easy that is 5, covering 5 to
        // 7 of 12.
        const int n = 2 * difficultyIndex(d) + 6;
        EXPECT_EQ(positions.back(), (Position{n - 1, n - 1, 3})) << rawName(d);
        EXPECT_EQ(positions.size() % 2, 1u) << "the cap is the odd position the deal drops";
    }
    EXPECT_EQ(stackedClassicPositions(LayoutType::turtle, Difficulty::easy).back(),
              (Position{5, 5, 3}));
}

// Agrees with kCounts, where this board has 28 positions both flat and stacked.
TEST(BoardLayouts, StackedLandscapeFortressOnEasyStaysFlat) {
    for (const auto& p : stackedLandscapePositions(LayoutType::fortress, Difficulty::easy)) {
        EXPECT_EQ(p.z, 0);
    }
}

// Finds the bars by looking for rows and columns of the 8 by 8 grid that are filled from end to
// end. Three rows and four columns give 3 * 8 + 4 * 8 - 3 * 4 = 44 tiles, the medium flat classic
// count of the cross.
TEST(BoardLayouts, MediumFlatCrossBars) {
    std::set<int> rowsOfFullBar;
    std::set<int> columnsOfFullBar;
    for (int r = 0; r < 8; ++r) {
        bool full = true;
        for (int c = 0; c < 8; ++c) {
            full = full && isInClassicLayout(LayoutType::cross, Difficulty::medium, r, c);
        }
        if (full) {
            rowsOfFullBar.insert(r);
        }
    }
    for (int c = 0; c < 8; ++c) {
        bool full = true;
        for (int r = 0; r < 8; ++r) {
            full = full && isInClassicLayout(LayoutType::cross, Difficulty::medium, r, c);
        }
        if (full) {
            columnsOfFullBar.insert(c);
        }
    }
    // The horizontal bar sits off centre, with two rows above it and three below, so a symmetric
    // mask would fail here.
    EXPECT_EQ(rowsOfFullBar, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(columnsOfFullBar, (std::set<int>{2, 3, 4, 5}));
}

TEST(BoardLayouts, LandscapeMaskAnswersForTheLandscapeModel) {
    for (auto layout : kAllLayouts) {
        for (int r = 0; r < 8; ++r) {
            // 8 rows by 20 columns is the whole hard landscape grid, matching its 40 by 16 units
            // at 2 units per tile.
            for (int c = 0; c < 20; ++c) {
                EXPECT_EQ(isInLayout(BoardShape::macLandscape, layout, Difficulty::hard, r, c),
                          isInLandscapeLayout(layout, Difficulty::hard, r, c));
            }
        }
    }
}

TEST(BoardGeometry, MeasuresOfBothShapes) {
    struct Case {
        BoardShape shape;
        Difficulty difficulty;
        // All in units, two per tile: easy landscape is 20 by 8, meaning 10 columns by 4 rows. The
        // bottom row is the y of the last row's tiles, hence height minus 2.
        int width, height, bottom;
    };
    const Case cases[] = {
        {BoardShape::classicSquare, Difficulty::easy, 12, 12, 10},
        {BoardShape::classicSquare, Difficulty::hard, 20, 20, 18},
        {BoardShape::macLandscape, Difficulty::easy, 20, 8, 6},
        {BoardShape::macLandscape, Difficulty::medium, 28, 12, 10},
        {BoardShape::macLandscape, Difficulty::hard, 40, 16, 14},
    };
    for (const auto& c : cases) {
        const BoardGeometry flat{c.shape, c.difficulty, false};
        const BoardGeometry stacked{c.shape, c.difficulty, true};
        EXPECT_EQ(flat.widthUnits(), c.width);
        EXPECT_EQ(flat.heightUnits(), c.height);
        EXPECT_EQ(flat.bottomRow(), c.bottom);
        // The scan limits reach past the board's own size: for the easy classic board, x goes to
        // 12 + 2 = 14 when flat and y to 12 + 6 = 18 when stacked.
        EXPECT_EQ(flat.scanLimitX(), c.width + 2);
        EXPECT_EQ(stacked.scanLimitY(), c.height + 6);
    }
}
