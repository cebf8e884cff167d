#pragma once
// Small raster operations the tile and particle art is built from: soft shadows and glows, and
// the colour adjustments (contrast, saturation) applied to face pictures.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace ImageEffects {

// A transparent ARGB32_Premultiplied image of `width` x `height` points at `ratio` pixels a
// point (each side rounded to whole pixels, at least one).
QImage canvas(double width, double height, double ratio);

// Blurs an image in place with three box passes, close to a Gaussian of the given radius in
// pixels (a shadow "radius" in points times the pixel ratio). The image must be
// ARGB32_Premultiplied.
void blur(QImage& image, double radius);

// A shadow of the opaque parts of `source` in one colour, blurred by `radius` pixels and moved
// by `offset` pixels; same size as the source.
QImage shadowOf(const QImage& source, const QColor& colour, double radius, QPointF offset = {});

// Contrast about mid-grey, then saturation about the pixel's luma, on every pixel. A factor of
// 1 leaves the channel as it is.
void adjust(QImage& image, double contrast, double saturation);

// A rounded rectangle as a path.
QPainterPath rounded(const QRectF& rect, double radius);

}  // namespace ImageEffects
