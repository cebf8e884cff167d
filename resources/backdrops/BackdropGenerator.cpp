// Paints the backdrop plates of the four environments, the fallback backdrop and the iron
// texture, deterministically from fixed seeds, and writes them as JPEG files:
//   backdrop_generator <output folder> [width height]
// Ink-wash mountains for the Wet Window, a jade courtyard for the Jade Pavilion, a neon city at
// night for the Neon Dynasty and a snow temple for the Snow Temple.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <functional>
#include <numbers>

#include "foundation/rules/Random.h"
#include "tileart/FaceDrawing.h"
#include "tileart/ImageEffects.h"

namespace {

using FaceDrawing::fractalNoise;
using FaceDrawing::hashNoise;
constexpr double kPi = std::numbers::pi;

// Every plate is painted in a 1600 x 900 design space, scaled to the output size.
constexpr double kW = 1600;
constexpr double kH = 900;

struct Plate {
    int width;
    int height;
    std::uint64_t seed;
};

// One plate in progress. Its random draws, direct or through seed(), come from one stream, so
// their order is part of the picture: adding, dropping or moving a draw changes what is painted
// after it. Only one QPainter may be active on the image at a time, so a painter from painter()
// must be gone before compose() or another helper that paints runs.
struct Canvas {
    QImage image;
    SeededRandomNumberGenerator rng;
    double scale;

    // The scale follows the width alone: 2560 pixels give 1.6, which maps the 900 design units of
    // height to 1440 pixels.
    Canvas(const Plate& plate)
        : image(plate.width, plate.height, QImage::Format_ARGB32_Premultiplied),
          rng(SeededRandomNumberGenerator::fromSeed(plate.seed)),
          scale(plate.width / kW) {
        // A new QImage holds undefined pixels. Opaque black also keeps the plate's alpha at 255
        // under the source-over painting that follows.
        image.fill(Qt::black);
    }
    double uniform(double a, double b) { return randomClosed(rng, a, b); }
    // Takes one draw from the stream and keeps its low 32 bits, as the seed of a noise pattern.
    std::uint32_t seed() { return static_cast<std::uint32_t>(rng.next()); }

    // A painter in design units.
    std::unique_ptr<QPainter> painter() {
        // Handed out by pointer so that a caller can end the painting early with reset() or by
        // closing a scope.
        auto p = std::make_unique<QPainter>(&image);
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->scale(scale, scale);
        return p;
    }
    // A transparent layer of the canvas size, for parts that are blurred or glow.
    QImage layer() const {
        // Sized in pixels like the plate, so compose() can lay it down at the origin without
        // scaling.
        QImage l(image.size(), QImage::Format_ARGB32_Premultiplied);
        l.fill(Qt::transparent);
        return l;
    }
    // Paints on a layer in the same design units as painter(). The layer has to outlive the
    // painter, and the painter should be ended before the layer is composed.
    std::unique_ptr<QPainter> painterOn(QImage& l) const {
        auto p = std::make_unique<QPainter>(&l);
        p->setRenderHint(QPainter::Antialiasing);
        p->scale(scale, scale);
        return p;
    }
    // Lays a layer over the plate. The blur radius is in design units, so a radius of 6 becomes
    // 9.6 pixels on a 2560-pixel plate and the softness looks alike at different sizes.
    void compose(const QImage& l, double blurRadius = 0, double opacity = 1.0,
                 QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver) {
        // The blur works on a copy, so the caller's layer stays sharp and can be composed again
        // with another radius, as neonCity does with its glow.
        QImage copy = l;
        if (blurRadius > 0) {
            ImageEffects::blur(copy, blurRadius * scale);
        }
        // This painter is left unscaled because the layer is already in pixels.
        QPainter p(&image);
        p.setOpacity(opacity);
        p.setCompositionMode(mode);
        p.drawImage(0, 0, copy);
    }
};

QColor rgb(int r, int g, int b, int a = 255) {
    return QColor(r, g, b, a);
}

// Blends alpha along with the colour: t = 0 gives a, t = 1 gives b. Mixing an opaque colour with
// its fully transparent twin at 0.3 leaves an alpha of about 178. t is not clamped, so callers
// keep it between 0 and 1.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Fills the whole plate, so it has to come first in a scene. Stops run from 0 at the top to 1 at
// the bottom; repeating the last colour, as the scenes do at 0.7 and 1, holds it flat below the
// horizon.
void sky(Canvas& c, std::initializer_list<std::pair<double, QColor>> stops) {
    auto p = c.painter();
    QLinearGradient g(0, 0, 0, kH);
    for (const auto& [at, colour] : stops) {
        g.setColorAt(at, colour);
    }
    p->fillRect(QRectF(0, 0, kW, kH), g);
}

// A mountain ridge: fractal heights along x, filled down to the bottom with a vertical
// gradient from `top` to `bottom` colour.
QPainterPath ridgePath(double baseY, double amplitude, double wavelength, std::uint32_t seed,
                       double sharpness = 1.0) {
    // The outline starts and ends in the bottom corners, which makes the area under the ridge a
    // closed shape. In between it has a point every 4 units.
    QPainterPath path;
    path.moveTo(0, kH);
    for (int i = 0; i <= 400; ++i) {
        const double x = kW * i / 400.0;
        double n = fractalNoise(x / wavelength, 0.5, seed, 5);
        // An exponent above 1 pulls middling heights down much more than high ones, leaving narrow
        // peaks: noise of 0.5 becomes about 0.22 at sharpness 2.2, so an amplitude of 260 lifts
        // that point 57 units instead of 130. The noise must not be negative, since a fractional
        // power of it would be NaN.
        n = std::pow(n, sharpness);
        path.lineTo(x, baseY - amplitude * n);
    }
    path.lineTo(kW, kH);
    path.closeSubpath();
    return path;
}

void ridge(Canvas& c, double baseY, double amplitude, double wavelength, const QColor& top,
           const QColor& bottom, double blur = 0, double sharpness = 1.0) {
    // The ridge gets a layer of its own so that the blur softens its outline without touching what
    // is already on the plate. The inner scope ends the painter before the layer is composed.
    QImage l = c.layer();
    {
        auto p = c.painterOn(l);
        // Each ridge takes one draw as its noise seed, which gives successive ridges different
        // outlines.
        const QPainterPath path = ridgePath(baseY, amplitude, wavelength, c.seed(), sharpness);
        // The gradient spans from the highest possible peak to 140 units below the base line;
        // further down the bottom colour simply continues.
        QLinearGradient g(0, baseY - amplitude, 0, baseY + 140);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p->fillPath(path, g);
    }
    c.compose(l, blur);
}

// A band of mist: clear, then the colour, then clear again.
void mist(Canvas& c, double y, double height, const QColor& colour) {
    // y is the middle of the band, not its top. The colour fades to zero alpha at both edges of
    // the rectangle, so no border shows where the fill stops.
    auto p = c.painter();
    QLinearGradient g(0, y - height / 2, 0, y + height / 2);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, clear);
    g.setColorAt(0.5, colour);
    g.setColorAt(1, clear);
    p->fillRect(QRectF(0, y - height / 2, kW, height), g);
}

