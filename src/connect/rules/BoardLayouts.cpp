/*
 * Works out which cells of a board hold tiles, for each shape, layout and difficulty.
 * `boardPositions` is the way in: a flat board tests every grid cell against the layout's rule,
 * and a stacked board repeats such a test for each layer with a smaller area. Results are in
 * half-tile steps, so that a layer can sit half a tile off the one below. Positions come out layer
 * by layer from the bottom, then by row and column, and this order matters because the deal may
 * drop the last one.
 */
#include "connect/rules/BoardLayouts.h"

#include <cmath>

namespace connect {

namespace {

// Per difficulty: the landscape fortress's row margin, and the landscape cross's half widths.
constexpr double kLandscapeFortressRowMargin[] = {1.0, 1.5, 2.0};
// Both cross tables are indexed by difficulty and measured in cells from the centre line, with the
// limit itself included.
constexpr double kLandscapeCrossRowHalf[] = {1.0, 1.0, 1.2};
constexpr double kLandscapeCrossColumnHalf[] = {1.5, 1.68, 2.4};
// With 4, 6 and 8 rows these give full boards of 40, 84 and 160 cells.
constexpr int kLandscapeColumns[] = {10, 14, 20};
// How much the highest landscape layer shrinks towards the middle.
constexpr double kLandscapeShrink = 0.62;

// The top layer of a stacked board: 2, 3 or 4 layers.
int topLayer(Difficulty difficulty) {
    // This is the highest layer's index, not a count, so loops over layers must include it: easy
    // gives 1, meaning layers 0 and 1.
    return difficultyIndex(difficulty) + 1;
}

int classicSide(Difficulty difficulty) {
    // Gives 6, 8 or 10, and must agree with `BoardGeometry::rows` for the classic square.
    return 2 * difficultyIndex(difficulty) + 6;
}

Position cellAt(int row, int col, int layer) {
    // The column comes first in a position. One cell is two steps wide and each layer shifts by
    // one step right and down: row 2, column 3, layer 1 gives (7, 5, 1).
    return {2 * col + layer, 2 * row + layer, layer};
}

// The stacked classic turtle keeps four layers whatever the difficulty: feet, head and tail on
// the outer rows, a shell of two smaller layers and one cap tile. Its count is always odd, so the
// deal drops the cap (the last position); both duel sides drop it alike, so it stays that way.
std::vector<Position> stackedClassicTurtle(int n) {
    std::vector<Position> positions;
    for (int r = 0; r < n; ++r) {
        if (r == 0 || r == n - 1) {
            // The outer rows hold just the two corners and the two middle cells: columns 0, 2, 3
            // and 5 when n is 6. The rows between leave out the first and last column.
            for (int c : {0, n / 2 - 1, n / 2, n - 1}) {
                positions.push_back({2 * c, 2 * r, 0});
            }
        } else {
            for (int c = 1; c <= n - 2; ++c) {
                positions.push_back({2 * c, 2 * r, 0});
            }
        }
    }
    for (int r = 1; r <= n - 2; ++r) {
        for (int c = 2; c <= n - 3; ++c) {
            positions.push_back({2 * c + 1, 2 * r + 1, 1});
        }
    }
    for (int r = 2; r <= n - 3; ++r) {
        // When n is 6 the columns would run from 3 to 2, so this layer is empty. The counts are
        // then 24 + 8 + 0 + 1 = 33.
        for (int c = 3; c <= n - 4; ++c) {
            positions.push_back({2 * c + 2, 2 * r + 2, 2});
        }
    }
    // The base runs from 0 to 2(n - 1), so n - 1 is its middle: (5, 5) when n is 6. The cap must
    // be pushed last for the deal to drop it and not another tile.
    positions.push_back({n - 1, n - 1, 3});
    return positions;
}

bool inStackedClassicLayer(LayoutType layout, Difficulty difficulty, int n, int z, int r, int c) {
    // A layer has one row and one column fewer than the one below. With the half-tile shift of
    // `cellAt`, the smaller grid stays centred over the larger.
    const int rz = n - z;
    const int cz = n - z;
    switch (layout) {
        case LayoutType::square:
            return true;
        case LayoutType::fortress: {
            const double crz = (rz - 1) / 2.0;
            const double ccz = (cz - 1) / 2.0;
            // The walls are two cells thick around an open court. For n = 6 the base leaves rows
            // and columns 2 and 3 free, and layer 1, five cells wide, leaves just its centre cell
            // free.
            return std::abs(r - crz) > crz - 2 || std::abs(c - ccz) > ccz - 2;
        }
        case LayoutType::circle: {
            const double crz = rz / 2.0;
            const double ccz = cz / 2.0;
            // The radius shrinks by 0.8 a layer, from 3 to 2.2 when n is 6.
            const double radius = n / 2.0 - 0.8 * z;
            return radius > std::sqrt((c - ccz) * (c - ccz) + (r - crz) * (r - crz));
        }
        case LayoutType::cross: {
            const double crz = (rz - 1) / 2.0;
            const double ccz = (cz - 1) / 2.0;
            switch (difficulty) {
                case Difficulty::easy:
                    // The limits are strict and narrow with height. On the easy base, rows 2 and 3
                    // and columns 2 and 3 are filled; on layer 1 just row 2 and column 2 remain.
                    return std::abs(r - crz) < 1.0 - 0.5 * z || std::abs(c - ccz) < 1.5 - 0.5 * z;
                case Difficulty::medium:
                    return std::abs(r - (crz - 0.5)) < 1.5 - 0.5 * z ||
                           std::abs(c - ccz) < 2.0 - 0.5 * z;
                case Difficulty::hard:
                    // The hard cross is the grid without its four corners of 3 by 3: the base
                    // keeps rows and columns 3 to 6, layer 1 keeps 3 to 5.
                    return !((r < 3 || r >= rz - 3) && (c < 3 || c >= cz - 3));
            }
            return false;
        }
        case LayoutType::butterfly: {
            const double crz = rz / 2.0;
            const double ccz = cz / 2.0;
            return std::abs(c - ccz) + 0.5 > std::abs(r - crz);
        }
        case LayoutType::pyramid:
            // The filled square has a side of n - 2z, so it loses two cells a layer: 6, then 4 on
            // the easy board.
            return r >= z && r <= n - 1 - z && c >= z && c <= n - 1 - z;
        // The turtle never gets here, as `stackedClassicPositions` builds it separately.
        case LayoutType::turtle:
            break;
    }
    return false;
}

}  // namespace

int BoardGeometry::rows() const {
    const int d = difficultyIndex(difficulty);
    return shape == BoardShape::classicSquare ? 2 * d + 6 : 2 * d + 4;
}

int BoardGeometry::columns() const {
    const int d = difficultyIndex(difficulty);
    return shape == BoardShape::classicSquare ? 2 * d + 6 : kLandscapeColumns[d];
}

bool isInClassicLayout(LayoutType layout, Difficulty difficulty, int row, int col) {
    const BoardGeometry g{BoardShape::classicSquare, difficulty, false};
    // Held as a double so that the divisions below keep their fractions: 6 / 2.5 is 2.4, not 2.
    const double n = g.rows();
    const double cr = g.rowCentre();
    const double cc = g.columnCentre();
    const double dr = row - cr;
    const double dc = col - cc;
    const double dist = std::sqrt(dr * dr + dc * dc);
    switch (layout) {
        case LayoutType::square:
            return true;
        case LayoutType::turtle:
            // A round body, plus feet where both the row and the column lie near an edge.
            return n / 2.5 > dist || (std::abs(dr) > cr - 1.5 && std::abs(dc) > cc - 1.5);
        case LayoutType::fortress:
            return std::abs(dr) > cr - 2 || std::abs(dc) > cc - 2;
        case LayoutType::circle:
            return n / 2.2 > dist;
        case LayoutType::cross:
            switch (difficulty) {
                case Difficulty::easy:
                    return std::abs(row - 2.5) < 1 || std::abs(col - 2.5) < 1.5;
                case Difficulty::medium:
                    // The horizontal bar sits half a row above the middle.
                    return std::abs(row - 3.0) < 1.5 || std::abs(col - 3.5) < 2;
                case Difficulty::hard:
                    return (row >= 3 && row <= 6) || (col >= 3 && col <= 6);
            }
            return false;
        case LayoutType::butterfly:
            return std::abs(dr) < std::abs(dc) + 1.5;
        case LayoutType::pyramid:
            // The summed distances make a diamond: with 6 rows the sum may reach 3.33.
            return std::abs(dr) + std::abs(dc) <= n / 1.8;
    }
    return false;
}

bool isInLandscapeLayout(LayoutType layout, Difficulty difficulty, int row, int col) {
    const BoardGeometry g{BoardShape::macLandscape, difficulty, false};
    const int d = difficultyIndex(difficulty);
    const double cr = g.rowCentre();
    const double cc = g.columnCentre();
    const double dr = row - cr;
    const double dc = col - cc;
    // Offsets are divided by the centre, so row 0 and column 0 both become -1. One rule then fits
    // boards of any proportion, and circles turn into ellipses.
    const double nr = dr / cr;
    const double nc = dc / cc;
    switch (layout) {
        case LayoutType::square:
            return true;
        case LayoutType::turtle:
            return nr * nr + nc * nc < 0.62 || (std::abs(nr) > 0.62 && std::abs(nc) > 0.62);
        case LayoutType::fortress:
            return std::abs(dr) > cr - kLandscapeFortressRowMargin[d] || std::abs(dc) > cc - 2;
        case LayoutType::circle:
            return nr * nr + nc * nc < 0.84;
        case LayoutType::cross:
            return std::abs(dr) <= kLandscapeCrossRowHalf[d] ||
                   std::abs(dc) <= kLandscapeCrossColumnHalf[d];
        case LayoutType::butterfly:
            return std::abs(nc) + 0.34 > std::abs(nr);
        case LayoutType::pyramid:
            // A corner sums to 2 and is cut off, while the middle of an edge sums to about 1 and
            // stays.
            return std::abs(nc) + std::abs(nr) <= 1.2;
    }
    return false;
}

bool isInLayout(BoardShape shape, LayoutType layout, Difficulty difficulty, int row, int col) {
    return shape == BoardShape::macLandscape ? isInLandscapeLayout(layout, difficulty, row, col)
                                             : isInClassicLayout(layout, difficulty, row, col);
}

std::vector<Position> flatPositions(BoardShape shape, LayoutType layout, Difficulty difficulty) {
    const BoardGeometry g{shape, difficulty, false};
    std::vector<Position> positions;
    positions.reserve(static_cast<std::size_t>(g.rows() * g.columns()));
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.columns(); ++c) {
            if (isInLayout(shape, layout, difficulty, r, c)) {
                positions.push_back(cellAt(r, c, 0));
            }
        }
    }
    return positions;
}

