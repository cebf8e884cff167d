#pragma once
// Fitting the main window to a size, or to the largest 16:9 frame its screen can show.

#include <QRectF>
#include <QSizeF>

inline constexpr double kWindowAspect = 16.0 / 9.0;
inline constexpr double kMinimumContentHeight = 680.0;
inline constexpr double kScreenMargin = 24.0;

// Returns the new frame for a window whose current frame is `current` on a screen whose visible
// area (without panels) is `visible`, for a requested content size or the largest 16:9 one.
// `chrome` is what the frame adds around the 16:9 content (window decorations and the menu bar);
// the fit and the floor apply to the content, the centring and the clamping to the whole frame.
QRectF fitWindowFrame(const QRectF& visible, const QRectF& current, double width, double height,
                      bool largest, const QSizeF& chrome = QSizeF(0, 0));

// Whether a size is 16:9 within the tolerance the lock allows (a zero height counts as 1).
bool isWithinAspect(const QSizeF& size);
