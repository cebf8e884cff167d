#pragma once
// The game's palette for code that paints with QPainter; QML reads the same values from Theme.

#include <QColor>

namespace Palette {
inline QColor rgb(double r, double g, double b) { return QColor::fromRgbF(r, g, b); }

inline QColor sealRed() { return rgb(0.65, 0.10, 0.10); }
inline QColor parchment() { return rgb(0.96, 0.92, 0.82); }
inline QColor lacquerRed() { return rgb(0.70, 0.10, 0.10); }
inline QColor imperialGold() { return rgb(0.80, 0.60, 0.20); }
inline QColor jadeGreen() { return rgb(0.20, 0.50, 0.20); }
inline QColor inkBrown() { return rgb(0.30, 0.20, 0.10); }

// The controls' short names for four of them.
inline QColor red() { return lacquerRed(); }
inline QColor gold() { return imperialGold(); }
inline QColor jade() { return jadeGreen(); }
inline QColor cream() { return parchment(); }
}  // namespace Palette
