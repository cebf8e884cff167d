/*
 * Turns counts and screen sizes into measures, using functions that keep no state. The wall strip
 * is worked out in a fixed order: the tile's size decides how many stacks fit across, which
 * decides the rows reserved and then what each stack shows. Lower limits keep small inputs from
 * shrinking tiles or canvas to nothing.
 */
#include "classic-solo/rules/SoloLayout.h"

#include <algorithm>
#include <cmath>

namespace SoloLayout {

double tileWidth(double height) {
    return kTileAspect * height;
}

double cornerRadius(double width) {
    return std::max(kCornerFraction * width, kLeastCorner);
}

// Half the slots rounded up, but at least one stack: 0 to 2 slots give 1, 3 or 4 give 2, 5 give 3.
int stacksFor(int slots) {
    return slots + 1 < 4 ? 1 : (slots + 1) / 2;
}

namespace {

int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

WallLayout wallLayout(int remaining, int tailGone, double handTileHeight, double availableWidth,
                      int capacity, std::optional<double> tileHeightOverride) {
    WallLayout layout;
    // Step 1. The tile and its spacing.
    layout.tileHeight = tileHeightOverride && *tileHeightOverride > 0
                            ? *tileHeightOverride
                            : std::max(kWallTileFraction * handTileHeight, kLeastWallTile);
    layout.tileWidth = tileWidth(layout.tileHeight);
    layout.gap = kWallGapFraction * layout.tileWidth;
    layout.lift = kWallLiftFraction * layout.tileHeight;

    // Step 2. Stacks, rows shown and rows kept.
    const int held = std::max(remaining, 0);
    const int gaps = std::max(tailGone, 0);
    const int total = held + gaps;
    const int stacks = stacksFor(total);
    const double perRow = std::isfinite(availableWidth)
                              ? std::floor(availableWidth / (layout.tileWidth + layout.gap))
                              : 1.0;
    // The cap must come before the cast, since converting a double beyond int's range is
    // undefined; the outer max keeps the divisor used below from being zero.
    layout.stacksPerRow = std::max(1, static_cast<int>(std::min(perRow, 1e6)));
    // Capacity rather than the current count sets the height: 70 slots make 35 stacks, so at 16
    // per row 3 rows are kept.
    layout.reservedRows = ceilDiv(stacksFor(std::max(capacity, remaining)), layout.stacksPerRow);
    layout.areaHeight = (kWallRowSpacing + layout.lift) * std::max(layout.reservedRows - 1, 0) +
                        layout.reservedRows * (layout.tileHeight + layout.lift) + layout.lift;

    // Step 3. What each stack shows.
    const int rows = ceilDiv(stacks, layout.stacksPerRow);
    // With 3 gaps and 4 tiles held, slots 3 to 6 are filled, so the four stacks show 0, 1, 2 and 1
    // backs.
    auto isHeld = [&](int slot) { return slot >= gaps && slot < total; };
    for (int r = 0; r < rows; ++r) {
        std::vector<WallStack> row;
        const int end = std::min(stacks, (r + 1) * layout.stacksPerRow);
        for (int n = r * layout.stacksPerRow; n < end; ++n) {
            WallStack stack;
            if (remaining > 0) {
                stack.backs = (isHeld(2 * n) ? 1 : 0) + (isHeld(2 * n + 1) ? 1 : 0);
            }
            stack.isLast = n == stacks - 1;
            row.push_back(stack);
        }
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

// 4 sets make 14 tiles and a height of about 93.7; 3 sets make 11 and would reach about 119, so
// the limit of 100 applies.
double handTileHeight(int sets) {
    const int tiles = 3 * sets + 2;
    return std::min(kLargestHandTile, kHandRowWidth / (tiles * kTilePitch) / kTileAspect);
}

double bottomReserve(bool botActive) {
    return botActive ? kBottomReserveWithBot : kBottomReserve;
}

// The smaller ratio wins so that the board fits both ways. A height of 720 leaves 600 without the
// bot, a ratio of 1, and 544 with it, about 0.91.
double canvasScale(double width, double height, bool botActive) {
    const double byHeight =
        std::max(kLeastCanvasHeight, height - kTopReserve - bottomReserve(botActive)) /
        kDesignHeight;
    return std::max(kLeastCanvasScale, std::min(byHeight, width / kDesignWidth));
}

double declaredKongTileHeight(double handTile) {
    return std::max(0.5 * handTile, kLeastKongTile);
}

}  // namespace SoloLayout
