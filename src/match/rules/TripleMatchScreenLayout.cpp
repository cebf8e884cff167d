/*
 * Sizes the board and tiles to fit the given screen.
 */
#include "match/rules/TripleMatchScreenLayout.h"

#include <algorithm>

namespace TripleMatchScreenLayout {

Measures measure(double width, double height) {
    Measures m;
    // The tighter direction decides; 940 by 1086 gives 100 from both, as 860 / 8.6 and 756 / 5.6 /
    // 1.35.
    m.tileWidth = std::max(0.0, std::min((height - kChromeHeight) / kBoardRows / kRowPerTileWidth,
                                         (width - kChromeWidth) / kBoardColumns));
    m.rowHeight = kRowPerTileWidth * m.tileWidth;
    m.faceSize = kFacePerRow * m.rowHeight;
    m.trayFaceSize = std::min(kTrayFaceMax, m.faceSize);
    return m;
}

}  // namespace TripleMatchScreenLayout
