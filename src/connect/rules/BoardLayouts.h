#pragma once
// Where the tiles of a Connect board stand, for every board shape, layout, difficulty and for
// flat and stacked boards.
//
// Positions come out in a fixed order (layer by layer, row-major within a layer) because the deal
// pairs faces with positions in that order: two boards dealt from one seed are identical only if
// they list their positions identically.

#include <vector>

#include "connect/rules/ConnectTypes.h"

namespace connect {

// A tile position: x, y in half-tile units, z the layer. A cell (row r, column c) of layer z lies
// at (2c + z, 2r + z) unless a layout says otherwise.
struct Position {
    int x = 0;
    int y = 0;
    int z = 0;
    friend constexpr bool operator==(const Position&, const Position&) = default;
};

// The grid of one board shape and difficulty, and the measures derived from it.
struct BoardGeometry {
    BoardShape shape = BoardShape::macLandscape;
    Difficulty difficulty = Difficulty::easy;
    bool is3DMode = false;

    int rows() const;
    int columns() const;
    // The middle between the first and the last row or column.
    double rowCentre() const { return (rows() - 1) / 2.0; }
    double columnCentre() const { return (columns() - 1) / 2.0; }
    // Twice the column and row counts: the span of the board in half-tile units.
    int widthUnits() const { return 2 * columns(); }
    int heightUnits() const { return 2 * rows(); }
    // The row position tiles fall to under gravity.
    int bottomRow() const { return 2 * rows() - 2; }
    // The last corner a connection line may use; a line may leave the board by one tile on every
    // side, and stacked layers reach further towards high x and y.
    int scanLimitX() const { return widthUnits() + (is3DMode ? 6 : 2); }
    int scanLimitY() const { return heightUnits() + (is3DMode ? 6 : 2); }
    static constexpr int kScanLowest = -2;
};

// The flat masks: whether the cell (row, col) belongs to the board.
bool isInLayout(BoardShape shape, LayoutType layout, Difficulty difficulty, int row, int col);
bool isInClassicLayout(LayoutType layout, Difficulty difficulty, int row, int col);
bool isInLandscapeLayout(LayoutType layout, Difficulty difficulty, int row, int col);

// Every position of a board before the deal drops duplicates and an odd last position.
std::vector<Position> flatPositions(BoardShape shape, LayoutType layout, Difficulty difficulty);
std::vector<Position> stackedClassicPositions(LayoutType layout, Difficulty difficulty);
std::vector<Position> stackedLandscapePositions(LayoutType layout, Difficulty difficulty);
std::vector<Position> boardPositions(BoardShape shape, LayoutType layout, Difficulty difficulty,
                                     bool is3DMode);

}  // namespace connect