// glow is a multiple of the radius: a disc of 46 with a glow of 3.2 has a halo reaching about 147
// units. The halo starts at alpha 90 whatever alpha the colour has, and the solid disc goes over
// it; the slight blur at the end softens the rim.
void disc(Canvas& c, QPointF centre, double r, const QColor& colour, double glow) {
    QImage l = c.layer();
    {
        auto p = c.painterOn(l);
        p->setPen(Qt::NoPen);
        QRadialGradient halo(centre, r * glow);
        QColor soft = colour;
        soft.setAlpha(90);
        halo.setColorAt(0, soft);
        soft.setAlpha(0);
        halo.setColorAt(1, soft);
        p->setBrush(halo);
        p->drawEllipse(centre, r * glow, r * glow);
        p->setBrush(colour);
        p->drawEllipse(centre, r, r);
    }
    c.compose(l, 1.5);
}

// An ink pine: a leaning trunk with flat tiers of needles.
void pine(QPainter& p, QPointF root, double height, const QColor& ink, double lean) {
    // root is the foot of the trunk and lean the sideways offset of its tip, so a negative lean
    // tilts the tree to the left.
    QPainterPath trunk;
    trunk.moveTo(root);
    trunk.cubicTo(root + QPointF(lean * 0.3, -height * 0.4),
                  root + QPointF(lean * 0.8, -height * 0.7), root + QPointF(lean, -height));
    QPainterPathStroker s;
    s.setWidth(height * 0.035);
    s.setCapStyle(Qt::RoundCap);
    // The trunk is an open curve, and filling it directly would fill the area between the curve
    // and its chord. The stroker turns it into an outline of the trunk's thickness first.
    p.fillPath(s.createStroke(trunk), ink);
    for (int i = 0; i < 5; ++i) {
        // The tiers sit from 35% to 95% of the way up and narrow as they rise: on a tree of height
        // 200 their half-width goes from 84 units down to 36.
        const double t = 0.35 + i * 0.15;
        const QPointF at = trunk.pointAtPercent(t);
        const double w = height * (0.42 - i * 0.06);
        QPainterPath tier;
        tier.moveTo(at + QPointF(-w, height * 0.02));
        tier.quadTo(at + QPointF(-w * 0.3, -height * 0.08), at + QPointF(0, -height * 0.06));
        tier.quadTo(at + QPointF(w * 0.3, -height * 0.08), at + QPointF(w, height * 0.03));
        tier.quadTo(at, at.y() + height * 0.01 > 0 ? at + QPointF(0, height * 0.02) : at);
        tier.closeSubpath();
        p.fillPath(tier, ink);
    }
}

// A curved Chinese roof with upturned eaves, its ridge centred at (cx, y).
QPainterPath roof(double cx, double y, double width, double height) {
    // y is the top of the slopes, and the eaves' underside lies at y + height. The corners dip to
    // 0.75 of the height and then lift to 0.55 at the tips, which gives the upturn. The tips reach
    // 1.15 times the half-width, so a roof of width 200 spans 230 units.
    QPainterPath r;
    const double half = width / 2;
    r.moveTo(cx - half * 0.55, y);
    r.lineTo(cx + half * 0.55, y);
    r.quadTo(cx + half * 0.75, y + height * 0.7, cx + half * 1.05, y + height * 0.75);
    r.quadTo(cx + half * 1.1, y + height * 0.65, cx + half * 1.15, y + height * 0.55);
    r.quadTo(cx + half * 1.0, y + height, cx + half * 0.85, y + height);
    r.lineTo(cx - half * 0.85, y + height);
    r.quadTo(cx - half * 1.0, y + height, cx - half * 1.15, y + height * 0.55);
    r.quadTo(cx - half * 1.1, y + height * 0.65, cx - half * 1.05, y + height * 0.75);
    r.quadTo(cx - half * 0.75, y + height * 0.7, cx - half * 0.55, y);
    r.closeSubpath();
    r.addRect(QRectF(cx - half * 0.6, y - height * 0.12, width * 0.6, height * 0.14));
    return r;
}

// A pavilion: roofs on pillars over a base, in one colour set.
void pavilion(QPainter& p, double cx, double baseY, double width, int storeys,
              const QColor& roofColour, const QColor& pillar, const QColor& light = QColor()) {
    // Builds upwards from baseY, with y as the bottom of the storey in hand. Each storey loses 22%
    // of the ground storey's width: 380, then about 296, then 213. From a sixth storey on the
    // width would be negative, so five is the limit. snowTemple repeats these proportions for its
    // snow caps and has to be changed along with them.
    double y = baseY;
    for (int s = 0; s < storeys; ++s) {
        const double w = width * (1.0 - s * 0.22);
        const double bodyH = w * 0.32;
        p.fillRect(QRectF(cx - w * 0.42, y - bodyH, w * 0.84, bodyH), pillar.darker(130));
        // An invalid colour, the default, means dark windows.
        if (light.isValid()) {
            for (int i = 0; i < 4; ++i) {
                p.fillRect(
                    QRectF(cx - w * 0.36 + i * w * 0.19, y - bodyH * 0.8, w * 0.12, bodyH * 0.6),
                    light);
            }
        }
        // The pillars go over the wall and the windows, which hides the slight overlap between the
        // last window and the pillar beside it.
        for (int i = 0; i < 5; ++i) {
            p.fillRect(QRectF(cx - w * 0.42 + i * w * 0.2, y - bodyH, w * 0.035, bodyH), pillar);
        }
        y -= bodyH;
        const double roofH = w * 0.2;
        p.fillPath(roof(cx, y - roofH, w * 1.2, roofH), roofColour);
        // Moving up by only 0.9 of the roof's height lets the next storey stand a little below
        // this roof's ridge, so no gap opens between them.
        y -= roofH * 0.9;
    }
    // The spire on top takes its height from the ground storey's width, not from the narrower top
    // storey.
    p.fillRect(QRectF(cx - 2, y - width * 0.12, 4, width * 0.12), roofColour);
}

