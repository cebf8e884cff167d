#pragma once
// Where things stand on the Bump board and how big its tiles are: the cell pitch and centres, the
// tile measures of the ladder's pictures, the arrows' places, the swipe that a drag becomes, and
// the tile sizes of the ladder panel and strip. Pure arithmetic, shared by the views and tests.

#include <array>
#include <cstdint>
#include <optional>

#include "bump/rules/LineMerge.h"
#include "bump/rules/TileLadder.h"

struct MergePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MergePoint&, const MergePoint&) = default;
};

// The measures of one tile picture of height h.
struct MergeTileGeometry {
    double width = 0;      // 0.74 h
    double radius = 0;     // max(0.15 w, 3)
    double edge = 0;       // max(0.05 w, 1): the highlight and shade borders
    double inset = 0;      // 0.06 w: the picture's margin on every side
    double ringWidth = 0;  // max(0.055 w, 2): the suit ring
};
MergeTileGeometry mergeTileGeometry(double height);

inline constexpr double kMergeTileAspect = 0.74;

// The board: n x n cells on a square of `side` points, row-major, row 0 at the top.
inline constexpr double kMergeCellGap = 6;
inline constexpr double kMergeTileFill = 0.94;

double mergeCellPitch(double side, int n);
MergePoint mergeCellCenter(int index, int n, double side);
// 0.78 for Bing, 0.89 for Bamboo, 1 for the rest: small numbers look small.
double mergeSuitHeightFactor(MergeSuit suit);
// The height of a board tile of that level at cell pitch p: 0.94 p x the suit's factor.
double mergeBoardTileHeight(double pitch, std::int64_t level);

// A drag fires once its translation passes 26 points on one axis (26 itself does not); the
// longer axis wins and a tie goes to the vertical one.
inline constexpr double kMergeSwipeDistance = 26;
// Drags shorter than this never reach the board's handler.
inline constexpr double kMergeDragThreshold = 14;
std::optional<MergeDirection> mergeSwipeDirection(double dx, double dy);

// The move arrow stands 54 points in from the edge it points at and drifts 26 points on; the
// hint arrow stands 30 points in.
MergePoint mergeMoveArrowPosition(MergeDirection direction, double side);
MergePoint mergeMoveArrowDrift(MergeDirection direction);
MergePoint mergeHintArrowPosition(MergeDirection direction, double side);

// The ladder panel's tiles shrink with a panel narrower than 236 points, never grow.
double mergeLadderPanelTileHeight(double width, double tierHeight);
// The ladder strip's base height: the first row of four tiles per numbered suit just fits,
// within 18 to 40 points. `scales` holds the height factors of bing, bamboo and wan first.
double mergeLadderStripBase(double width, const std::array<double, 3>& scales);
