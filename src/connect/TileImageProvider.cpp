/*
 * Paints tile faces, tile bodies and glows from a slash-separated identifier: `render` splits it,
 * turns its fields into numbers and text, and hands them to `tileFace`, `tileBody` or `glow`.
 * Those three replace unusable sizes, clamp the ratio and draw on a canvas of size times ratio.
 * Vector drawing is done in points under a painter scaled by the ratio, while finished layers are
 * already in pixels and are laid on unscaled. A face is built bottom up from background, bevel and
 * picture or glyph. The margin functions fix how far body and glow images reach beyond the tile,
 * so whoever places such an image must use the same margins.
 */
#include "connect/TileImageProvider.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "foundation/Palette.h"
#include "tileart/FaceDrawing.h"
#include "tileart/ImageEffects.h"
#include "tileart/TileFacePainter.h"

namespace TileImages {
namespace {

using TileFacePainter::FaceKind;

QColor rgbF(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(r, g, b, a);
}
QColor withAlpha(QColor c, double a) {
    c.setAlphaF(static_cast<float>(a));
    return c;
}

// The system's named accent colours, as the neon look uses them.
const QColor kBlue(0, 122, 255);
const QColor kCyan(50, 173, 230);
const QColor kPurple(175, 82, 222);

// Zero, negative, infinite and NaN values all give the fallback. A field that fails to parse reads
// as 0, so a broken width ends up as 60 rather than as an empty canvas.
double sane(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

using ImageEffects::canvas;
using ImageEffects::rounded;

// The ink of each Dynasties glyph, tinting its iron.
QColor dynastyInk(const QString& glyph) {
    static const QString order =
        QStringLiteral("夏商周秦楚燕韓趙魏齊魯陳越吳漢晉蜀隋唐宋遼金元明清");
    static const QColor inks[] = {
        {178, 60, 40},  {150, 110, 40}, {50, 80, 150},  {96, 100, 120}, {120, 50, 130},
        {40, 120, 110}, {160, 40, 60},  {70, 110, 50},  {60, 60, 120},  {170, 120, 40},
        {110, 70, 40},  {40, 100, 150}, {30, 120, 80},  {150, 60, 100}, {190, 50, 30},
        {90, 90, 140},  {150, 90, 40},  {60, 130, 140}, {200, 140, 40}, {80, 60, 140},
        {40, 90, 70},   {210, 170, 60}, {60, 100, 60},  {190, 90, 30},  {40, 110, 170},
    };
    // The glyph's position in the string picks its ink, so both lists must keep the same length
    // and order: 周 at index 2 gets (50, 80, 150). An unlisted glyph gets a dark grey.
    const qsizetype index = order.indexOf(glyph);
    return index >= 0 ? inks[index] : QColor(60, 60, 70);
}

// Layer 1: the background of the face, by environment.
void paintBackground(QPainter& p, int env, const QString& face, const QString& background, double w,
                     double h, double r) {
    const QRectF frame(0, 0, w, h);
    const QPainterPath shape = rounded(frame, r);
    p.save();
    p.setClipPath(shape);
    switch (env) {
        case wetWindow:
            // A traditional face keeps the plain gradient, and the short circuit then skips
            // painting the picture. The gradient is also the fallback when the background picture
            // cannot be painted.
            if (face.startsWith(u"trad_") || !TileFacePainter::paintPicture(p, frame, background)) {
                QLinearGradient g(0, 0, w, h);
                g.setColorAt(0, rgbF(0.98, 0.97, 0.94));
                g.setColorAt(1, rgbF(0.92, 0.89, 0.84));
                p.fillRect(frame, g);
            }
            break;
        case jadePavilion: {
            // Jade at 0.3 under a frosted-glass sheet: a milky veil brighter at the top.
            p.fillRect(frame, withAlpha(Palette::jadeGreen(), 0.3));
            QLinearGradient frost(0, 0, 0, h);
            frost.setColorAt(0, QColor(255, 255, 255, 92));
            frost.setColorAt(1, QColor(235, 250, 240, 48));
            p.fillRect(frame, frost);
            QRadialGradient sheen(QPointF(w * 0.2, h * 0.1), w * 0.9);
            sheen.setColorAt(0, QColor(255, 255, 255, 70));
            sheen.setColorAt(1, QColor(255, 255, 255, 0));
            p.fillRect(frame, sheen);
            break;
        }
        case neonDynasty:
            p.fillRect(frame, Qt::black);
            break;
        case snowTemple: {
            QLinearGradient g(0, 0, w, h);
            g.setColorAt(0, rgbF(0.16, 0.17, 0.20));
            g.setColorAt(1, rgbF(0.09, 0.10, 0.13));
            p.fillRect(frame, g);
            break;
        }
        // An unknown environment paints no background, so the face stays transparent beneath the
        // bevel and the picture.
        default:
            break;
    }
    // The clip is dropped before the rim is stroked, so the clip edge does not shave the line. The
    // rim is 1 point wide and its path lies 0.5 inside the frame, which keeps its outer edge
    // exactly on the frame.
    p.restore();
    if (env == neonDynasty || env == snowTemple) {
        p.setPen(QPen(env == neonDynasty ? withAlpha(kBlue, 0.5) : rgbF(1, 1, 1, 0.22), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
}

// Layer 2: two bevel strokes inside the edge, lit from the top left.
void paintBevel(QPainter& p, double w, double h, double r) {
    const double line = std::max(1.0, 0.04 * w);
    // A stroke is centred on its path, so the path moves in by half the line to stay within the
    // face. At a width of 60 the line is 2.4, the inset 1.2 and the corner radius 9 - 1.2 = 7.8.
    const QRectF inside = QRectF(0, 0, w, h).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QLinearGradient light(0, 0, w, h);
    light.setColorAt(0, QColor(255, 255, 255, 153));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    QLinearGradient dark(0, 0, w, h);
    dark.setColorAt(0, QColor(0, 0, 0, 0));
    dark.setColorAt(1, QColor(0, 0, 0, 38));
    p.setBrush(Qt::NoBrush);
    for (const QLinearGradient& g : {light, dark}) {
        QPen pen(QBrush(g), line);
        pen.setMiterLimit(10);
        p.setPen(pen);
        p.drawRoundedRect(inside, std::max(0.0, r - line / 2), std::max(0.0, r - line / 2));
    }
}

// A face picture inset on every side and clipped to the inner corner radius.
QImage pictureLayer(const QString& name, double w, double h, double r, double ratio, bool clip) {
    QImage layer = canvas(w, h, ratio);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    // The inset follows the width alone, on all four sides: 3 points at a width of 60, and at
    // least 1 on tiny tiles.
    const double inset = std::max(1.0, 0.05 * w);
    const QRectF area = QRectF(0, 0, w, h).adjusted(inset, inset, -inset, -inset);
    if (clip) {
        p.setClipPath(rounded(area, std::max(0.0, r - 2)));
    }
    if (!TileFacePainter::paintPicture(p, area, name)) {
        // A null image tells `faceLayer` that there is no picture, so that it can fall back to
        // text or leave the face blank.
        return {};
    }
    return layer;
}

// Cuts a character into the face as four stacked images: a blurred dark copy, a light copy, the
// shadow of the iron and the iron itself. All are filled from one path, so they stay aligned at
// any ratio.
QImage engravedLayer(int env, const QString& glyph, const QString& fontName, double fontSize,
                     double w, double h, double ratio) {
    QFont font(TileFacePainter::fontFamily(fontName));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize))));
    font.setWeight(QFont::Black);
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    // Centring uses the box of the drawn ink, not the font's line metrics, so glyphs with uneven
    // bearings still sit in the middle of the tile.
    const QRectF ink = path.boundingRect();
    QTransform t;
    // The last transform added is applied first: the ink centre moves to the origin, the glyph is
    // stretched to 1.25 of its height there, and then it moves to the tile's centre. Another order
    // would stretch it away from the centre.
    t.translate(w / 2, h / 2);
    t.scale(1.0, 1.25);
    t.translate(-ink.center().x(), -ink.center().y());
    path = t.map(path);

    auto fill = [&](const QColor& colour, QPointF offset) {
        QImage image = canvas(w, h, ratio);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.fillPath(path.translated(offset), colour);
        return image;
    };
    // The dark copy lies one point up and left, the light copy one point down and right. The two
    // edges make the character look sunk into the tile.
    QImage shadow = fill(QColor(0, 0, 0, 51), {-1, -1});
    ImageEffects::blur(shadow, 1.0 * ratio);
    const QImage light = fill(QColor(255, 255, 255, 178), {1, 1});

    // The iron: black at 0.8 under the texture, tinted with the glyph's ink, masked by it.
    QImage iron = canvas(w, h, ratio);
    {
        QPainter p(&iron);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(ratio, ratio);
        p.setClipPath(path);
        p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, 204));
        const QImage texture = TileFacePainter::ironTexture();
        if (!texture.isNull()) {
            // The larger of the two scales makes the texture cover the face, with the excess
            // hanging over evenly. A 100 by 100 texture on a 60 by 80 face is scaled by 0.8 to 80
            // by 80 and starts at x = -10.
            const double s = std::max(w / texture.width(), h / texture.height());
            const QSizeF size(texture.width() * s, texture.height() * s);
            p.drawImage(QRectF(QPointF((w - size.width()) / 2, (h - size.height()) / 2), size),
                        texture);
        }
        // Overlay tints the iron while keeping the light and dark of its texture. The clip set
        // above is still active, so the tint stays within the glyph.
        p.setCompositionMode(QPainter::CompositionMode_Overlay);
        p.fillRect(QRectF(0, 0, w, h), withAlpha(dynastyInk(glyph), 0.85));
        if (env == neonDynasty || env == snowTemple) {
            // On a dark face the iron catches more light, so the character still reads.
            p.setCompositionMode(QPainter::CompositionMode_Screen);
            p.fillRect(QRectF(0, 0, w, h), withAlpha(dynastyInk(glyph).lighter(150), 0.75));
        }
    }
    // The effects work on pixels, so the blur radius and the offset are multiplied by the ratio.
    // Without that, shadows would look thinner on denser screens.
    const QImage ironShadow = ImageEffects::shadowOf(iron, QColor(0, 0, 0, 128), 1.0 * ratio,
                                                     QPointF(0.5 * ratio, 0.5 * ratio));
    QImage layer = canvas(w, h, ratio);
    QPainter p(&layer);
    p.drawImage(0, 0, shadow);
    p.drawImage(0, 0, light);
    p.drawImage(0, 0, ironShadow);
    p.drawImage(0, 0, iron);
    return layer;
}