// Adds noise straight to the pixels, so no painter may be active on the plate. The fine part is
// looked up by pixel and stays one pixel in size on a plate of any size. The fibres are looked up
// in design units, 3 wide by 40 tall, so they run vertically and grow with the plate.
void grain(Canvas& c, double strength, bool warm) {
    const std::uint32_t seed = c.seed();
    QImage& img = c.image;
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Subtracting 0.5 lets the noise darken as well as brighten. At strength 0.05 a noise
            // value of 1 adds about 6 levels here, and about 3 through the fibres.
            const double n = (hashNoise(x, y, seed) - 0.5) * strength * 255.0;
            const double fibre =
                (fractalNoise(x / (3.0 * c.scale), y / (40.0 * c.scale), seed, 2) - 0.5) *
                strength * 120.0;
            const int d = static_cast<int>(n + fibre);
            auto clamp = [](int v) { return std::clamp(v, 0, 255); };
            // One offset for the three channels changes the brightness and keeps the hue; the warm
            // variant only moves red up and blue down by one level. The clamp is needed because
            // qRgb keeps just the low eight bits, so 258 would wrap round to 2.
            row[x] = qRgb(clamp(qRed(row[x]) + d + (warm ? 1 : 0)), clamp(qGreen(row[x]) + d),
                          clamp(qBlue(row[x]) + d - (warm ? 1 : 0)));
        }
    }
}

// The middle stays untouched up to 0.55 of the radius, about 546 units from the centre. A corner
// lies about 918 units out, so at strength 0.28 it gets an alpha of roughly 59 rather than the
// full 71 set at the outer stop.
void vignette(Canvas& c, double strength) {
    auto p = c.painter();
    QRadialGradient g(QPointF(kW / 2, kH / 2), kW * 0.62);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, static_cast<int>(255 * strength)));
    p->fillRect(QRectF(0, 0, kW, kH), g);
}

// Each bird is two shallow arcs that meet at its position, scattered up to 120 units sideways and
// 50 up or down from the given point.
void birds(Canvas& c, QPointF around, int count, const QColor& ink) {
    auto p = c.painter();
    p->setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const QPointF at = around + QPointF(c.uniform(-120, 120), c.uniform(-50, 50));
        const double s = c.uniform(5, 10);
        QPainterPath b;
        b.moveTo(at + QPointF(-s, -s * 0.3));
        b.quadTo(at + QPointF(-s * 0.4, -s * 0.6), at);
        b.quadTo(at + QPointF(s * 0.4, -s * 0.6), at + QPointF(s, -s * 0.3));
        p->drawPath(b);
    }
}

// ---- Wet Window: ink-wash mountains ----

struct InkScene {
    // jobs() fills this struct by position, so a field added or moved here has to be matched in
    // the scenes there. far and near colour the most distant and the closest ridge, and the layers
    // between are blended from them.
    QColor skyTop, skyBottom, far, near, mistColour;
    bool sun;
    QColor sunColour;
    QPointF sunAt;
    double karst;  // sharpness of the peaks
};

// Painted from back to front: sky, sun, ridges with mist between them, then pines and birds.
void inkMountains(Canvas& c, const InkScene& s) {
    sky(c, {{0, s.skyTop}, {0.75, s.skyBottom}, {1, s.skyBottom}});
    if (s.sun) {
        disc(c, s.sunAt, 46, s.sunColour, 3.2);
    }
    const int layers = 6;
    for (int i = 0; i < layers; ++i) {
        // t goes from 0 for the farthest ridge to 1 for the nearest. On the way the base line
        // drops from 430 to 810, the amplitude shrinks from 260 to 150 and the blur falls from 6
        // to 0, which together give the depth.
        const double t = i / double(layers - 1);
        const double base = 430 + t * 380;
        QColor top = mix(s.far, s.near, t);
        QColor bottom = mix(top, s.mistColour, 0.85);
        ridge(c, base, 260 - t * 110, 260 - t * 60, top, bottom, (1.0 - t) * 6.0, s.karst);
        // The mist follows its ridge at once, so it veils that ridge's foot and the next ridge
        // stands clear in front of it. The blend thins an opaque mist colour to an alpha of about
        // 178.
        mist(c, base + 40, 150,
             mix(s.mistColour,
                 QColor(s.mistColour.red(), s.mistColour.green(), s.mistColour.blue(), 0), 0.3));
    }
    // Opened only after the loop, because ridge() and mist() use painters of their own on the
    // plate.
    auto p = c.painter();
    for (int i = 0; i < 3; ++i) {
        pine(*p, QPointF(90 + i * 70 + c.uniform(-10, 10), 900), c.uniform(150, 230), s.near,
             c.uniform(10, 50));
    }
    // A single pine at the right edge, leaning inwards; its fixed size takes no random draws.
    pine(*p, QPointF(1500, 900), 210, s.near, -40);
    // birds() opens another painter on the same image, so this one has to end first.
    p.reset();
    birds(c, QPointF(1050, 220), 5, mix(s.near, s.skyTop, 0.3));
    // The grain goes on before the vignette, so the noise is darkened together with the corners.
    grain(c, 0.05, true);
    vignette(c, 0.28);
}

