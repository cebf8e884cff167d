#include "shell/WindowGeometry.h"

#include <algorithm>
#include <cmath>

QRectF fitWindowFrame(const QRectF& visible, const QRectF& current, double width, double height,
                      bool largest, const QSizeF& chrome) {
    // Step 1. The room for the content: the visible area less the margins and the chrome.
    const double availableWidth = visible.width() - kScreenMargin - chrome.width();
    const double availableHeight = visible.height() - kScreenMargin - chrome.height();

    // Step 2. The requested size, or the largest 16:9 fit when asked or when it does not fit.
    double targetWidth = width;
    double targetHeight = height;
    const bool fits = width <= availableWidth && height <= availableHeight;
    if (largest || !fits) {
        targetHeight = availableWidth / kWindowAspect;
        if (targetHeight > availableHeight) {
            targetHeight = availableHeight;
            targetWidth = availableHeight * kWindowAspect;
        } else {
            targetWidth = availableWidth;
        }
    }

    // Step 3. Never below the content minimum when the screen has room for it.
    const double floorWidth = kMinimumContentHeight * kWindowAspect;
    if (targetHeight < kMinimumContentHeight && availableWidth >= floorWidth) {
        targetWidth = floorWidth;
        targetHeight = kMinimumContentHeight;
    }

    // Step 4. Centre the new frame on the old one, then keep it inside the visible area. When
    // the frame is larger than the area, the right edge and the top edge (with the title bar)
    // are the ones kept on screen.
    const QSizeF frame(targetWidth + chrome.width(), targetHeight + chrome.height());
    const QPointF centre = current.center();
    double x = centre.x() - frame.width() / 2;
    double y = centre.y() - frame.height() / 2;
    x = std::max(x, visible.left());
    x = std::min(x, visible.left() + visible.width() - frame.width());
    y = std::min(y, visible.top() + visible.height() - frame.height());
    y = std::max(y, visible.top());
    return QRectF(QPointF(x, y), frame);
}

bool isWithinAspect(const QSizeF& size) {
    return std::abs(size.width() / std::max(1.0, size.height()) - kWindowAspect) <= 0.01;
}