// Stands in for a traditional face whose picture cannot be painted. The painter is scaled, so the
// font's pixel size counts points here: a font size of 42 gives 37.8, rounded to 38.
QImage glyphTextLayer(const QString& face, double fontSize, double w, double h, double ratio) {
    QImage layer = canvas(w, h, ratio);
    QPainter p(&layer);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(ratio, ratio);
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.9 * fontSize))));
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 217));
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, TileFacePainter::tileGlyph(face));
    return layer;
}

// Layer 3: the face itself, by the kind its name gives.
QImage faceLayer(int env, const QString& face, const QString& fontName, double fontSize, double w,
                 double h, double r, double ratio) {
    // A null result means nothing to draw on the face, either because its kind is none or because
    // its picture failed. `tileFace` then returns just the background and bevel.
    QImage layer;
    switch (TileFacePainter::faceKind(face)) {
        case FaceKind::none:
            return {};
        case FaceKind::animal: {
            layer = pictureLayer(face, w, h, r, ratio, true);
            if (layer.isNull()) {
                return {};
            }
            ImageEffects::adjust(layer, 1.3, 1.2);
            const QImage shadow = ImageEffects::shadowOf(layer, QColor(0, 0, 0, 51), 0.5 * ratio,
                                                         QPointF(0.5 * ratio, 0.5 * ratio));
            QImage both = canvas(w, h, ratio);
            QPainter p(&both);
            p.drawImage(0, 0, shadow);
            // The opacity is set after the shadow is drawn, so it fades the picture alone.
            p.setOpacity(0.95);
            p.drawImage(0, 0, layer);
            p.end();
            layer = both;
            break;
        }
        case FaceKind::poster: {
            const QImage picture = pictureLayer(face, w, h, r, ratio, true);
            if (picture.isNull()) {
                return {};
            }
            layer = canvas(w, h, ratio);
            QPainter p(&layer);
            p.setOpacity(0.95);
            p.drawImage(0, 0, picture);
            break;
        }
        case FaceKind::traditional:
            // Traditional pictures are inset like the others but not clipped to the inner corners.
            layer = pictureLayer(face, w, h, r, ratio, false);
            if (layer.isNull()) {
                layer = glyphTextLayer(face, fontSize, w, h, ratio);
            } else {
                ImageEffects::adjust(layer, 1.4, 1.2);
            }
            break;
        case FaceKind::engraved:
            layer = engravedLayer(env, face, fontName, fontSize, w, h, ratio);
            break;
    }
    // The glow comes from the finished layer's own silhouette and goes beneath it. It runs after
    // the switch so that pictures, text fallbacks and engraved glyphs are all lit the same way.
    if (env == neonDynasty && !layer.isNull()) {
        const QImage glowLayer = ImageEffects::shadowOf(layer, kBlue, 5.0 * ratio);
        QImage both = canvas(w, h, ratio);
        QPainter p(&both);
        p.drawImage(0, 0, glowLayer);
        p.drawImage(0, 0, layer);
        p.end();
        layer = both;
    }
    return layer;
}

}  // namespace