// ---- Jade Pavilion: a courtyard ----

struct Courtyard {
    // Filled by position in jobs(), so the order of the fields matters there. The horizon colour
    // skyBottom also serves as haze: distant parts are blended towards it, and the rain veil uses
    // it.
    QColor skyTop, skyBottom, wall, roofColour, pillar, ground;
    QColor light;  // lit windows and lanterns, invalid for none
    bool blossom;
    bool rain;
};

// Works from the distance to the foreground, with a painter scoped to each part because the
// helpers in between open their own.
void courtyard(Canvas& c, const Courtyard& s) {
    sky(c, {{0, s.skyTop}, {0.7, s.skyBottom}, {1, s.skyBottom}});
    // Distant hills and a far pavilion in haze.
    ridge(c, 560, 160, 380, mix(s.skyBottom, s.roofColour, 0.3),
          mix(s.skyBottom, s.roofColour, 0.2), 5);
    {
        // The far pavilions share one layer so that one blur softens both. Their colours are
        // already moved 55 to 60% towards the horizon colour, which pushes them into the haze.
        QImage far = c.layer();
        auto p = c.painterOn(far);
        pavilion(*p, 1220, 600, 260, 3, mix(s.roofColour, s.skyBottom, 0.55),
                 mix(s.pillar, s.skyBottom, 0.55));
        pavilion(*p, 360, 620, 200, 2, mix(s.roofColour, s.skyBottom, 0.6),
                 mix(s.pillar, s.skyBottom, 0.6));
        p.reset();
        c.compose(far, 2.5);
    }
    mist(c, 620, 120, QColor(s.skyBottom.red(), s.skyBottom.green(), s.skyBottom.blue(), 150));
    // The courtyard wall with a moon gate, the ground and a near pavilion.
    {
        auto p = c.painter();
        QLinearGradient ground(0, 700, 0, kH);
        ground.setColorAt(0, s.ground);
        ground.setColorAt(1, s.ground.darker(160));
        p->fillRect(QRectF(0, 700, kW, 200), ground);
        // Paving lines in perspective.
        p->setPen(QPen(s.ground.darker(125), 1.2));
        // The lines are 40 units apart at the far edge and 160 at the near one, so they fan out
        // towards the viewer. The outermost end beyond the plate and are clipped.
        for (int i = -12; i <= 12; ++i) {
            p->drawLine(QPointF(kW / 2 + i * 40, 700), QPointF(kW / 2 + i * 160, kH));
        }
        // The gaps between the rows widen by 10 units each time, 40, 50 and 60, which keeps the
        // perspective of the fanned lines.
        for (double y : {730.0, 770.0, 820.0, 880.0}) {
            p->drawLine(QPointF(0, y), QPointF(kW, y));
        }
        QPainterPath wall;
        wall.addRect(QRectF(-10, 430, 640, 280));
        QPainterPath gate;
        gate.addEllipse(QPointF(330, 590), 120, 120);
        gate.addRect(QRectF(210, 590, 240, 130));
        p->fillPath(wall.subtracted(gate), s.wall);
        // The roof's underside at 440 covers the wall's top edge at 430.
        p->fillPath(roof(310, 395, 700, 45), s.roofColour);
        // Lattice windows in the wall.
        p->setPen(QPen(s.roofColour, 3));
        for (double x : {60.0, 520.0}) {
            p->drawRect(QRectF(x, 510, 70, 90));
            p->drawLine(QPointF(x + 35, 510), QPointF(x + 35, 600));
            p->drawLine(QPointF(x, 555), QPointF(x + 70, 555));
        }
        p->setPen(Qt::NoPen);
        pavilion(*p, 1250, 720, 420, 2, s.roofColour, s.pillar, s.light);
    }
    if (s.light.isValid()) {
        // Lanterns along the eaves with a warm glow.
        QImage glow = c.layer();
        auto p = c.painterOn(glow);
        p->setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            // The lanterns run from 1030 to 1470 and so are centred on 1250, the middle of the
            // near pavilion; they have to move with it. Odd ones hang 12 units lower.
            const QPointF at(1030 + i * 110, 540 + (i % 2) * 12);
            QRadialGradient g(at, 60);
            g.setColorAt(0, QColor(255, 170, 80, 160));
            g.setColorAt(1, QColor(255, 120, 40, 0));
            p->setBrush(g);
            p->drawEllipse(at, 60, 60);
            p->setBrush(QColor(230, 60, 40));
            p->drawEllipse(at, 13, 17);
        }
        p.reset();
        // The halo is already in the gradients, so this small blur only takes the hard edge off
        // the lantern bodies.
        c.compose(glow, 1.0);
    }
    if (s.blossom) {
        // A flowering branch reaching in from the top left.
        auto p = c.painter();
        QPainterPath branch;
        branch.moveTo(-20, 120);
        branch.cubicTo(200, 160, 320, 90, 520, 150);
        // A second moveTo starts the side twig in the same path. Positions along the path count
        // both curves, so blossoms land on the twig as well.
        branch.moveTo(240, 140);
        branch.cubicTo(300, 220, 380, 240, 430, 300);
        QPainterPathStroker st;
        st.setWidth(11);
        st.setCapStyle(Qt::RoundCap);
        p->fillPath(st.createStroke(branch), QColor(70, 40, 34));
        for (int i = 0; i < 70; ++i) {
            const QPointF at = branch.pointAtPercent(c.uniform(0.02, 0.98)) +
                               QPointF(c.uniform(-34, 34), c.uniform(-30, 30));
            const double r = c.uniform(6, 13);
            p->setBrush(QColor(248, c.uniform(150, 190), c.uniform(185, 210), 230));
            for (int k = 0; k < 5; ++k) {
                // Five petals, 72 degrees apart. Their centres lie 0.55 r out and their radius is
                // 0.5 r, so neighbours overlap into a closed flower.
                const double a = k * 2 * kPi / 5;
                p->drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
            }
            p->setBrush(QColor(200, 60, 90));
            p->drawEllipse(at, r * 0.2, r * 0.2);
        }
    }
    // Bamboo at the right edge.
    {
        auto p = c.painter();
        for (int i = 0; i < 6; ++i) {
            const double x = 1480 + i * 24 + c.uniform(-6, 6);
            // Stalks get darker from left to right, from a factor of 110 to 150, which keeps close
            // neighbours apart.
            const QColor stalk = mix(s.roofColour, QColor(40, 110, 70), 0.6).darker(110 + i * 8);
            p->fillRect(QRectF(x, 120 + c.uniform(0, 80), 11, 800), stalk);
            for (int k = 0; k < 8; ++k) {
                // The joints are 13 units wide on a stalk of 11, so they stand out by one unit on
                // either side.
                p->fillRect(QRectF(x - 1, 200 + k * 95 + c.uniform(-10, 10), 13, 4),
                            stalk.darker(140));
            }
        }
    }
    // Rain is shown as a thin veil of the horizon colour. It comes after the other painting so
    // that it lowers the contrast of near and far parts alike.
    if (s.rain) {
        auto p = c.painter();
        QColor veil = s.skyBottom;
        veil.setAlpha(60);
        p->fillRect(QRectF(0, 0, kW, kH), veil);
    }
    grain(c, 0.035, false);
    vignette(c, 0.3);
}