std::vector<Position> stackedClassicPositions(LayoutType layout, Difficulty difficulty) {
    const int n = classicSide(difficulty);
    // The turtle has its own shape on each layer, so it skips the shared loop.
    if (layout == LayoutType::turtle) {
        return stackedClassicTurtle(n);
    }
    std::vector<Position> positions;
    for (int z = 0; z <= topLayer(difficulty); ++z) {
        for (int r = 0; r < n - z; ++r) {
            for (int c = 0; c < n - z; ++c) {
                if (inStackedClassicLayer(layout, difficulty, n, z, r, c)) {
                    positions.push_back(cellAt(r, c, z));
                }
            }
        }
    }
    return positions;
}

std::vector<Position> stackedLandscapePositions(LayoutType layout, Difficulty difficulty) {
    const BoardGeometry g{BoardShape::macLandscape, difficulty, true};
    const int top = topLayer(difficulty);
    const double cr = g.rowCentre();
    const double cc = g.columnCentre();
    std::vector<Position> positions;
    for (int z = 0; z <= top; ++z) {
        // The base layer keeps 1, the whole board. The easy top layer gets 1 - 0.5 * 0.62 = 0.69
        // and the hard one 1 - 0.75 * 0.62 = 0.535.
        const double shrink = 1 - static_cast<double>(z) / (top + 1) * kLandscapeShrink;
        for (int r = 0; r < g.rows(); ++r) {
            for (int c = 0; c < g.columns(); ++c) {
                // Unlike the classic stack, every layer runs over the full grid with the same
                // layout rule and then keeps the part near the centre. An upper layer's cells are
                // therefore always among those of the layer below.
                if (isInLandscapeLayout(layout, difficulty, r, c) &&
                    std::abs(c - cc) / cc <= shrink && std::abs(r - cr) / cr <= shrink) {
                    positions.push_back(cellAt(r, c, z));
                }
            }
        }
    }
    return positions;
}

std::vector<Position> boardPositions(BoardShape shape, LayoutType layout, Difficulty difficulty,
                                     bool is3DMode) {
    if (!is3DMode) {
        return flatPositions(shape, layout, difficulty);
    }
    return shape == BoardShape::macLandscape ? stackedLandscapePositions(layout, difficulty)
                                             : stackedClassicPositions(layout, difficulty);
}

}  // namespace connect
