/*
 * Makes and alters images pixel by pixel: blank canvases, blurs, shadows and colour adjustments. A
 * shadow starts as a one-colour silhouette of the source, which then goes through the blur, itself
 * a series of box averages along rows and columns. The pixel loops work on 32-bit premultiplied
 * words, so blur and adjust first convert any other format, which also changes the format of the
 * caller's image. No state is kept between calls.
 */
#include "tileart/ImageEffects.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ImageEffects {

QImage canvas(double width, double height, double ratio) {
    QImage image(std::max(1, static_cast<int>(std::lround(width * ratio))),
                 std::max(1, static_cast<int>(std::lround(height * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before anything is composed onto it.
    image.fill(Qt::transparent);
    return image;
}
namespace {

// One box pass of half-width r along rows (horizontal) or columns, on all four channels.
void boxPass(QImage& image, int r, bool horizontal) {
    if (r <= 0) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const qsizetype stride = image.bytesPerLine() / 4;
    auto* bits = reinterpret_cast<quint32*>(image.bits());
    // Results overwrite the image as the window moves, so the averages are read from this copy of
    // the line.
    std::vector<quint32> line(static_cast<size_t>(length));
    const int window = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        quint32* first = horizontal ? bits + l * stride : bits + l;
        const qsizetype step = horizontal ? 1 : stride;
        for (int i = 0; i < length; ++i) {
            line[static_cast<size_t>(i)] = first[i * step];
        }
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int index, int sign) {
            // Pixels past either end add nothing while the divisor stays the full window, so
            // colour fades out towards the image's edges.
            if (index < 0 || index >= length) {
                return;
            }
            const quint32 p = line[static_cast<size_t>(index)];
            sum[0] += sign * static_cast<int>(p & 0xff);
            sum[1] += sign * static_cast<int>((p >> 8) & 0xff);
            sum[2] += sign * static_cast<int>((p >> 16) & 0xff);
            sum[3] += sign * static_cast<int>((p >> 24) & 0xff);
        };
        for (int i = -r; i <= r; ++i) {
            add(i, 1);
        }
        // Each step drops one pixel from the sum and gains one, so the cost per pixel does not
        // grow with r. Rounding down keeps each colour at or below its alpha, as premultiplied
        // pixels require.
        for (int i = 0; i < length; ++i) {
            const quint32 b = static_cast<quint32>(sum[0] / window);
            const quint32 g = static_cast<quint32>(sum[1] / window);
            const quint32 rr = static_cast<quint32>(sum[2] / window);
            const quint32 a = static_cast<quint32>(sum[3] / window);
            first[i * step] = b | (g << 8) | (rr << 16) | (a << 24);
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

}  // namespace

void blur(QImage& image, double radius) {
    if (radius <= 0.0 || image.isNull()) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Three box passes of this half-width give a Gaussian whose sigma is about half the radius.
    const double sigma = radius / 2.0;
    // A radius of 8 gives sigma 4 and sqrt(65) / 2 = 4.03, so r is 4 and the window 9 pixels.
    const int r =
        std::max(1, static_cast<int>(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0) / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

QImage shadowOf(const QImage& source, const QColor& colour, double radius, QPointF offset) {
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The inner scope ends the painter before blur writes to the same pixels.
        QPainter p(&shadow);
        p.drawImage(offset, source);
        // SourceIn keeps the silhouette's alpha, scaled by the alpha of the new colour, and drops
        // the source's own colours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), colour);
    }
    blur(shadow, radius);
    return shadow;
}

void adjust(QImage& image, double contrast, double saturation) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            // A transparent pixel has no colour to recover, and its alpha would be a zero divisor
            // below.
            if (a == 0) {
                continue;
            }
            // Work on straight colour, then premultiply again.
            double c[3] = {qRed(row[x]) * 1.0 / a, qGreen(row[x]) * 1.0 / a,
                           qBlue(row[x]) * 1.0 / a};
            for (double& v : c) {
                v = (v - 0.5) * contrast + 0.5;
            }
            // The weights add up to 1, so a grey pixel equals its own luma and saturation leaves
            // it unchanged.
            const double luma = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
            for (double& v : c) {
                // Contrast can push a value outside 0..1. The clamp comes last, so no channel
                // exceeds alpha once multiplied back.
                v = std::clamp(luma + (v - luma) * saturation, 0.0, 1.0);
            }
            row[x] = qRgba(static_cast<int>(std::lround(c[0] * a)),
                           static_cast<int>(std::lround(c[1] * a)),
                           static_cast<int>(std::lround(c[2] * a)), a);
        }
    }
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace ImageEffects