QImage tileFace(int env, const QString& background, const QString& fontName, double fontSize,
                const QString& face, double width, double height, double ratio) {
    const double w = sane(width, 60);
    const double h = sane(height, 80);
    // A missing ratio becomes 1, and the clamp bounds the memory one request can take: a ratio of
    // 9 is painted at 4.
    ratio = std::clamp(sane(ratio, 1), 0.5, 4.0);
    // A width of 60 gives a corner radius of 9, and widths below 20 stay at 3. `tileBody` and
    // `glow` use the same formula, so face, body and glow corners line up; change all of them
    // together.
    const double r = std::max(3.0, 0.15 * w);
    QImage image = canvas(w, h, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(ratio, ratio);
    paintBackground(p, env, face, background, w, h, r);
    // The neon face has its blue rim in place of a bevel.
    if (env != neonDynasty) {
        paintBevel(p, w, h, r);
    }
    const QImage layer = faceLayer(env, face, fontName, sane(fontSize, 0.7 * w), w, h, r, ratio);
    if (!layer.isNull()) {
        // The layer is already in pixels, so the scale must go before it is drawn. A clip path is
        // read in the current transform, which is why it is set afterwards with its size and
        // radius multiplied by the ratio.
        p.resetTransform();
        p.setClipPath(rounded(QRectF(0, 0, w * ratio, h * ratio), r * ratio));
        p.drawImage(0, 0, layer);
    }
    return image;
}

QImage tileBody(int env, bool hovering, double width, double height, double ratio) {
    const double w = sane(width, 60);
    const double h = sane(height, 80);
    ratio = std::clamp(sane(ratio, 1), 0.5, 4.0);
    const double r = std::max(3.0, 0.15 * w);
    // The image grows by the margin on each side and the body starts at (m, m). A resting 60 by 80
    // tile outside the neon look has a margin of 6, so its image is 72 by 92 points.
    const double m = TileImageProvider::bodyMargin(env, hovering);
    QImage image = canvas(w + 2 * m, h + 2 * m, ratio);
    const QRectF body(m, m, w, h);
    // An opaque silhouette serves as the source of the shadows, so that a translucent body casts
    // as strong a shadow as a solid one.
    QImage shape = canvas(w + 2 * m, h + 2 * m, ratio);
    QColor colour;
    switch (env) {
        case wetWindow:
            colour = rgbF(0.10, 0.45, 0.20);
            break;
        case jadePavilion:
            colour = withAlpha(Palette::jadeGreen(), 0.4);
            break;
        case neonDynasty:
            colour = Qt::black;
            break;
        default:
            colour = rgbF(0.07, 0.08, 0.11);
            break;
    }
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.fillPath(rounded(body, r), Qt::black);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadows: neon glows cyan and blue; the others cast a dark shadow, softer and wider while
    // the pointer is over the tile.
    if (env == neonDynasty) {
        // The wide blue glow goes first and the tighter, stronger cyan lies over it. Hovering
        // makes no difference in this environment.
        p.drawImage(0, 0, ImageEffects::shadowOf(shape, withAlpha(kBlue, 0.5), 15 * ratio));
        p.drawImage(0, 0, ImageEffects::shadowOf(shape, withAlpha(kCyan, 0.8), 6 * ratio));
    } else if (hovering) {
        p.drawImage(0, 0, ImageEffects::shadowOf(shape, rgbF(0, 0, 0, 0.35), 12 * ratio));
    } else {
        p.drawImage(0, 0, ImageEffects::shadowOf(shape, rgbF(0, 0, 0, 0.6), 3 * ratio));
    }
    p.scale(ratio, ratio);
    // Source mode replaces the shadow under the body instead of blending with it. Otherwise the
    // dark shadow would show through the jade body, which has an alpha of 0.4.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillPath(rounded(body, r), colour);
    return image;
}

QImage glow(const QString& kind, int env, double width, double height, double ratio) {
    const double w = sane(width, 60);
    const double h = sane(height, 80);
    ratio = std::clamp(sane(ratio, 1), 0.5, 4.0);
    const double r = std::max(3.0, 0.15 * w);
    const double m = TileImageProvider::glowMargin(kind, w);
    // Any kind other than "hint" is drawn as the focus glow, here and in `glowMargin`.
    const bool hint = kind == u"hint";
    const QColor colour =
        hint ? (env == neonDynasty ? kPurple : Palette::jadeGreen()) : Palette::imperialGold();
    // At a width of 60 the hint has a 9 point line blurred by 9, while the focus has a 7.68 point
    // line (1.6 times 4.8) blurred by 7.
    const double line = hint ? r : 1.6 * std::max(2.0, 0.08 * w);
    const double radius = hint ? r : 7.0;
    QImage outline = canvas(w + 2 * m, h + 2 * m, ratio);
    {
        QPainter p(&outline);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.setPen(QPen(colour, line));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(m, m, w, h), r, r);
    }
    // The blurred outline becomes the base image and the sharp outline is laid over it at the end,
    // so the ring keeps a crisp core inside its halo.
    QImage image = ImageEffects::shadowOf(outline, colour, radius * ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!hint) {
        p.save();
        // The gold wash is drawn in points, but the outline that follows is in pixels, so the
        // scale has to be undone in between.
        p.scale(ratio, ratio);
        p.fillPath(rounded(QRectF(m, m, w, h), r), withAlpha(Palette::imperialGold(), 0.22));
        p.restore();
    }
    p.drawImage(0, 0, outline);
    return image;
}

}  // namespace TileImages

