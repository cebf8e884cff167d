#pragma once
// How a Bump tile looks: an ivory mahjong tile with soft edges over a green back, carrying the
// Traditional picture of its ladder level, optionally ringed in its suit's colour (honours glow)
// and optionally dimmed (desaturated; the view draws it at 0.3 opacity).
//
// Pictures are painted with a margin on every side for the back's shadow and the ring's glow;
// the tile itself sits in the middle, `height` tall and 0.74 x `height` wide.

#include <QColor>
#include <QImage>
#include <cstdint>

#include "bump/rules/TileLadder.h"

// The colour of a suit: blue Bing, green Bamboo, red Wan, gold honours.
QColor mergeSuitColor(MergeSuit suit);
// A colour seen through the dimming: its saturation cut to 0.4 about its luma.
QColor mergeDimmedColor(const QColor& colour);

namespace MergeTileLive {

// The tile's own look at one height is that of the 300-point tile scaled down: its back's shadow
// (radius 3, 2 down) and the 14-point margin around it shrink with the tile.
inline constexpr double kReferenceHeight = 300;
inline constexpr double kReferenceMargin = 14;
inline constexpr double kReferenceRatio = 2;

struct Look {
    bool ringed = false;
    bool dimmed = false;
};

// The margin in points around the tile, on every side, of a picture of that look.
double margin(std::int64_t level, double height, Look look);

// The tile painted at its own size: (w + 2 m) x (h + 2 m) points at the pixel ratio, its device
// pixel ratio set. A level off the ladder gets a blank face.
QImage render(std::int64_t level, double height, double ratio, Look look);

// The same look made from `plain`, a larger plain picture of the level (a render at another
// height with no ring or dimming): scaled down, then ringed and dimmed at the asked size.
QImage derive(const QImage& plain, std::int64_t level, double height, double ratio, Look look);

}  // namespace MergeTileLive
