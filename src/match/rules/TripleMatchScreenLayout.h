#pragma once
// The Match screen's measures from the size it is given: the board is 8.6 tile widths wide and
// 5.6 rows tall, a row is 1.35 tile widths, and the tile faces nearly fill a row. What is left
// over the board (330 points of height, 80 of width) holds the header, the tray, the toolbar and
// the margins.

namespace TripleMatchScreenLayout {

inline constexpr double kBoardColumns = 8.6;
inline constexpr double kBoardRows = 5.6;
inline constexpr double kRowPerTileWidth = 1.35;
inline constexpr double kFacePerRow = 0.98;
inline constexpr double kFaceAspect = 0.74;  // face width over face height
inline constexpr double kChromeHeight = 330;
inline constexpr double kChromeWidth = 80;
inline constexpr double kTrayFaceMax = 78;
// Each layer up sits this far up and to the left.
inline constexpr double kLayerShiftX = -3;
inline constexpr double kLayerShiftY = -4;

struct Measures {
    double tileWidth = 0;
    double rowHeight = 0;
    double faceSize = 0;      // a face's height; its width is kFaceAspect of it
    double trayFaceSize = 0;  // the same for the tray's tiles

    double boardWidth() const { return kBoardColumns * tileWidth; }
    double boardHeight() const { return kBoardRows * rowHeight; }
    // Where a tile at (x, y) of the layout stands in the board area, before its layer's shift.
    double tileLeft(double x) const {
        return x * tileWidth + (tileWidth - kFaceAspect * faceSize) / 2;
    }
    double tileTop(double y) const { return y * rowHeight; }
};

// Never negative, even for a screen smaller than the chrome.
Measures measure(double width, double height);

}  // namespace TripleMatchScreenLayout