// ---- Neon Dynasty: a city at night ----

struct Neon {
    // a colours the haze low in the sky and b some of the lit windows; a sign takes either. jobs()
    // fills the fields by position.
    QColor skyTop, skyBottom, a, b;
    bool wet;
};

// Splits a sign over two targets: the dark board goes straight onto the plate through solid, the
// frame and the characters onto the glow layer. They reach the plate when neonCity composes that
// layer. glyphs must not be empty, since the box is divided by its length.
void neonSign(QPainter& glow, QPainter& solid, const QRectF& box, const QString& glyphs,
              const QColor& colour, bool vertical) {
    QPainter* p = &glow;
    QPainterPath text;
    const int n = static_cast<int>(glyphs.size());
    // The characters are limited by the box's width and by their share of its length. A vertical
    // box of 52 by 112 with two characters allows 41.6 and 47.6, so the size is 41.6.
    const double em = vertical ? std::min(box.width() * 0.8, box.height() / n * 0.85)
                               : std::min(box.height() * 0.8, box.width() / n * 0.85);
    for (int i = 0; i < n; ++i) {
        const QPointF at =
            vertical ? QPointF(box.center().x(), box.top() + (i + 0.5) * box.height() / n)
                     : QPointF(box.left() + (i + 0.5) * box.width() / n, box.center().y());
        // mid() cuts single UTF-16 units, so a sign may hold only characters that fit in one unit.
        text.addPath(FaceDrawing::glyphPath(glyphs.mid(i, 1), FaceDrawing::clericalFamily(), em, at,
                                            QFont::Bold));
    }
    QPainterPath frame;
    frame.addRoundedRect(box, 6, 6);
    solid.fillPath(frame, QColor(8, 6, 16, 220));
    p->setPen(QPen(colour, 4));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(box.adjusted(4, 4, -4, -4), 5, 5);
    p->fillPath(text, colour);
    // A thin, nearly white outline over the coloured fill makes the strokes look like lit tubes.
    p->setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p->drawPath(text);
}

// Towers and signs are painted in one pass, but onto two targets: bodies, windows and sign boards
// onto the plate, lit tubes onto a glow layer that is added at the end.
void neonCity(Canvas& c, const Neon& s) {
    sky(c, {{0, s.skyTop}, {0.65, s.skyBottom}, {1, s.skyBottom.darker(150)}});
    // A haze of city light low in the sky.
    mist(c, 560, 380, QColor(s.a.red(), s.a.green(), s.a.blue(), 60));
    disc(c, QPointF(1260, 150), 34, QColor(250, 236, 220), 3.0);
    QImage glow = c.layer();
    auto glowPainter = c.painterOn(glow);
    // From here until the reset this painter holds the plate, so mist() and disc() have to run
    // before it.
    auto p = c.painter();
    // Far towers with pagoda crowns, then nearer blocks.
    for (int layer = 0; layer < 3; ++layer) {
        // The three rows darken from a shade of the horizon to almost black as they come nearer.
        const QColor body = mix(s.skyBottom.darker(200), QColor(6, 4, 12), layer / 2.0);
        double x = -40 + c.uniform(0, 60);
        while (x < kW + 40) {
            // Nearer rows are wider and lower. Tower tops lie between 240 and 540 in the back row
            // and between 580 and 730 in the front row, so the back row stays visible above.
            const double w = c.uniform(70, 160) * (1 + layer * 0.2);
            const double h = c.uniform(220, 520) * (1.0 - layer * 0.25);
            const double top = 760 - h + layer * 40;
            p->fillRect(QRectF(x, top, w, kH - top), body);
            if (c.uniform(0, 1) < 0.4) {
                p->fillPath(roof(x + w / 2, top - w * 0.18, w * 1.05, w * 0.18), body);
            }
            // Windows.
            for (double wy = top + 16; wy < 800; wy += 22) {
                // The bound keeps a window, 8 units wide, at least 4 units inside the tower's
                // right edge.
                for (double wx = x + 10; wx < x + w - 12; wx += 18) {
                    // An unlit window costs one draw and a lit one two, so changing the window
                    // grid also changes the towers and signs that follow.
                    if (c.uniform(0, 1) < 0.22) {
                        const QColor lit = c.uniform(0, 1) < 0.5
                                               ? QColor(255, 214, 150, 150)
                                               : QColor(s.b.red(), s.b.green(), s.b.blue(), 120);
                        p->fillRect(QRectF(wx, wy, 8, 11), lit);
                    }
                }
            }
            // Signs on the nearest layers.
            static const QStringList words = {
                QStringLiteral("龍門"), QStringLiteral("夜市"), QStringLiteral("茶"),
                QStringLiteral("麻雀"), QStringLiteral("酒家"), QStringLiteral("福"),
                QStringLiteral("東風"), QStringLiteral("發財"), QStringLiteral("中")};
            // The word list is static and shared by plates painted on different threads. That
            // works because C++ initialises it exactly once and it is only read afterwards.
            if (layer > 0 && c.uniform(0, 1) < 0.6) {
                const QString word = words.at(static_cast<qsizetype>(
                    randomBounded(c.rng, static_cast<std::uint64_t>(words.size()))));
                const bool vertical = c.uniform(0, 1) < 0.6;
                const QColor colour = c.uniform(0, 1) < 0.5 ? s.a : s.b;
                // A sign allows 46 units per character plus a margin of 20: 66 for one character,
                // 112 for two.
                const double len = 46.0 * word.size() + 20;
                const QRectF box = vertical ? QRectF(x + w * 0.5 - 26, top + 30, 52, len)
                                            : QRectF(x + w * 0.5 - len / 2, top + 40, len, 56);
                neonSign(*glowPainter, *p, box, word, colour, vertical);
            }
            x += w + c.uniform(4, 30);
        }
    }
    // The street: wet asphalt with reflections of the glow, or a dark quay.
    QLinearGradient street(0, 790, 0, kH);
    street.setColorAt(0, QColor(10, 8, 18));
    street.setColorAt(1, QColor(4, 4, 8));
    // The street covers the feet of the towers, which were filled down to the bottom edge, and the
    // windows that reach just below 790.
    p->fillRect(QRectF(0, 790, kW, 110), street);
    // Both painters must end here: the glow layer has to be finished before it is read, and
    // compose() needs the plate for itself.
    glowPainter.reset();
    p.reset();
    // The wide and the narrow blur are added as light and form the bloom around the tubes. The
    // last pass lays the sharp layer over them normally, so the tubes keep their own colour.
    c.compose(glow, 18, 0.9, QPainter::CompositionMode_Plus);
    c.compose(glow, 3, 0.8, QPainter::CompositionMode_Plus);
    c.compose(glow, 0, 1.0);
    if (s.wet) {
        // The reflection is taken after the glow, so the light of the signs is in it. It copies
        // the band from 500 to 790, flips it upside down and lays it from 790 downwards; the plate
        // ends at 900, so what shows is the 110 units just above the street.
        QImage mirrored = c.image
                              .copy(QRect(0, static_cast<int>(500 * c.scale), c.image.width(),
                                          static_cast<int>(290 * c.scale)))
                              .mirrored(false, true);
        ImageEffects::blur(mirrored, 6 * c.scale);
        QPainter q(&c.image);
        q.setOpacity(0.35);
        // This painter works in pixels, hence the scaling of the position by hand.
        q.drawImage(QPointF(0, 790 * c.scale), mirrored);
    }
    grain(c, 0.04, false);
    vignette(c, 0.4);
}

