/*
 * Turns a board side, a tile height or a panel width into positions and sizes in points. The
 * functions keep no state and build on one another: centres on the pitch, both arrows on one edge
 * helper, tile heights on the suit factor. The y axis grows downwards throughout, so up means a
 * smaller y.
 */
#include "bump/rules/BoardGeometry.h"

#include <algorithm>

namespace {

constexpr double kCornerShare = 0.15;
constexpr double kMinCorner = 3;
constexpr double kEdgeShare = 0.05;
constexpr double kMinEdge = 1;
constexpr double kInsetShare = 0.06;
constexpr double kRingShare = 0.055;
constexpr double kMinRing = 2;

constexpr double kMoveArrowInset = 54;
constexpr double kMoveArrowDrift = 26;
constexpr double kHintArrowInset = 30;

constexpr double kPanelNaturalWidth = 236;
// Strip: side padding, the gaps inside the three numbered suits and between them, and four
// tiles of width 0.74 x height per suit.
constexpr double kStripPadding = 24;
constexpr double kStripInnerGaps = 27;
constexpr double kStripSuitGaps = 20;
constexpr double kStripRowWidths = 4 * kMergeTileAspect;
constexpr double kStripMinBase = 18;
constexpr double kStripMaxBase = 40;

// The point `inset` in from the middle of the edge the direction names: left on a 300-point board
// with inset 54 is (54, 150).
MergePoint edgePoint(MergeDirection direction, double side, double inset) {
    switch (direction) {
        case MergeDirection::left:
            return {inset, side / 2};
        case MergeDirection::right:
            return {side - inset, side / 2};
        case MergeDirection::up:
            return {side / 2, inset};
        case MergeDirection::down:
            return {side / 2, side - inset};
    }
    return {side / 2, side / 2};
}

}  // namespace

// The floors take over on small tiles: radius and edge below a width of 20 (height about 27), the
// ring below about 36.4 (height about 49). The inset has no floor and keeps shrinking.
MergeTileGeometry mergeTileGeometry(double height) {
    MergeTileGeometry g;
    g.width = kMergeTileAspect * height;
    g.radius = std::max(kCornerShare * g.width, kMinCorner);
    g.edge = std::max(kEdgeShare * g.width, kMinEdge);
    g.inset = kInsetShare * g.width;
    g.ringWidth = std::max(kRingShare * g.width, kMinRing);
    return g;
}

double mergeCellPitch(double side, int n) {
    return side / n;
}

// Index 7 on a 4 x 4 board of side 400 is column 3, row 1, centred at (350, 150). `n` must not be
// zero, as it divides integers here.
MergePoint mergeCellCenter(int index, int n, double side) {
    const double p = mergeCellPitch(side, n);
    const int column = index % n;
    const int row = index / n;
    return {p * (column + 0.5), p * (row + 0.5)};
}

double mergeSuitHeightFactor(MergeSuit suit) {
    switch (suit) {
        case MergeSuit::bing:
            return 0.78;
        case MergeSuit::bamboo:
            return 0.89;
        case MergeSuit::wan:
        case MergeSuit::wind:
        case MergeSuit::dragon:
            return 1.0;
    }
    return 1.0;
}

double mergeBoardTileHeight(double pitch, std::int64_t level) {
    return kMergeTileFill * pitch * mergeSuitHeightFactor(mergeSuitOfLevel(level));
}

std::optional<MergeDirection> mergeSwipeDirection(double dx, double dy) {
    const double ax = dx < 0 ? -dx : dx;
    const double ay = dy < 0 ? -dy : dy;
    // The comparison includes equality, so exactly 26 is still no swipe. Below, a tie fails ax >
    // ay and goes vertical: (-30, 30) is down.
    if (std::max(ax, ay) <= kMergeSwipeDistance) {
        return std::nullopt;
    }
    if (ax > ay) {
        return dx > 0 ? MergeDirection::right : MergeDirection::left;
    }
    return dy > 0 ? MergeDirection::down : MergeDirection::up;
}

MergePoint mergeMoveArrowPosition(MergeDirection direction, double side) {
    return edgePoint(direction, side, kMoveArrowInset);
}

// An offset to add to the arrow's position, not a position. Its sign leads towards the edge: the
// left arrow goes from x = 54 to 28.
MergePoint mergeMoveArrowDrift(MergeDirection direction) {
    switch (direction) {
        case MergeDirection::left:
            return {-kMoveArrowDrift, 0};
        case MergeDirection::right:
            return {kMoveArrowDrift, 0};
        case MergeDirection::up:
            return {0, -kMoveArrowDrift};
        case MergeDirection::down:
            return {0, kMoveArrowDrift};
    }
    return {};
}

MergePoint mergeHintArrowPosition(MergeDirection direction, double side) {
    return edgePoint(direction, side, kHintArrowInset);
}

double mergeLadderPanelTileHeight(double width, double tierHeight) {
    return std::min(width / kPanelNaturalWidth, 1.0) * tierHeight;
}

double mergeLadderStripBase(double width, const std::array<double, 3>& scales) {
    const double sum = scales[0] + scales[1] + scales[2];
    // Written as a negation so that a NaN sum is caught along with zero and negative ones, before
    // the division.
    if (!(sum > 0)) {
        return kStripMinBase;
    }
    // Solves width = fixed gaps + base * sum * 4 * 0.74. With scales 0.78, 0.89 and 1 and a width
    // of 300, that is 229 / 7.90, about 29.
    const double base =
        (width - kStripPadding - kStripInnerGaps - kStripSuitGaps) / (sum * kStripRowWidths);
    // With those scales the lower limit holds below a width of about 213, where the row no longer
    // fits, and the upper one above about 387.
    return std::clamp(base, kStripMinBase, kStripMaxBase);
}