TileImageProvider::TileImageProvider()
    : CachedImageProvider(cacheBytes(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)) {}

qsizetype TileImageProvider::cacheBytes(double pixelRatio) {
    // A ratio of 1.5 gives 4 * 2.25 = 9 MiB. Without an application object the constructor passes
    // 1, and a ratio that is not finite counts as 1 too.
    const double ratio = std::isfinite(pixelRatio) ? std::clamp(pixelRatio, 1.0, 2.0) : 1.0;
    return static_cast<qsizetype>(4.0 * 1024 * 1024 * ratio * ratio);
}

double TileImageProvider::bodyMargin(int environment, bool hovering) {
    // A shadow of radius r reaches about 1.5 r beyond the shape.
    const double radius = environment == TileImages::neonDynasty ? 15.0 : (hovering ? 12.0 : 3.0);
    // The results are 24 for neon, 19 for a hovered tile and 6 for a resting one. A body image
    // therefore changes size when hovering starts, and its offset must change with it.
    return std::ceil(1.5 * radius) + 1.0;
}

double TileImageProvider::glowMargin(const QString& kind, double width) {
    const double r = std::max(3.0, 0.15 * width);
    // The hint margin covers half its line and 1.5 times its blur, both based on r: 19 at a width
    // of 60. For the focus, 0.8 times the base line is half the stroke outside the edge: 10.5 +
    // 3.84, rounded up to 15, plus 1 gives 16.
    return kind == u"hint" ? std::ceil(2.0 * r) + 1.0
                           : std::ceil(1.5 * 7.0 + 0.8 * std::max(2.0, 0.08 * width)) + 1.0;
}