// ---- Snow Temple ----

struct Snow {
    // Filled by position in jobs(). light is left invalid for dark windows, and haze is the
    // opacity of a final veil from 0 to 1, where 0 leaves it out.
    QColor skyTop, skyBottom, mountain, temple, snow, light;
    bool moon;
    double haze;
};

void snowTemple(Canvas& c, const Snow& s) {
    sky(c, {{0, s.skyTop}, {0.7, s.skyBottom}, {1, s.skyBottom}});
    if (s.moon) {
        disc(c, QPointF(380, 170), 40, QColor(240, 244, 255), 3.5);
    }
    // The farther range has the sharper peaks, and more snow is mixed into its tops than into
    // those of the nearer range.
    ridge(c, 520, 300, 300, mix(s.mountain, s.snow, 0.55), mix(s.mountain, s.skyBottom, 0.5), 4,
          1.6);
    ridge(c, 640, 200, 240, mix(s.mountain, s.snow, 0.25), mix(s.mountain, s.skyBottom, 0.3), 2,
          1.3);
    mist(c, 640, 160, QColor(s.skyBottom.red(), s.skyBottom.green(), s.skyBottom.blue(), 170));
    {
        auto p = c.painter();
        // The temple on its terrace, snow on every roof.
        p->fillRect(QRectF(560, 700, 480, 40), s.temple.lighter(120));
        pavilion(*p, 800, 700, 380, 3, s.temple, s.temple.lighter(130), s.light);
        // This loop retraces the steps of pavilion() with the same width, base and factors, to
        // find each roof again. For the ground storey the body takes 121.6 units, so its roof
        // stands on 578.4; the next storey starts at 510.
        double y = 700;
        for (int storey = 0; storey < 3; ++storey) {
            const double w = 380 * (1.0 - storey * 0.22);
            y -= w * 0.32;
            const double roofH = w * 0.2;
            // The cap has the roof's width but only 45% of its height, so the roof's own colour
            // still shows along the lower part.
            QPainterPath cap = roof(800, y - roofH, w * 1.2, roofH * 0.45);
            p->fillPath(cap, s.snow);
            y -= roofH * 0.9;
        }
        // Snowy ground and pines.
        QPainterPath ground;
        // The snow is painted after the temple and buries the foot of the terrace: at the centre
        // its edge lies at 735, the terrace ends at 740.
        ground.moveTo(0, 740);
        ground.quadTo(400, 700, 800, 735);
        ground.quadTo(1200, 770, 1600, 720);
        ground.lineTo(1600, 900);
        ground.lineTo(0, 900);
        ground.closeSubpath();
        QLinearGradient g(0, 700, 0, 900);
        g.setColorAt(0, s.snow);
        g.setColorAt(1, mix(s.snow, s.skyTop, 0.35));
        p->fillPath(ground, g);
        for (int i = 0; i < 7; ++i) {
            // Three trees stand on the left and four from 1120 on, which leaves the middle free
            // for the temple.
            const double x = i < 3 ? 60 + i * 130 + c.uniform(-20, 20)
                                   : 1120 + (i - 3) * 120 + c.uniform(-20, 20);
            const double h = c.uniform(160, 260);
            const QColor ink = mix(s.mountain.darker(180), QColor(20, 40, 40), 0.4);
            QPainterPath tree;
            for (int k = 0; k < 5; ++k) {
                // ty is the tip of a tier and tw half its width. The tiers step down the tree and
                // widen, from 24 to 64 units each side for a height of 200.
                const double ty = 760 - h + k * h * 0.17;
                const double tw = h * (0.12 + k * 0.05);
                tree.moveTo(x, ty);
                tree.lineTo(x + tw, ty + h * 0.24);
                tree.lineTo(x - tw, ty + h * 0.24);
                tree.closeSubpath();
            }
            p->fillPath(tree, ink);
            p->fillRect(QRectF(x - 4, 760 - h * 0.1, 8, h * 0.12), ink);
            // Snow resting on the branches.
            for (int k = 0; k < 5; ++k) {
                // The snow lies halfway down each tier and ends short of its edges, with a slight
                // slant so that it looks less regular.
                const double ty = 760 - h + k * h * 0.17 + h * 0.12;
                const double tw = h * (0.12 + k * 0.05) * 0.7;
                p->setPen(QPen(s.snow, 4, Qt::SolidLine, Qt::RoundCap));
                p->drawLine(QPointF(x - tw * 0.6, ty + 6), QPointF(x + tw * 0.5, ty + 2));
            }
            p->setPen(Qt::NoPen);
        }
    }
    // The veil covers the finished scene, temple and trees included, and so fades near and far
    // alike.
    if (s.haze > 0) {
        auto p = c.painter();
        QColor veil = s.skyBottom;
        veil.setAlphaF(static_cast<float>(s.haze));
        p->fillRect(QRectF(0, 0, kW, kH), veil);
    }
    grain(c, 0.03, false);
    vignette(c, 0.25);
}

