#pragma once
// The measures of the Classic tile views and of the Solo screen. Every Classic tile derives its
// sizes from its height; the wall strip lays the draws left out as stacks of two backs in rows
// whose height is reserved for the largest count it must show; the Solo screen sizes its hand
// tiles from the hand's length and scales its board canvas to the window.

#include <optional>
#include <vector>

namespace SoloLayout {

// A tile is 0.74 x its height wide; its corner radius is 0.15 x its width, at least 3 points.
inline constexpr double kTileAspect = 0.74;
inline constexpr double kCornerFraction = 0.15;
inline constexpr double kLeastCorner = 3.0;

double tileWidth(double height);
double cornerRadius(double width);

// The wall strip. Slots are numbered from the strip's start: slot k of stack n is 2n (bottom) or
// 2n + 1 (top); the first `tailGone` slots are gaps (tiles taken from the wall's front), the next
// `remaining` hold a back.
struct WallStack {
    // Backs shown: 0 (an empty space), 1 (one back, bottom position) or 2 (a back with a second
    // one lifted over it).
    int backs = 0;
    // The last stack of the strip: its top back (or its only one) is highlighted.
    bool isLast = false;
};

struct WallLayout {
    double tileHeight = 0;
    double tileWidth = 0;
    double gap = 0;
    // How far a top back sits above the one under it.
    double lift = 0;
    int stacksPerRow = 1;
    // The rows shown, each a list of stacks from the strip's start; empty when nothing is left.
    std::vector<std::vector<WallStack>> rows;
    // The rows whose height is kept, so that the strip does not shrink as the wall empties.
    int reservedRows = 1;
    // The height of the stacks area, fixed by the reserved rows.
    double areaHeight = 0;
};

inline constexpr double kWallTileFraction = 0.85;
inline constexpr double kLeastWallTile = 34.0;
inline constexpr double kWallGapFraction = 0.16;
inline constexpr double kWallLiftFraction = 0.12;
inline constexpr double kWallRowSpacing = 5.0;

// Stacks needed for a slot count: one for fewer than three slots, else half of one more.
int stacksFor(int slots);
// Negative counts count as zero; a missing or non-positive override uses the hand's tile height.
WallLayout wallLayout(int remaining, int tailGone, double handTileHeight, double availableWidth,
                      int capacity, std::optional<double> tileHeightOverride = std::nullopt);

// The Solo screen.
inline constexpr double kDesignWidth = 1240;
inline constexpr double kDesignHeight = 600;
inline constexpr double kHandRowWidth = 1184;
inline constexpr double kTilePitch = 1.22;
inline constexpr double kLargestHandTile = 100;
inline constexpr double kTopReserve = 64;
inline constexpr double kBottomReserve = 56;
inline constexpr double kBottomReserveWithBot = 112;
inline constexpr double kLeastCanvasHeight = 120;
inline constexpr double kLeastCanvasScale = 0.3;
inline constexpr double kLeastKongTile = 26;

// The hand tile height for a hand of that many sets: 14 or 11 tiles across the hand row.
double handTileHeight(int sets);
// The board canvas scale in a screen of that size.
double canvasScale(double width, double height, bool botActive);
double bottomReserve(bool botActive);
// The height of a declared kong's tiles.
double declaredKongTileHeight(double handTile);

}  // namespace SoloLayout