QImage TileImageProvider::render(const QString& id) const {
    const QStringList parts = id.split(u'/');
    // Fields that are absent or not numeric read as 0, which the painting functions turn into
    // their defaults.
    auto number = [&](qsizetype i) { return i < parts.size() ? parts.at(i).toDouble() : 0.0; };
    auto integer = [&](qsizetype i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    const QString kind = parts.value(0);
    // At least nine fields, since slashes in the face add more; an empty face still leaves an
    // empty ninth field. A background or font name must hold no slash, as it would shift every
    // field after it.
    if (kind == u"tile" && parts.size() >= 9) {
        // The face is the last field and may itself hold a slash once decoded.
        const QString face = QUrl::fromPercentEncoding(parts.mid(8).join(u'/').toUtf8());
        return TileImages::tileFace(integer(1), parts.at(2), parts.at(3), number(4), face,
                                    number(5), number(6), number(7));
    }
    if (kind == u"body" && parts.size() == 6) {
        return TileImages::tileBody(integer(1), integer(2) != 0, number(3), number(4), number(5));
    }
    if (kind == u"glow" && parts.size() == 6) {
        return TileImages::glow(parts.at(1), integer(2), number(3), number(4), number(5));
    }
    // An unknown kind or a wrong number of fields gives a null image.
    return {};
}
