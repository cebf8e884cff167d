/*
 * Paints the Classic tiles' faces, slabs, glows and backs, and serves them as images by address.
 * `SoloTileArt` writes an address from a kind, its own fields and a size;
 * `SoloTileImageProvider::render` splits it again and calls the matching painter, so the order of
 * fields must change in both places together. Painters work in points on a canvas scaled by the
 * ratio. Slabs, glows and backs come out larger than the tile by a margin on each side, which the
 * margin functions report.
 */
#include "classic-solo/SoloTileArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "classic-solo/rules/SoloLayout.h"
#include "foundation/Palette.h"
#include "foundation/QtText.h"
#include "foundation/SymbolIcon.h"
#include "tileart/ImageEffects.h"
#include "tileart/TileFacePainter.h"

namespace SoloTilePictures {
namespace {

// `render` accepts only the roles listed here; a role left out would give an empty image for its
// faces.
constexpr std::array kAllRoles{SoloTileRole::meld, SoloTileRole::pair, SoloTileRole::floater,
                               SoloTileRole::bonus};

// Pictures larger than this many points, or at a stranger ratio, are refused: no address can
// make the provider allocate without bound.
constexpr double kLargestSide = 1000;
constexpr double kLeastRatio = 0.5;
// At both limits a face is 1000 * 4 = 4000 pixels a side; pictures with a shadow add their margins
// to that.
constexpr double kLargestRatio = 4;

// The desktop's standard accent colours, as Theme has them for the views.
const QColor kGreen(52, 199, 89);
const QColor kOrange(255, 149, 0);
const QColor kRed(255, 59, 48);
const QColor kCyan(50, 173, 230);
const QColor kYellow(255, 204, 0);

QColor rgbF(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(r, g, b, a);
}
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

using ImageEffects::canvas;
using ImageEffects::rounded;

// A stroke that lies wholly inside the rounded rectangle's edge.
void innerStroke(QPainter& p, const QRectF& frame, double radius, const QBrush& brush,
                 double width) {
    // Qt draws a pen of width 0 as a one-pixel line, so no width has to mean no stroke at all.
    if (width <= 0) {
        return;
    }
    // A pen is centred on its path, so the path moves in by half the width: a 2.5 stroke moves in
    // 1.25 and its outer edge lands on the frame.
    const QRectF inside = frame.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    p.setPen(QPen(brush, width));
    p.setBrush(Qt::NoBrush);
    // The corner shrinks by the same half width to stay concentric with the tile's; a wide stroke
    // on a small corner stops at 0.
    const double r = std::max(0.0, radius - width / 2);
    p.drawRoundedRect(inside, r, r);
}

// A gradient from the top-leading to the bottom-trailing corner.
QLinearGradient diagonal(const QRectF& frame, const QColor& from, const QColor& to) {
    QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// The bevel of every Classic tile: a light edge fading to the bottom right over a dark one.
void bevel(QPainter& p, const QRectF& frame, double radius, double light, double dark) {
    // The edge is 5% of the tile's width but at least 1 point: a tile 60 wide gets 3, one 15 wide
    // gets 1 instead of 0.75.
    const double width = std::max(0.05 * frame.width(), 1.0);
    innerStroke(p, frame, radius, diagonal(frame, rgbF(1, 1, 1, light), rgbF(1, 1, 1, 0)), width);
    innerStroke(p, frame, radius, diagonal(frame, rgbF(0, 0, 0, 0), rgbF(0, 0, 0, dark)), width);
}

// A picture of the shape `frame` inside a canvas with `margin` around it, with its shadow.
QImage withShadow(double w, double h, double margin, double ratio, const QColor& shadow,
                  double radius, double offsetY,
                  const std::function<void(QPainter&, const QRectF&)>& paint) {
    // Works in two passes: a solid silhouette of the tile is painted first and its shadow taken
    // from it, then `paint` draws the real tile over the result at the same frame.
    QImage shape = canvas(w + 2 * margin, h + 2 * margin, ratio);
    const QRectF frame(margin, margin, w, h);
    {
        // The inner block ends this painter before `shadowOf` reads the image.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.fillPath(rounded(frame, SoloLayout::cornerRadius(w)), Qt::black);
    }
    // The shadow is made on pixels, while radius and offset come in points, so both are
    // multiplied: a radius of 10 at ratio 2 becomes 20.
    QImage image = ImageEffects::shadowOf(shape, shadow, radius * ratio, {0, offsetY * ratio});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(ratio, ratio);
    paint(p, frame);
    return image;
}

// The jade back, drawn: a dark slab under a jade face with its bevel and a gold seal.
void paintJade(QPainter& p, const QRectF& frame) {
    const double w = frame.width();
    const double r = SoloLayout::cornerRadius(w);
    p.fillPath(rounded(frame, r), rgbF(0.06, 0.24, 0.16));
    p.fillPath(rounded(frame, r), diagonal(frame, rgbF(0.19, 0.47, 0.35), rgbF(0.1, 0.3, 0.22)));
    bevel(p, frame, r, 0.35, 0.28);
    const QColor gold = Palette::imperialGold();
    // The gradient ends at 0.24 of the width, just beyond the disc's radius of 0.23, so the gold
    // has almost faded out at the rim.
    QRadialGradient glowing(frame.center(), 0.24 * w);
    glowing.setColorAt(0, withAlpha(gold, 0.55));
    glowing.setColorAt(1, withAlpha(gold, 0.08));
    p.setPen(Qt::NoPen);
    p.setBrush(glowing);
    p.drawEllipse(frame.center(), 0.23 * w, 0.23 * w);
    const double side = 0.26 * w;
    // The seal is drawn in a 24-unit square, which these steps centre on the tile and scale to
    // `side`: a tile 60 wide gives 15.6, a scale of 0.65. Saving and restoring keeps that
    // transform away from a highlight border drawn later.
    p.save();
    p.translate(frame.center() - QPointF(side / 2, side / 2));
    p.scale(side / 24.0, side / 24.0);
    SymbolIcon::draw(p, QStringLiteral("seal"), withAlpha(gold, 0.75), 0.75);
    p.restore();
}

// The picture backs: a lacquered body in the style's colours, its motif, and the bevel.
void paintBamboo(QPainter& p, const QRectF& f) {
    // Fills the whole rectangle, square corners included, and relies on the clip set by
    // `paintBackPicture` to round them. The other picture backs do the same. Measures are
    // fractions of the tile, so the motif scales with it.
    p.fillRect(f, diagonal(f, rgbF(0.42, 0.66, 0.33), rgbF(0.17, 0.40, 0.17)));
    const double w = f.width();
    const double h = f.height();
    // Three stalks with their nodes, the middle one in front.
    for (int i = 0; i < 3; ++i) {
        // The stalks' centres fall at 0.26, 0.50 and 0.74 of the width.
        const double x = f.left() + w * (0.26 + 0.24 * i);
        const double stalk = 0.13 * w;
        // The stalks do not overlap; the middle one seems nearer because it is brighter and less
        // transparent.
        const QColor body = i == 1 ? rgbF(0.62, 0.82, 0.45, 0.9) : rgbF(0.55, 0.76, 0.40, 0.55);
        QLinearGradient shine(x - stalk / 2, 0, x + stalk / 2, 0);
        shine.setColorAt(0, body.darker(130));
        shine.setColorAt(0.4, body.lighter(125));
        shine.setColorAt(1, body.darker(140));
        p.fillRect(QRectF(x - stalk / 2, f.top() + 0.08 * h, stalk, 0.84 * h), shine);
        // Each stalk starts its nodes 0.08 lower than the one before, so they do not line up: the
        // first has them at 0.22, 0.48 and 0.74 of the height, the middle one at 0.30, 0.56 and
        // 0.82.
        for (double node = 0.22 + 0.08 * i; node < 0.9; node += 0.26) {
            p.fillRect(QRectF(x - stalk * 0.62, f.top() + node * h, stalk * 1.24, 0.025 * h),
                       rgbF(0.12, 0.30, 0.12, 0.8));
        }
    }
    // A leaf across the front.
    QPainterPath leaf;
    leaf.moveTo(f.left() + 0.5 * w, f.top() + 0.48 * h);
    // One curve runs from the stem to the tip and the next returns to the starting point, which
    // closes the leaf for filling.
    leaf.cubicTo(f.left() + 0.7 * w, f.top() + 0.36 * h, f.left() + 0.86 * w, f.top() + 0.4 * h,
                 f.left() + 0.92 * w, f.top() + 0.34 * h);
    leaf.cubicTo(f.left() + 0.84 * w, f.top() + 0.48 * h, f.left() + 0.68 * w, f.top() + 0.52 * h,
                 f.left() + 0.5 * w, f.top() + 0.48 * h);
    p.fillPath(leaf, rgbF(0.24, 0.52, 0.22, 0.9));
}

void paintLacquer(QPainter& p, const QRectF& f) {
    p.fillRect(f, diagonal(f, rgbF(0.62, 0.10, 0.09), rgbF(0.30, 0.03, 0.04)));
    const double w = f.width();
    const QColor gold = withAlpha(Palette::imperialGold(), 0.85);
    // The inset is taken from the width on all four sides, so the margin is even although the tile
    // is not square.
    const QRectF inner = f.adjusted(0.14 * w, 0.14 * w, -0.14 * w, -0.14 * w);
    p.setPen(QPen(gold, std::max(0.03 * w, 0.8)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, 0.08 * w, 0.08 * w);
    // A gold lozenge with a cloud scroll at each point.
    const QPointF c = f.center();
    // The lozenge reaches `a` sideways and 1.3 times `a` up and down: 12 and 15.6 points on a tile
    // 60 wide.
    const double a = 0.2 * w;
    QPainterPath lozenge;
    lozenge.moveTo(c.x(), c.y() - 1.3 * a);
    lozenge.lineTo(c.x() + a, c.y());
    lozenge.lineTo(c.x(), c.y() + 1.3 * a);
    lozenge.lineTo(c.x() - a, c.y());
    lozenge.closeSubpath();
    p.fillPath(lozenge, withAlpha(Palette::imperialGold(), 0.3));
    // `fillPath` uses its own brush and leaves the painter's alone, so with no brush set this adds
    // only the gold outline, and the circles below stay hollow.
    p.drawPath(lozenge);
    for (const QPointF& point : {QPointF(c.x(), c.y() - 1.3 * a), QPointF(c.x() + a, c.y()),
                                 QPointF(c.x(), c.y() + 1.3 * a), QPointF(c.x() - a, c.y())}) {
        p.drawEllipse(point, 0.06 * w, 0.06 * w);
    }
    p.fillPath(rounded(QRectF(c.x() - 0.05 * w, c.y() - 0.05 * w, 0.1 * w, 0.1 * w), 0.02 * w),
               gold);
}

void paintBone(QPainter& p, const QRectF& f) {
    p.fillRect(f, diagonal(f, rgbF(0.95, 0.91, 0.82), rgbF(0.80, 0.73, 0.60)));
    const double w = f.width();
    const QColor carving = rgbF(0.45, 0.32, 0.20, 0.55);
    p.setPen(QPen(carving, std::max(0.025 * w, 0.7)));
    p.setBrush(Qt::NoBrush);
    // A key-fret border and a carved lattice inside it.
    const QRectF inner = f.adjusted(0.12 * w, 0.12 * w, -0.12 * w, -0.12 * w);
    p.drawRect(inner);
    // The rows use the same step as the columns, so the cells are square: a tile 60 wide has an
    // inner width of 45.6 and a step of 11.4. The bottom row takes whatever height is left.
    const double step = inner.width() / 4;
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(inner.left() + i * step, inner.top()),
                   QPointF(inner.left() + i * step, inner.bottom()));
    }
    // The small tolerance stops a sum that lands a rounding error short of the bottom from drawing
    // one more line on top of the border.
    for (double y = inner.top() + step; y < inner.bottom() - 1e-6; y += step) {
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
    }
    // Filled with the body's lightest colour, the disc hides the lattice behind it; the pen is
    // still set, so it also gets a carved rim.
    p.setBrush(rgbF(0.95, 0.91, 0.82));
    p.drawEllipse(f.center(), 0.16 * w, 0.16 * w);
    p.setBrush(carving);
    p.drawEllipse(f.center(), 0.06 * w, 0.06 * w);
}

void paintIndigo(QPainter& p, const QRectF& f) {
    p.fillRect(f, diagonal(f, rgbF(0.16, 0.25, 0.52), rgbF(0.05, 0.09, 0.26)));
    const double w = f.width();
    // Overlapping waves, row by row from the top.
    const double radius = 0.2 * w;
    p.setBrush(Qt::NoBrush);
    int row = 0;
    // Rows lie 0.55 of a radius apart, so the waves overlap. Both loops run up to a radius past
    // the edges to include waves that are only partly visible; the caller's clip cuts them off.
    for (double y = f.top() + radius; y < f.bottom() + radius; y += radius * 0.55, ++row) {
        // Odd rows move by one radius, half the distance between neighbouring waves, so each crest
        // sits between two of the next row.
        const double shift = (row % 2) * radius;
        for (double x = f.left() - radius + shift; x < f.right() + radius; x += 2 * radius) {
            for (int ring = 0; ring < 3; ++ring) {
                // The three rings have 1.0, 0.7 and 0.4 of the radius, and their opacity falls
                // from 0.28 through 0.22 to 0.16.
                const double rr = radius * (1.0 - 0.3 * ring);
                p.setPen(QPen(rgbF(0.75, 0.84, 1.0, 0.28 - 0.06 * ring), std::max(0.02 * w, 0.6)));
                // Qt counts these angles in sixteenths of a degree, so this is the upper half of
                // the circle, closed along its base.
                p.drawChord(QRectF(x - rr, y - rr, 2 * rr, 2 * rr), 0, 180 * 16);
            }
        }
    }
}

// Two fixed decimals give nearly equal sizes the same address and so the same cached picture:
// 41.237 and 41.241 both become 41.24. A value that is not finite becomes 0, which `render`
// refuses.
QString number(double value) {
    if (!std::isfinite(value)) {
        return QStringLiteral("0");
    }
    return QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
}

// A size or ratio read from an address, or none when it is not a sane number.
std::optional<double> readNumber(const QString& text, double least, double most) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The finite test is needed besides the range: NaN compares false with both limits and would
    // pass them.
    if (!ok || !std::isfinite(value) || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> readFlag(const QString& text) {
    if (text == u"0" || text == u"1") {
        return text == u"1";
    }
    return std::nullopt;
}

// Finds the enumeration value whose raw name equals the text exactly, case included; other text
// gives none.
template <class T, std::size_t N>
std::optional<T> readRaw(const QString& text, const std::array<T, N>& all) {
    for (T value : all) {
        if (text == qtText(rawName(value))) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

// The first matching mark wins: just drawn, then hinted, then the role. A freshly drawn tile that
// is also hinted and part of a pair therefore gets the cyan border alone.
Border roleBorder(SoloTileRole role, bool drawn, bool hinted) {
    if (drawn) {
        return {kCyan, 2.5};
    }
    if (hinted) {
        return {kYellow, 2.5};
    }
    switch (role) {
        case SoloTileRole::meld:
            return {withAlpha(kGreen, 0.7), 2.5};
        case SoloTileRole::pair:
            return {withAlpha(kOrange, 0.8), 2.5};
        case SoloTileRole::bonus:
            return {withAlpha(kRed, 0.5), 2.5};
        case SoloTileRole::floater:
            break;
    }
    return {};
}

// A floater gets an invalid colour, which `face` takes as no tint.
QColor roleTint(SoloTileRole role) {
    switch (role) {
        case SoloTileRole::meld:
            return withAlpha(kGreen, 0.16);
        case SoloTileRole::pair:
            return withAlpha(kOrange, 0.16);
        case SoloTileRole::bonus:
            return withAlpha(kRed, 0.10);
        case SoloTileRole::floater:
            break;
    }
    return {};
}

QImage face(const QString& assetName, SoloTileRole role, bool drawn, bool hinted, double w,
            double h, double ratio) {
    const double r = SoloLayout::cornerRadius(w);
    const QRectF frame(0, 0, w, h);
    QImage image = canvas(w, h, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    // Step 1. The ivory body and the role's tint.
    p.fillPath(rounded(frame, r), diagonal(frame, rgbF(0.98, 0.97, 0.94), rgbF(0.92, 0.89, 0.84)));
    if (const QColor tint = roleTint(role); tint.isValid()) {
        p.fillPath(rounded(frame, r), tint);
    }
    // Step 2. The light and the dark edge.
    bevel(p, frame, r, 0.6, 0.15);
    // Step 3. The face picture, inset and livened up.
    QImage picture = canvas(w, h, ratio);
    {
        // The picture has a canvas of its own so that the adjustment below changes its colours
        // only, not the ivory, the tint or the bevel already painted.
        QPainter pp(&picture);
        pp.setRenderHint(QPainter::Antialiasing);
        pp.scale(ratio, ratio);
        const double inset = 0.06 * w;
        TileFacePainter::paintPicture(pp, frame.adjusted(inset, inset, -inset, -inset), assetName);
    }
    ImageEffects::adjust(picture, 1.4, 1.2);
    p.save();
    // The picture is already in pixels, so it is copied without the scale; at ratio 2 it would
    // otherwise come out twice too large.
    p.resetTransform();
    p.drawImage(0, 0, picture);
    p.restore();
    // Step 4. The role border over it all.
    const Border border = roleBorder(role, drawn, hinted);
    if (border.colour.isValid()) {
        innerStroke(p, frame, r, border.colour, border.width);
    }
    return image;
}

namespace {

// A shadow of radius r reaches about 1.5 r beyond its shape; an offset moves it further.
double shadowMargin(double radius, double offset) {
    // A radius of 3 with an offset of 2 gives 4.5 + 2 = 6.5, rounded up to 7, plus 1 spare point:
    // 8.
    return std::ceil(1.5 * radius + offset) + 1.0;
}

}  // namespace

// Gives 8 at rest and 18 when hovered. The radii and the offset repeat those in `slab` and must
// change with them, or the shadow would be cut off or the picture misplaced.
double slabMargin(bool hovered) {
    return shadowMargin(hovered ? 10 : 3, 2);
}
double glowMargin() {
    return shadowMargin(10, 0);
}
double backMargin(bool highlight) {
    // Gives 8 normally and 17 with the highlight, from the same radii and offset as `back`.
    return shadowMargin(highlight ? 9 : 3, 2);
}

QImage slab(bool hovered, double w, double h, double ratio) {
    const QColor shadow = hovered ? rgbF(0, 0, 0, 0.35) : rgbF(0, 0, 0, 0.55);
    return withShadow(w, h, slabMargin(hovered), ratio, shadow, hovered ? 10 : 3, 2,
                      [w](QPainter& p, const QRectF& frame) {
                          p.fillPath(rounded(frame, SoloLayout::cornerRadius(w)),
                                     rgbF(0.1, 0.45, 0.2));
                      });
}

// Nothing is painted over the shadow, so the picture holds only what `withShadow` made before that
// step. The offset of 0 spreads it evenly around the tile.
QImage glow(bool drawn, double w, double h, double ratio) {
    const QColor colour = drawn ? withAlpha(kCyan, 0.9) : withAlpha(kYellow, 0.8);
    return withShadow(w, h, glowMargin(), ratio, colour, 10, 0, [](QPainter&, const QRectF&) {});
}

QImage back(SoloBackStyle style, bool highlight, double w, double h, double ratio) {
    const QColor gold = Palette::imperialGold();
    const QColor shadow = highlight ? withAlpha(gold, 0.85) : rgbF(0, 0, 0, 0.5);
    return withShadow(w, h, backMargin(highlight), ratio, shadow, highlight ? 9 : 3, 2,
                      [&](QPainter& p, const QRectF& frame) {
                          // Jade is painted directly because it has no entry among the picture
                          // backs. Every other style is found by its raw name, so a new one needs
                          // an entry there; without it only the shadow would show.
                          if (style == SoloBackStyle::jade) {
                              paintJade(p, frame);
                          } else {
                              paintBackPicture(
                                  p, frame, QStringLiteral("tile_back_") + qtText(rawName(style)));
                          }
                          if (highlight) {
                              innerStroke(p, frame, SoloLayout::cornerRadius(w), gold, 2.5);
                          }
                      });
}

// Returns false, with nothing painted, for a name it does not know.
bool paintBackPicture(QPainter& p, const QRectF& rect, const QString& name) {
    using Painter = void (*)(QPainter&, const QRectF&);
    static const std::array<std::pair<const char*, Painter>, 4> pictures{{
        {"tile_back_bamboo", paintBamboo},
        {"tile_back_lacquer", paintLacquer},
        {"tile_back_bone", paintBone},
        {"tile_back_indigo", paintIndigo},
    }};
    for (const auto& [pictureName, paint] : pictures) {
        if (name == QLatin1String(pictureName)) {
            const double r = SoloLayout::cornerRadius(rect.width());
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            // The motifs fill or overrun the rectangle, so they are clipped to the tile's shape.
            // The bevel keeps inside the frame by itself and is drawn after clipping is switched
            // off.
            p.setClipPath(rounded(rect, r));
            paint(p, rect);
            p.setClipping(false);
            bevel(p, rect, r, 0.45, 0.3);
            p.restore();
            return true;
        }
    }
    return false;
}

}  // namespace SoloTilePictures

// The pictures on screen stay with the views that show them; the cache spares repainting those
// the next hand or board asks for again. A hand's faces, backs and glows at 1920 by 1080 take a
// few MB, so 24 MB keeps several hands and sizes, where more only fills up over hours with the
// backs, rooms and sizes of every game played.
SoloTileImageProvider::SoloTileImageProvider() : CachedImageProvider(24 * 1024 * 1024) {}

// Answers an address that does not parse, or names something unknown, with a null image.
QImage SoloTileImageProvider::render(const QString& id) const {
    using namespace SoloTilePictures;
    const QStringList parts = id.split(u'/');
    // Every address ends in width, height and ratio.
    if (parts.size() < 4) {
        return {};
    }
    // The size is read from the end because the kinds have different numbers of fields before it.
    const qsizetype n = parts.size();
    const auto w = readNumber(parts[n - 3], 1, kLargestSide);
    const auto h = readNumber(parts[n - 2], 1, kLargestSide);
    const auto ratio = readNumber(parts[n - 1], kLeastRatio, kLargestRatio);
    if (!w || !h || !ratio) {
        return {};
    }
    const QString& kind = parts[0];
    QImage result;
    // The count includes the kind and the three size fields: a face has four of its own (asset,
    // role, drawn, hinted), so 8; a back has two, so 6; slabs and glows have one, so 5.
    if (kind == u"face" && n == 8) {
        // Undoes the encoding of `faceUrl`, which keeps a slash inside an asset name from
        // splitting the address.
        const QString asset = QUrl::fromPercentEncoding(parts[1].toLatin1());
        const auto role = readRaw(parts[2], kAllRoles);
        const auto drawn = readFlag(parts[3]);
        const auto hinted = readFlag(parts[4]);
        if (role && drawn && hinted && TileFacePainter::hasPicture(asset)) {
            result = face(asset, *role, *drawn, *hinted, *w, *h, *ratio);
        }
    } else if (kind == u"slab" && n == 5) {
        if (const auto hovered = readFlag(parts[1])) {
            result = slab(*hovered, *w, *h, *ratio);
        }
    } else if (kind == u"glow" && n == 5 && (parts[1] == u"drawn" || parts[1] == u"hinted")) {
        result = glow(parts[1] == u"drawn", *w, *h, *ratio);
    } else if (kind == u"back" && n == 6) {
        const auto style = readRaw(parts[1], kAllSoloBackStyles);
        const auto highlight = readFlag(parts[2]);
        if (style && highlight) {
            result = back(*style, *highlight, *w, *h, *ratio);
        }
    }
    return result;
}

namespace {

QString base() {
    return QStringLiteral("image://%1/").arg(QLatin1String(SoloTileImageProvider::kName));
}

// Ratios go up to the next quarter, so that a canvas scaling with the window shares a few
// sharp pictures instead of painting new ones at every size it passes through.
QString sizePart(double width, double height, double ratio) {
    using SoloTilePictures::number;
    // A ratio of 1.3 gives 5.2 quarters, rounded up to 6, so 1.5. Rounding up means the picture is
    // never coarser than asked for. A ratio that is not finite counts as 1.
    const double quantised = std::isfinite(ratio) ? std::ceil(ratio * 4.0) / 4.0 : 1.0;
    return number(width) + u'/' + number(height) + u'/' + number(quantised);
}

}  // namespace

// Registers the provider before QML can get an address from the object, so the first image already
// finds it. The QML engine owns the returned singleton.
SoloTileArt* SoloTileArt::create(QQmlEngine* engine, QJSEngine*) {
    install(engine);
    return new SoloTileArt;
}

// May be called repeatedly: the check keeps the provider already there, since adding another under
// the same name would replace it along with its cached pictures. The engine takes ownership of the
// provider.
void SoloTileArt::install(QQmlEngine* engine) {
    if (engine && !engine->imageProvider(QLatin1String(SoloTileImageProvider::kName))) {
        engine->addImageProvider(QLatin1String(SoloTileImageProvider::kName),
                                 new SoloTileImageProvider);
    }
}

// The fields follow the order `render` reads them in. The role must be a raw role name such as
// "pair"; it goes in unencoded, and an unknown word leads to an empty image.
QString SoloTileArt::faceUrl(const QString& assetName, const QString& role, bool drawn, bool hinted,
                             double width, double height, double ratio) const {
    return base() + QStringLiteral("face/") +
           QString::fromLatin1(QUrl::toPercentEncoding(assetName)) + u'/' + role + u'/' +
           (drawn ? u'1' : u'0') + u'/' + (hinted ? u'1' : u'0') + u'/' +
           sizePart(width, height, ratio);
}

QString SoloTileArt::slabUrl(bool hovered, double width, double height, double ratio) const {
    return base() + QStringLiteral("slab/") + (hovered ? u'1' : u'0') + u'/' +
           sizePart(width, height, ratio);
}

QString SoloTileArt::glowUrl(bool drawn, bool hinted, double width, double height,
                             double ratio) const {
    // No mark means no glow, so the address is empty. With both marks set, drawn wins, as it does
    // in `roleBorder`.
    if (!drawn && !hinted) {
        return {};
    }
    return base() + QStringLiteral("glow/") +
           (drawn ? QStringLiteral("drawn") : QStringLiteral("hinted")) + u'/' +
           sizePart(width, height, ratio);
}

// The style is the raw name of a `SoloBackStyle`, which `render` matches exactly.
QString SoloTileArt::backUrl(const QString& style, bool highlight, double width, double height,
                             double ratio) const {
    return base() + QStringLiteral("back/") + style + u'/' + (highlight ? u'1' : u'0') + u'/' +
           sizePart(width, height, ratio);
}
