/*
 * Paints a tile into an off-screen picture in layers: shadowed back, ivory face, artwork, then
 * ring and dimming. Both ways of making a picture end in the same finishing step: one paints the
 * plain tile from scratch, the other scales an existing plain picture, so ring and glow are drawn
 * at the target size either way. Sizes are in points and canvases in pixels, so each step
 * multiplies by the ratio itself. Nothing is kept between calls; what is painted depends on the
 * arguments alone.
 */
#include "bump/MergeTilePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "bump/rules/BoardGeometry.h"
#include "tileart/ImageEffects.h"
#include "tileart/TileFacePainter.h"

namespace {

const QColor kBack = QColor::fromRgbF(0.10, 0.45, 0.20);
const QColor kBackShadow = QColor::fromRgbF(0, 0, 0, 0.55);
const QColor kFaceLight = QColor::fromRgbF(0.98, 0.97, 0.94);
const QColor kFaceDark = QColor::fromRgbF(0.92, 0.89, 0.84);
constexpr double kShadowRadius = 3;
constexpr double kShadowDrop = 2;
constexpr double kPictureContrast = 1.4;
constexpr double kPictureSaturation = 1.2;
constexpr double kGlowOpacity = 0.9;
constexpr double kGlowRadius = 8;
// A blur of radius r reaches about 2 r beyond the shape it blurs.
constexpr double kGlowReach = 2 * kGlowRadius;
constexpr double kDimSaturation = 0.4;
constexpr std::int64_t kFirstHonour = 13;

// NaN and infinity fail isfinite, zero and negatives fail the comparison, and all of them become
// the fallback.
double sane(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

using ImageEffects::canvas;

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Left unrounded, unlike margin(): at height 60 it is 14 * 60 / 300 = 2.8, where margin() gives 3.
// derive() needs the exact share to find the tile inside a scaled picture.
double plainMargin(double height) {
    return MergeTileLive::kReferenceMargin * height / MergeTileLive::kReferenceHeight;
}

bool onLadder(std::int64_t level) {
    return level >= 1 && level <= kMergeTopLevel;
}

// A border drawn inside the tile's edge, filled with a corner-to-corner gradient.
void innerBorder(QPainter& p, const QRectF& tile, double radius, double width, const QColor& from,
                 const QColor& to) {
    QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    QPen pen(QBrush(gradient), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width to keep the stroke
    // inside the tile. The radius shrinks by the same half to keep the corners concentric: at
    // height 60 the edge is 2.22 and the radius goes from 6.66 to 5.55.
    const double half = width / 2;
    p.drawPath(rounded(tile.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
}

// The back, its shadow and the face, with the picture, on a canvas whose tile starts at `m`.
void paintPlain(QImage& image, std::int64_t level, double h, double m, double ratio) {
    const MergeTileGeometry g = mergeTileGeometry(h);
    const QRectF tile(m, m, g.width, h);
    const double scale = h / MergeTileLive::kReferenceHeight;

    // 1. The back, seen only through its shadow.
    QImage back = canvas(image.width() / ratio, image.height() / ratio, ratio);
    {
        // The back gets a canvas of its own because the shadow is made from that layer alone. The
        // scope ends this painter before the layer is read.
        QPainter p(&back);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.fillPath(rounded(tile, g.radius), kBack);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn before the painter is scaled, so positions and shadow sizes are in pixels here: at
    // height 60 and ratio 2 the radius is 3 * 0.2 * 2 = 1.2. After the scale() below, coordinates
    // are in points.
    p.drawImage(0, 0,
                ImageEffects::shadowOf(back, kBackShadow, kShadowRadius * scale * ratio,
                                       QPointF(0, kShadowDrop * scale * ratio)));
    p.drawImage(0, 0, back);
    p.scale(ratio, ratio);

    // 2. The face: an ivory gradient with a lit and a shaded border.
    QLinearGradient face(tile.topLeft(), tile.bottomRight());
    face.setColorAt(0, kFaceLight);
    face.setColorAt(1, kFaceDark);
    p.fillPath(rounded(tile, g.radius), face);
    innerBorder(p, tile, g.radius, g.edge, QColor::fromRgbF(1, 1, 1, 0.6),
                QColor::fromRgbF(1, 1, 1, 0));
    innerBorder(p, tile, g.radius, g.edge, QColor::fromRgbF(0, 0, 0, 0),
                QColor::fromRgbF(0, 0, 0, 0.15));
    // Only one painter may be active on an image, so this one must end before `over` opens on the
    // same image.
    p.end();

    // 3. The picture, inset and fitted, its contrast and saturation raised.
    if (!onLadder(level)) {
        return;
    }
    // The artwork is painted on a separate transparent layer so that the contrast and saturation
    // boost leaves the ivory face and its borders alone.
    QImage picture = canvas(image.width() / ratio, image.height() / ratio, ratio);
    {
        QPainter pp(&picture);
        pp.setRenderHint(QPainter::Antialiasing);
        pp.scale(ratio, ratio);
        const QRectF area = tile.adjusted(g.inset, g.inset, -g.inset, -g.inset);
        TileFacePainter::paintPicture(pp, area, QString::fromStdString(mergeTileAssetName(level)));
    }
    ImageEffects::adjust(picture, kPictureContrast, kPictureSaturation);
    QPainter over(&image);
    over.drawImage(0, 0, picture);
}

// The ring in the suit's colour, stroked on the tile's outline; the honours' ring glows.
void paintRing(QImage& image, std::int64_t level, double h, double m, double ratio) {
    // The stroke is centred on the outline, so half the ring lies outside the tile; margin()
    // reserves that half.
    const MergeTileGeometry g = mergeTileGeometry(h);
    const QRectF tile(m, m, g.width, h);
    const QColor colour = mergeSuitColor(mergeSuitOfLevel(level));
    QImage ring = canvas(image.width() / ratio, image.height() / ratio, ratio);
    {
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        QPen pen(colour, g.ringWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(tile, g.radius));
    }
    QPainter p(&image);
    if (level >= kFirstHonour) {
        QColor glow = colour;
        glow.setAlphaF(static_cast<float>(kGlowOpacity));
        // The glow radius follows only the pixel ratio, not the tile's height, so it is 8 points
        // on small and large tiles alike. It goes down first and the sharp ring covers it.
        p.drawImage(0, 0, ImageEffects::shadowOf(ring, glow, kGlowRadius * ratio));
    }
    p.drawImage(0, 0, ring);
}

// The ring comes before the dimming so that it loses saturation with the rest. The device pixel
// ratio is set last because a painter opened on an image that carries one scales by itself, which
// would add to the explicit scaling in the steps before.
void finish(QImage& image, std::int64_t level, double h, double m, double ratio,
            MergeTileLive::Look look) {
    if (look.ringed && onLadder(level)) {
        paintRing(image, level, h, m, ratio);
    }
    if (look.dimmed) {
        ImageEffects::adjust(image, 1.0, kDimSaturation);
    }
    image.setDevicePixelRatio(ratio);
}

}  // namespace

QColor mergeSuitColor(MergeSuit suit) {
    switch (suit) {
        case MergeSuit::bing:
            return QColor::fromRgbF(0.31, 0.56, 0.84);
        case MergeSuit::bamboo:
            return QColor::fromRgbF(0.27, 0.69, 0.42);
        case MergeSuit::wan:
            return QColor::fromRgbF(0.84, 0.35, 0.31);
        case MergeSuit::wind:
        case MergeSuit::dragon:
            return QColor::fromRgbF(0.90, 0.75, 0.33);
    }
    return Qt::white;
}

// Moves each channel to 0.4 of its distance from the luma and keeps the alpha. The Wan red (0.84,
// 0.35, 0.31) has luma 0.451 and becomes about (0.61, 0.41, 0.39); a grey stays as it is.
QColor mergeDimmedColor(const QColor& colour) {
    const double r = colour.redF();
    const double g = colour.greenF();
    const double b = colour.blueF();
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    auto cut = [&](double v) { return std::clamp(luma + (v - luma) * kDimSaturation, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(cut(r)), static_cast<float>(cut(g)),
                            static_cast<float>(cut(b)), colour.alphaF());
}

namespace MergeTileLive {

double margin(std::int64_t level, double height, Look look) {
    height = sane(height, 60);
    double m = plainMargin(height);
    if (look.ringed) {
        const double ring = mergeTileGeometry(height).ringWidth / 2;
        // The larger need wins. At height 60 a ringed honour needs 1.22 + 16 = 17.22, rounded up
        // to 18, while a ringed numbered tile needs 2.22, less than the plain 2.8, and gets 3.
        m = std::max(m, ring + (level >= kFirstHonour ? kGlowReach : 1.0));
    }
    return std::ceil(m);
}

QImage render(std::int64_t level, double height, double ratio, Look look) {
    const double h = sane(height, 60);
    // An unusable ratio becomes 1 and the rest is held within 0.5 to 4, which bounds the pixels
    // spent per point. derive() must apply the same limits to give a picture of the same size.
    ratio = std::clamp(sane(ratio, 1), 0.5, 4.0);
    const double m = margin(level, h, look);
    const double w = mergeTileGeometry(h).width;
    QImage image = canvas(w + 2 * m, h + 2 * m, ratio);
    paintPlain(image, level, h, m, ratio);
    finish(image, level, h, m, ratio, look);
    return image;
}

// Expects `plain` to have a margin in exact proportion to its tile, as a render at height 300 does
// with its 14 points.
QImage derive(const QImage& plain, std::int64_t level, double height, double ratio, Look look) {
    const double h = sane(height, 60);
    ratio = std::clamp(sane(ratio, 1), 0.5, 4.0);
    const double m = margin(level, h, look);
    const double m0 = plainMargin(h);
    const double w = mergeTileGeometry(h).width;
    QImage image = canvas(w + 2 * m, h + 2 * m, ratio);
    {
        // The whole plain picture, margin included, shrinks to the target scale: at height 60 and
        // ratio 2 that is 100 x 131 pixels. At least one pixel is kept in each direction.
        const QSize size(std::max(1, static_cast<int>(std::lround((w + 2 * m0) * ratio))),
                         std::max(1, static_cast<int>(std::lround((h + 2 * m0) * ratio))));
        QImage scaled = plain;
        // Works on a copy, so the caller's picture keeps its ratio. Without the reset, drawImage
        // would shrink the picture again by the ratio it carries.
        scaled.setDevicePixelRatio(1);
        scaled = scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter p(&image);
        // Centres the scaled picture when the look needs a wider margin: for a ringed honour at
        // height 60 and ratio 2 the offset is (18 - 2.8) * 2 = 30.4 pixels.
        p.drawImage(QPointF((m - m0) * ratio, (m - m0) * ratio), scaled);
    }
    finish(image, level, h, m, ratio, look);
    return image;
}

}  // namespace MergeTileLive