// ---- The fallback backdrop and the iron texture ----

void parchment(Canvas& c) {
    // The ridges below are translucent, so this paper tone shows through them.
    sky(c, {{0, rgb(246, 236, 212)}, {1, rgb(228, 212, 180)}});
    disc(c, QPointF(1180, 230), 60, rgb(176, 40, 36), 2.0);
    ridge(c, 640, 220, 280, rgb(150, 140, 124, 150), rgb(200, 190, 170, 60), 5);
    ridge(c, 760, 160, 220, rgb(110, 100, 90, 180), rgb(190, 176, 150, 60), 2);
    grain(c, 0.07, true);
    vignette(c, 0.25);
}

void iron(Canvas& c) {
    // Dark forged metal: blotchy, streaked with hammer marks and fine pits.
    const std::uint32_t seed = c.seed();
    // Writes each pixel outright, so nothing of the canvas beneath remains. The coarse patterns
    // are looked up in design units, while the pits are looked up by pixel.
    QImage& img = c.image;
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double u = x / c.scale;
            const double v = y / c.scale;
            double t = 0.32 + 0.35 * (fractalNoise(u / 90.0, v / 90.0, seed, 5) - 0.5);
            // Noise stretched to 4 by 60 units gives vertical streaks. The offsets added to the
            // seed make separate patterns out of the single draw.
            t += 0.12 * (fractalNoise(u / 4.0, v / 60.0, seed + 9, 3) - 0.5);
            t += 0.08 * (hashNoise(x, y, seed + 4) - 0.5);
            // Rust appears only where its noise exceeds 0.62; a value of 0.8 gives about 0.25. A
            // grey of 81 then becomes roughly 99, 85 and 78, a brownish tone. Without rust blue is
            // 4% stronger than the rest, which looks like cool steel.
            const double rust =
                std::max(0.0, fractalNoise(u / 140.0, v / 140.0, seed + 21, 4) - 0.62) * 1.4;
            const int g = std::clamp(static_cast<int>(t * 255), 0, 255);
            row[x] = qRgb(std::clamp(static_cast<int>(g * (1.0 + rust * 0.9)), 0, 255),
                          std::clamp(static_cast<int>(g * (1.0 + rust * 0.2)), 0, 255),
                          std::clamp(static_cast<int>(g * (1.04 - rust * 0.3)), 0, 255));
        }
    }
}

// One output file: name is its base name, and seed starts the random stream of its canvas. square
// selects the fixed texture size instead of the plate size from the command line.
struct Job {
    QString name;
    std::uint64_t seed;
    std::function<void(Canvas&)> paint;
    bool square = false;
};

