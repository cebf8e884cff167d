/*
 * Supplies the shared drawing steps for tile faces: font names, fitting a design box to a target,
 * centred glyph outlines, filling with a halo, colour shading and repeatable noise. The noise is
 * built in layers, with fractalNoise summing valueNoise, which blends hashNoise values at grid
 * corners. Only the glyph outlines are kept between calls, behind a mutex.
 */
#include "tileart/FaceDrawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cmath>

namespace FaceDrawing {

QString brushFamily() {
    return QStringLiteral("AR PL UKai TW");
}
QString clericalFamily() {
    return QStringLiteral("Noto Serif CJK TC");
}
QString emojiFamily() {
    return QStringLiteral("Noto Color Emoji");
}

// The transform stays on the painter, so the caller saves and restores around it. The smaller
// ratio keeps the whole box visible: a 100 by 100 box in a 200 by 100 target gets scale 1 and
// spans 50 to 150 across.
void mapDesignBox(QPainter& painter, const QRectF& target, double boxWidth, double boxHeight) {
    const double scale = std::min(target.width() / boxWidth, target.height() / boxHeight);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-boxWidth / 2.0, -boxHeight / 2.0);
}

QPainterPath glyphPath(const QString& text, const QString& family, double em, QPointF centre,
                       QFont::Weight weight) {
    // Outlines at 100 pixels, made once per glyph, family and weight: finding a glyph's outline
    // (with font fallback) costs far more than moving it.
    static QMutex mutex;
    static QHash<QString, QPainterPath> outlines;
    // The separator keeps the parts distinct; without it, "a" with "bc" and "ab" with "c" would
    // share a key.
    const QString key = text + u'\x1f' + family + u'\x1f' + QString::number(int(weight));
    QPainterPath path;
    {
        // The lock is not held while an outline is built, so other threads are not kept waiting.
        // Two threads may build the same outline, and the later insert replaces an equal one.
        QMutexLocker lock(&mutex);
        const auto it = outlines.constFind(key);
        if (it != outlines.constEnd()) {
            path = it.value();
        }
    }
    if (path.isEmpty()) {
        QFont font(family);
        font.setPixelSize(100);
        font.setWeight(weight);
        font.setStyleStrategy(QFont::PreferOutline);
        path.addText(0, 0, font, text);
        const QRectF ink = path.boundingRect();
        // Centring the ink rather than the baseline box on the origin lets the scaling below leave
        // the centre in place.
        path.translate(-ink.center());
        QMutexLocker lock(&mutex);
        outlines.insert(key, path);
    }
    // Points are scaled first and then moved, although the calls read the other way round. With em
    // 50 and centre (30, 40), the outline point (20, -10) lands on (40, 35).
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(em / 100.0, em / 100.0);
    return t.map(path);
}

void inkPath(QPainter& painter, const QPainterPath& path, const QColor& ink, double haloWidth,
             const QColor& halo) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke straddles the outline, so the pen is twice the halo: a width of 3 gives a pen of 6,
    // with 3 showing outside and the rest under the fill.
    if (haloWidth > 0) {
        // The halo is a wide stroke under the fill: no path arithmetic needed.
        painter.strokePath(path,
                           QPen(halo, haloWidth * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(path, ink);
    painter.restore();
}

QColor shade(const QColor& colour, double factor) {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;
    colour.getHsvF(&h, &s, &v, &a);
    // For factor 1.44, a value of 0.5 rises to 0.72 and a saturation of 0.6 falls to 0.5.
    const double nv = std::clamp(v * factor, 0.0, 1.0);
    // Lightening also washes the colour a little, as light paint does.
    const double ns = factor > 1.0 ? std::clamp(s / std::sqrt(factor), 0.0, 1.0) : s;
    // Greys report a hue of -1, which fromHsvF does not accept; 0 serves, since their saturation
    // is zero.
    return QColor::fromHsvF(h < 0 ? 0 : h, static_cast<float>(ns), static_cast<float>(nv), a);
}

double hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    // Multiplying carries changes only towards the higher bits, so the shifts fold those back into
    // the low 24 bits that form the result, from 0 to 1 inclusive.
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return (h & 0xFFFFFFu) / double(0xFFFFFF);
}

double valueNoise(double x, double y, std::uint32_t seed) {
    // Floor, unlike a plain cast, keeps cells even below zero: -0.3 gives cell -1 and fraction
    // 0.7.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    // The curve is flat at both ends, so neighbouring cells meet without a crease; a fraction of
    // 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(ix, iy, seed);
    const double b = hashNoise(ix + 1, iy, seed);
    const double c = hashNoise(ix, iy + 1, seed);
    const double d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the layers do not repeat one pattern at different
        // sizes.
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    // Dividing by the summed weights keeps the result from 0 to 1; three octaves weigh 0.5, 0.25
    // and 0.125, or 0.875 together. At least one octave is required, or this divides zero by zero.
    return sum / total;
}

}  // namespace FaceDrawing