QList<Job> jobs() {
    QList<Job> list;
    const InkScene dawn{rgb(236, 224, 204), rgb(246, 232, 212), rgb(150, 158, 168),
                        rgb(40, 48, 56),    rgb(240, 232, 220), true,
                        rgb(214, 68, 48),   QPointF(1120, 250), 1.0};
    // This scene has no sun, so the sun's colour and position stay empty and are not read.
    const InkScene karst{rgb(214, 222, 214),
                         rgb(232, 236, 228),
                         rgb(140, 160, 152),
                         rgb(30, 50, 46),
                         rgb(236, 240, 232),
                         false,
                         {},
                         {},
                         2.2};
    const InkScene dusk{rgb(170, 150, 186), rgb(236, 190, 176), rgb(130, 110, 140),
                        rgb(44, 32, 54),    rgb(230, 200, 200), true,
                        rgb(246, 170, 120), QPointF(420, 380),  1.3};
    const InkScene night{rgb(20, 30, 56),    rgb(56, 72, 104),   rgb(70, 86, 116),
                         rgb(12, 18, 30),    rgb(90, 110, 140),  true,
                         rgb(236, 238, 226), QPointF(1240, 180), 1.6};
    // The scenes are captured by value because they are locals of jobs() and gone by the time the
    // functions run.
    list << Job{"bg_mountain_1", 101, [=](Canvas& c) { inkMountains(c, dawn); }}
         << Job{"bg_mountain_2", 102, [=](Canvas& c) { inkMountains(c, karst); }}
         << Job{"bg_mountain_3", 103, [=](Canvas& c) { inkMountains(c, dusk); }}
         << Job{"bg_mountain_4", 104, [=](Canvas& c) { inkMountains(c, night); }};
    const QColor jade(40, 110, 90);
    list << Job{"bg_courtyard_1", 201,
                [=](Canvas& c) {
                    // The values follow the order of Courtyard. The empty colour is invalid and so
                    // switches off lanterns and lit windows; the last two flags are blossom and
                    // rain.
                    courtyard(c, {rgb(120, 150, 146),
                                  rgb(170, 190, 184),
                                  rgb(196, 200, 190),
                                  rgb(30, 80, 70),
                                  rgb(140, 40, 36),
                                  rgb(120, 130, 124),
                                  {},
                                  false,
                                  true});
                }}
         << Job{"bg_courtyard_2", 202,
                [=](Canvas& c) {
                    courtyard(c, {rgb(150, 200, 210),
                                  rgb(236, 236, 214),
                                  rgb(236, 226, 204),
                                  jade,
                                  rgb(170, 44, 36),
                                  rgb(176, 166, 146),
                                  {},
                                  false,
                                  false});
                }}
         << Job{"bg_courtyard_3", 203,
                [=](Canvas& c) {
                    courtyard(c, {rgb(200, 214, 220),
                                  rgb(244, 232, 226),
                                  rgb(240, 230, 216),
                                  jade,
                                  rgb(170, 44, 36),
                                  rgb(190, 176, 160),
                                  {},
                                  true,
                                  false});
                }}
         << Job{"bg_courtyard_4", 204,
                [=](Canvas& c) {
                    courtyard(c, {rgb(24, 50, 60), rgb(110, 90, 80), rgb(80, 76, 70),
                                  rgb(16, 44, 40), rgb(100, 30, 26), rgb(60, 56, 52),
                                  rgb(255, 196, 110, 200), false, false});
                }}
         << Job{"bg_courtyard_5", 205, [=](Canvas& c) {
                    courtyard(c, {rgb(14, 30, 36), rgb(44, 70, 74), rgb(50, 60, 58),
                                  rgb(14, 40, 36), rgb(90, 30, 26), rgb(36, 44, 44),
                                  rgb(255, 190, 100, 180), false, true});
                }};
    list << Job{"bg_neon_1", 301,
                [](Canvas& c) {
                    // The flag at the end is wet, which adds the reflection in the street.
                    neonCity(c, {rgb(10, 6, 30), rgb(60, 20, 70), rgb(255, 40, 160),
                                 rgb(40, 220, 255), true});
                }}
         << Job{"bg_neon_2", 302,
                [](Canvas& c) {
                    neonCity(c, {rgb(6, 14, 30), rgb(20, 50, 70), rgb(255, 140, 40),
                                 rgb(40, 240, 200), false});
                }}
         << Job{"bg_neon_3", 303,
                [](Canvas& c) {
                    neonCity(c, {rgb(12, 4, 28), rgb(50, 20, 80), rgb(170, 80, 255),
                                 rgb(80, 255, 120), true});
                }}
         << Job{"bg_neon_4", 304, [](Canvas& c) {
                    neonCity(c, {rgb(20, 4, 10), rgb(70, 14, 30), rgb(255, 50, 60),
                                 rgb(60, 140, 255), false});
                }};
    list << Job{"bg_snow_1", 401,
                [](Canvas& c) {
                    // The last two values are moon and haze.
                    snowTemple(c, {rgb(150, 180, 210),
                                   rgb(220, 230, 238),
                                   rgb(110, 130, 150),
                                   rgb(120, 40, 36),
                                   rgb(246, 248, 252),
                                   {},
                                   false,
                                   0.0});
                }}
         << Job{"bg_snow_2", 402,
                [](Canvas& c) {
                    snowTemple(c, {rgb(120, 110, 170), rgb(236, 196, 206), rgb(110, 100, 140),
                                   rgb(100, 36, 40), rgb(246, 236, 244), rgb(255, 200, 120, 200),
                                   false, 0.0});
                }}
         << Job{"bg_snow_3", 403,
                [](Canvas& c) {
                    snowTemple(c,
                               {rgb(10, 18, 40), rgb(40, 60, 96), rgb(40, 56, 86), rgb(60, 24, 28),
                                rgb(200, 214, 236), rgb(255, 200, 110, 220), true, 0.0});
                }}
         << Job{"bg_snow_4", 404, [](Canvas& c) {
                    snowTemple(c, {rgb(190, 198, 206),
                                   rgb(230, 234, 238),
                                   rgb(150, 160, 170),
                                   rgb(110, 44, 40),
                                   rgb(248, 250, 252),
                                   {},
                                   false,
                                   0.35});
                }};
    list << Job{"background_01", 501, parchment};
    list << Job{"dynasty_iron_texture", 601, iron, true};
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this has to be set first.
    // Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qWarning("usage: backdrop_generator <output folder> [width height]");
        return 2;
    }
    const QString folder = args.at(1);
    // Width and height count only as a pair: with just one of them given, both defaults apply.
    const int width = args.size() > 3 ? args.at(2).toInt() : 2560;
    const int height = args.size() > 3 ? args.at(3).toInt() : 1440;
    // Text that is no number converts to 0 and is refused here as too small. The folder is created
    // only once the size has passed.
    if (width < 16 || height < 9 || !QDir().mkpath(folder)) {
        qWarning("backdrop_generator: bad size or folder");
        return 2;
    }
    const QList<Job> all = jobs();
    // Jobs run in parallel, each with its own canvas and random stream, so the threads' timing
    // does not affect the pictures. The call blocks until the last job is done, which keeps the
    // captured references valid, and the results come back in the order of the jobs.
    const QList<bool> results = QtConcurrent::blockingMapped(all, [&](const Job& job) {
        const Plate plate =
            job.square ? Plate{1024, 1024, job.seed} : Plate{width, height, job.seed};
        Canvas canvas(plate);
        if (job.square) {
            // Replaces the 0.64 the constructor derives from the width, so that a texture is 512
            // design units across.
            canvas.scale = 1024 / 512.0;
        }
        job.paint(canvas);
        // JPEG stores no alpha, so the plate is converted to an opaque format before saving.
        return canvas.image.convertToFormat(QImage::Format_RGB32)
            .save(folder + u'/' + job.name + QStringLiteral(".jpg"), "JPEG", 86);
    });
    // Stops at the first plate that failed and returns 1; files already written stay in the
    // folder. Wrong arguments return 2 instead.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!results.at(i)) {
            qWarning("backdrop_generator: could not write %s", qPrintable(all.at(i).name));
            return 1;
        }
    }
    return 0;
}
