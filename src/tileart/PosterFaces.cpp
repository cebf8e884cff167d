// The Legend Posters set: 31 motifs in one poster style. Each poster is a card in its own
// colour pair (ground and motif), with a fine inner frame and corner studs; the motif is a bold
// silhouette so that it reads at the smallest tile size.
#include <QHash>
#include <QMutex>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <array>
#include <cmath>
#include <numbers>

#include "tileart/FaceDrawing.h"
#include "tileart/TileFacePainter.h"

namespace TileFacePainter {
namespace {

using namespace FaceDrawing;
constexpr double kPi = std::numbers::pi;

struct Poster {
    QColor ground;
    QColor ink;
};

// Colour pairs, one per poster number (1-based order).
const std::array<Poster, kPosterCount> kPosters = {{
    {{190, 56, 40}, {250, 234, 200}},   // lattice
    {{36, 52, 112}, {232, 192, 92}},    // clouds
    {{18, 108, 118}, {246, 240, 225}},  // waves
    {{28, 88, 60}, {234, 198, 98}},     // coin
    {{148, 22, 42}, {242, 202, 112}},   // knot
    {{214, 152, 52}, {70, 40, 24}},     // fan
    {{26, 30, 52}, {226, 66, 52}},      // lantern
    {{58, 98, 140}, {252, 250, 244}},   // crane
    {{52, 46, 52}, {242, 152, 172}},    // plum blossom
    {{176, 206, 186}, {28, 70, 60}},    // mountains
    {{22, 42, 84}, {246, 152, 52}},     // sun
    {{62, 40, 104}, {250, 232, 152}},   // moon
    {{232, 202, 150}, {122, 30, 30}},   // pagoda
    {{242, 232, 202}, {38, 108, 58}},   // bamboo
    {{38, 118, 108}, {250, 176, 194}},  // lotus
    {{38, 88, 150}, {250, 142, 60}},    // koi
    {{108, 118, 48}, {246, 236, 202}},  // gourd
    {{150, 172, 122}, {236, 112, 92}},  // peach
    {{108, 68, 40}, {242, 202, 112}},   // bell
    {{150, 50, 30}, {246, 226, 192}},   // drum
    {{30, 62, 150}, {246, 246, 240}},   // vase
    {{222, 182, 62}, {176, 30, 40}},    // parasol
    {{96, 160, 214}, {252, 222, 80}},   // kite
    {{192, 112, 112}, {72, 30, 52}},    // moon bridge
    {{222, 226, 226}, {20, 80, 60}},    // pine
    {{182, 152, 202}, {70, 30, 92}},    // butterfly
    {{122, 80, 50}, {152, 212, 172}},   // teapot
    {{30, 60, 40}, {242, 202, 62}},     // ginkgo
    {{26, 26, 30}, {242, 192, 62}},     // chrysanthemum
    {{62, 142, 132}, {20, 30, 62}},     // boat
    {{246, 238, 220}, {200, 52, 32}},   // gate
}};

QPainterPath circle(double x, double y, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

QPainterPath rect(double x, double y, double w, double h, double radius = 0) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return p;
}

QPainterPath stroked(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

QPainterPath rotated(const QPainterPath& path, double degrees, QPointF about = {}) {
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPainterPath petalRing(int count, double inner, double outer, double width) {
    QPainterPath all;
    for (int i = 0; i < count; ++i) {
        QPainterPath petal;
        petal.moveTo(0, -inner);
        petal.cubicTo(width, -inner - (outer - inner) * 0.3, width, -outer + 0.05, 0, -outer);
        petal.cubicTo(-width, -outer + 0.05, -width, -inner - (outer - inner) * 0.3, 0, -inner);
        all.addPath(rotated(petal, i * 360.0 / count));
    }
    return all;
}

// Motifs in a unit box (-1..1 on both axes). Each returns the ink path; `accent` collects
// small parts drawn in the ground colour on top of the ink.
QPainterPath motif(int n, QPainterPath& accent) {
    QPainterPath p;
    switch (n) {
        case 1: {  // window lattice
            p = rect(-0.85, -0.85, 1.7, 1.7, 0.08).subtracted(rect(-0.7, -0.7, 1.4, 1.4, 0.04));
            QPainterPath bars;
            for (double t : {-0.35, 0.0, 0.35}) {
                bars.addRect(QRectF(t - 0.05, -0.7, 0.1, 1.4));
                bars.addRect(QRectF(-0.7, t - 0.05, 1.4, 0.1));
            }
            p = p.united(bars).united(rotated(rect(-0.28, -0.28, 0.56, 0.56), 45)
                                          .subtracted(rotated(rect(-0.17, -0.17, 0.34, 0.34), 45)));
            break;
        }
        case 2: {  // auspicious clouds
            QPainterPath c = circle(-0.35, 0.1, 0.38)
                                 .united(circle(0.15, -0.15, 0.45))
                                 .united(circle(0.5, 0.2, 0.32));
            c = c.united(rect(-0.75, 0.1, 1.55, 0.42, 0.2));
            p = c.subtracted(circle(0.15, -0.15, 0.2)).subtracted(circle(-0.35, 0.1, 0.16));
            p = p.united(circle(0.15, -0.15, 0.08)).united(circle(-0.35, 0.1, 0.06));
            QPainterPath small = circle(-0.45, -0.6, 0.18)
                                     .united(circle(-0.2, -0.65, 0.22))
                                     .united(rect(-0.62, -0.6, 0.6, 0.18, 0.09));
            p = p.united(small);
            QPainterPath tail;
            tail.moveTo(0.55, 0.55);
            tail.cubicTo(0.8, 0.7, 0.9, 0.45, 0.75, 0.38);
            p = p.united(stroked(tail, 0.1));
            break;
        }
        case 3: {  // waves (seigaiha)
            for (int row = 0; row < 3; ++row) {
                for (int col = -1; col <= 2; ++col) {
                    const double cx = -0.75 + col * 0.75 + (row % 2 ? 0.375 : 0.0);
                    const double cy = -0.35 + row * 0.42;
                    if (cx < -1.1 || cx > 1.1) {
                        continue;
                    }
                    QPainterPath fan;
                    for (double r : {0.4, 0.27, 0.14}) {
                        fan.addEllipse(QPointF(cx, cy), r, r);
                    }
                    fan.setFillRule(Qt::OddEvenFill);
                    p = p.subtracted(circle(cx, cy, 0.42)).united(fan);
                }
            }
            p = p.intersected(rect(-0.9, -0.8, 1.8, 1.6, 0.1));
            break;
        }
        case 4: {  // coin with square hole
            p = circle(0, 0, 0.85).subtracted(circle(0, 0, 0.72)).united(circle(0, 0, 0.62));
            p = p.subtracted(rect(-0.22, -0.22, 0.44, 0.44));
            p = p.united(rect(-0.22, -0.22, 0.44, 0.44).subtracted(rect(-0.14, -0.14, 0.28, 0.28)));
            for (int i = 0; i < 4; ++i) {
                const double a = kPi / 4 + i * kPi / 2;
                accent.addEllipse(QPointF(std::cos(a), std::sin(a)) * 0.42, 0.07, 0.07);
            }
            break;
        }
        case 5: {  // endless knot
            QPainterPath grid;
            for (double t : {-0.3, 0.0, 0.3}) {
                grid.moveTo(t, -0.55);
                grid.lineTo(t, 0.55);
                grid.moveTo(-0.55, t);
                grid.lineTo(0.55, t);
            }
            grid.addRect(QRectF(-0.55, -0.55, 1.1, 1.1));
            p = rotated(stroked(grid, 0.12, Qt::SquareCap), 45);
            for (int i = 0; i < 4; ++i) {
                const double a = i * kPi / 2 - kPi / 2;
                p = p.united(stroked(QPainterPath(), 0));
                QPainterPath loop;
                loop.addEllipse(QPointF(std::cos(a), std::sin(a)) * 0.82, 0.14, 0.14);
                p = p.united(stroked(loop, 0.1));
            }
            break;
        }
        case 6: {  // folding fan
            QPainterPath fan;
            fan.moveTo(0, 0.7);
            fan.arcTo(QRectF(-0.95, -0.65, 1.9, 2.7), 30, 120);
            fan.closeSubpath();
            p = fan.subtracted(circle(0, 0.7, 0.32));
            for (int i = 0; i <= 8; ++i) {
                const double a = (30 + i * 15.0) * kPi / 180.0;
                QPainterPath rib;
                rib.moveTo(0, 0.7);
                rib.lineTo(std::cos(a) * 1.35, 0.7 - std::sin(a) * 1.35);
                accent.addPath(
                    stroked(rib, 0.035).intersected(fan.subtracted(circle(0, 0.7, 0.34))));
            }
            p = p.united(circle(0, 0.7, 0.1));
            break;
        }
        case 7: {  // lantern
            p.addEllipse(QRectF(-0.6, -0.55, 1.2, 1.1));
            p = p.united(rect(-0.3, -0.72, 0.6, 0.2, 0.05))
                    .united(rect(-0.3, 0.52, 0.6, 0.2, 0.05));
            p = p.united(rect(-0.03, -0.95, 0.06, 0.25)).united(rect(-0.04, 0.7, 0.08, 0.12));
            p = p.united(rect(-0.1, 0.8, 0.2, 0.18, 0.04));
            for (double x : {-0.3, 0.0, 0.3}) {
                QPainterPath rib;
                rib.moveTo(x * 0.9, -0.5);
                rib.quadTo(x * 1.9, 0, x * 0.9, 0.5);
                accent.addPath(stroked(rib, 0.04));
            }
            break;
        }
        case 8: {  // crane in flight
            QPainterPath wing;
            wing.moveTo(-0.1, 0.05);
            wing.cubicTo(-0.4, -0.5, -0.8, -0.7, -0.98, -0.62);
            wing.cubicTo(-0.8, -0.4, -0.6, -0.1, -0.25, 0.2);
            wing.closeSubpath();
            QPainterPath wing2;
            wing2.moveTo(0.1, 0.05);
            wing2.cubicTo(0.4, -0.4, 0.75, -0.55, 0.95, -0.45);
            wing2.cubicTo(0.75, -0.2, 0.5, 0.05, 0.2, 0.22);
            wing2.closeSubpath();
            QPainterPath body;
            body.addEllipse(QRectF(-0.32, 0.0, 0.64, 0.3));
            QPainterPath neck;
            neck.moveTo(0.2, 0.12);
            neck.cubicTo(0.5, 0.1, 0.6, 0.3, 0.82, 0.28);
            QPainterPath legs;
            legs.moveTo(-0.25, 0.2);
            legs.lineTo(-0.85, 0.5);
            p = wing.united(wing2)
                    .united(body)
                    .united(stroked(neck, 0.1))
                    .united(stroked(legs, 0.05));
            p = p.united(circle(0.84, 0.27, 0.08));
            QPainterPath beak;
            beak.moveTo(0.88, 0.24);
            beak.lineTo(1.0, 0.34);
            beak.lineTo(0.86, 0.32);
            p = p.united(beak);
            accent.addEllipse(QPointF(0.82, 0.22), 0.05, 0.04);
            // Dark wing tips.
            QPainterPath tips;
            tips.moveTo(-0.98, -0.62);
            tips.cubicTo(-0.85, -0.5, -0.75, -0.4, -0.7, -0.3);
            tips.lineTo(-0.6, -0.5);
            tips.closeSubpath();
            accent.addPath(tips);
            break;
        }
        case 9: {  // plum blossom
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                p = p.united(circle(std::cos(a) * 0.42, std::sin(a) * 0.42, 0.36));
            }
            accent.addEllipse(QPointF(0, 0), 0.2, 0.2);
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + (i + 0.5) * 2 * kPi / 5;
                QPainterPath stamen;
                stamen.moveTo(0, 0);
                stamen.lineTo(std::cos(a) * 0.34, std::sin(a) * 0.34);
                accent.addPath(stroked(stamen, 0.035));
                accent.addEllipse(QPointF(std::cos(a), std::sin(a)) * 0.36, 0.05, 0.05);
            }
            break;
        }
        case 10: {  // mountains with a sun
            QPainterPath m;
            m.moveTo(-0.95, 0.7);
            m.lineTo(-0.45, -0.2);
            m.lineTo(-0.2, 0.15);
            m.lineTo(0.2, -0.6);
            m.lineTo(0.95, 0.7);
            m.closeSubpath();
            p = m.united(circle(-0.5, -0.6, 0.18));
            QPainterPath snow;
            snow.moveTo(0.2, -0.6);
            snow.lineTo(0.34, -0.35);
            snow.lineTo(0.22, -0.4);
            snow.lineTo(0.12, -0.3);
            snow.lineTo(0.06, -0.36);
            snow.closeSubpath();
            accent.addPath(snow);
            p = p.united(rect(-0.95, 0.78, 1.9, 0.08, 0.04));
            break;
        }
        case 11: {  // sun with rays
            p = circle(0, 0, 0.42);
            for (int i = 0; i < 12; ++i) {
                QPainterPath ray;
                ray.moveTo(-0.08, -0.52);
                ray.lineTo(0, -0.92);
                ray.lineTo(0.08, -0.52);
                ray.closeSubpath();
                p = p.united(rotated(ray, i * 30.0));
            }
            accent.addEllipse(QPointF(0, 0), 0.28, 0.28);
            p = p.united(circle(0, 0, 0.2));
            break;
        }
        case 12: {  // crescent moon and stars
            p = circle(-0.1, 0, 0.72).subtracted(circle(0.2, -0.15, 0.6));
            auto star = [](double x, double y, double r) {
                QPainterPath s;
                for (int i = 0; i < 10; ++i) {
                    const double a = -kPi / 2 + i * kPi / 5;
                    const double rr = i % 2 ? r * 0.42 : r;
                    const QPointF pt(x + std::cos(a) * rr, y + std::sin(a) * rr);
                    i == 0 ? s.moveTo(pt) : s.lineTo(pt);
                }
                s.closeSubpath();
                return s;
            };
            p = p.united(star(0.5, -0.1, 0.22))
                    .united(star(0.3, 0.45, 0.14))
                    .united(star(0.7, 0.4, 0.1));
            break;
        }
        case 13: {  // pagoda
            for (int i = 0; i < 3; ++i) {
                const double y = -0.55 + i * 0.45;
                const double w = 0.5 + i * 0.2;
                QPainterPath roof;
                roof.moveTo(-w - 0.15, y + 0.12);
                roof.quadTo(-w * 0.5, y + 0.05, -0.1, y - 0.12);
                roof.lineTo(0.1, y - 0.12);
                roof.quadTo(w * 0.5, y + 0.05, w + 0.15, y + 0.12);
                roof.lineTo(w - 0.05, y + 0.2);
                roof.lineTo(-w + 0.05, y + 0.2);
                roof.closeSubpath();
                p = p.united(roof).united(rect(-w * 0.65, y + 0.2, w * 1.3, 0.2));
                accent.addRect(QRectF(-0.07, y + 0.24, 0.14, 0.16));
            }
            p = p.united(rect(-0.03, -0.95, 0.06, 0.3)).united(rect(-0.8, 0.85, 1.6, 0.08));
            break;
        }
        case 14: {  // bamboo stalk and leaves
            p = rect(-0.5, -0.95, 0.14, 1.9, 0.05);
            for (double y : {-0.45, 0.1, 0.6}) {
                accent.addRect(QRectF(-0.52, y, 0.18, 0.04));
            }
            auto leaf = [](double angle, QPointF at, double len) {
                QPainterPath l;
                l.moveTo(0, 0);
                l.cubicTo(len * 0.3, -len * 0.12, len * 0.7, -len * 0.1, len, 0);
                l.cubicTo(len * 0.7, len * 0.1, len * 0.3, len * 0.12, 0, 0);
                QTransform t;
                t.translate(at.x(), at.y());
                t.rotate(angle);
                return t.map(l);
            };
            for (auto [a, x, y, len] : {std::tuple{-30.0, -0.36, -0.45, 0.95},
                                        {-5.0, -0.36, -0.45, 0.8},
                                        {25.0, -0.36, -0.45, 0.7},
                                        {-40.0, -0.36, 0.1, 0.9},
                                        {10.0, -0.36, 0.1, 0.85},
                                        {150.0, -0.5, 0.6, 0.5}}) {
                p = p.united(leaf(a, {x, y}, len));
            }
            break;
        }
        case 15: {  // lotus
            for (int i = -2; i <= 2; ++i) {
                QPainterPath petal;
                petal.moveTo(0, 0.5);
                petal.cubicTo(0.32, 0.2, 0.3, -0.3, 0, -0.7);
                petal.cubicTo(-0.3, -0.3, -0.32, 0.2, 0, 0.5);
                p = p.united(rotated(petal, i * 24.0, {0, 0.5}));
            }
            for (int i = -2; i <= 2; ++i) {
                QPainterPath vein;
                vein.moveTo(0, 0.42);
                vein.lineTo(0, -0.45);
                accent.addPath(rotated(stroked(vein, 0.03), i * 24.0, {0, 0.5}));
            }
            QPainterPath water;
            water.addEllipse(QRectF(-0.85, 0.5, 1.7, 0.3));
            p = p.united(water.subtracted(circle(0, 0.55, 0.12)));
            break;
        }
        case 16: {  // koi
            QPainterPath fish;
            fish.moveTo(-0.75, -0.1);
            fish.cubicTo(-0.5, -0.5, 0.2, -0.45, 0.45, 0.0);
            fish.lineTo(0.85, -0.35);
            fish.lineTo(0.75, 0.05);
            fish.lineTo(0.9, 0.4);
            fish.lineTo(0.45, 0.1);
            fish.cubicTo(0.2, 0.45, -0.5, 0.4, -0.75, -0.1);
            p = rotated(fish, -18);
            QPainterPath fin;
            fin.moveTo(-0.1, -0.35);
            fin.quadTo(0.05, -0.7, 0.2, -0.3);
            p = p.united(rotated(fin, -18));
            accent.addEllipse(rotated(circle(-0.52, -0.12, 0.06), -18).boundingRect());
            for (int i = 0; i < 3; ++i) {
                QPainterPath scale;
                scale.arcMoveTo(QRectF(-0.3 + i * 0.22, -0.2, 0.24, 0.3), 90);
                scale.arcTo(QRectF(-0.3 + i * 0.22, -0.2, 0.24, 0.3), 90, 180);
                accent.addPath(rotated(stroked(scale, 0.035), -18));
            }
            p = p.united(stroked(rotated(
                                     [] {
                                         QPainterPath r;
                                         r.moveTo(-0.9, 0.75);
                                         r.quadTo(-0.45, 0.6, 0, 0.75);
                                         r.quadTo(0.45, 0.9, 0.9, 0.75);
                                         return r;
                                     }(),
                                     0),
                                 0.06));
            break;
        }
        case 17: {  // gourd
            p = circle(0, 0.35, 0.52)
                    .united(circle(0, -0.3, 0.33))
                    .united(rect(-0.14, -0.45, 0.28, 0.5));
            p = p.united(rect(-0.05, -0.8, 0.1, 0.2, 0.03));
            accent.addRect(QRectF(-0.3, -0.06, 0.6, 0.07));
            QPainterPath leaf;
            leaf.moveTo(0.05, -0.72);
            leaf.cubicTo(0.3, -0.95, 0.6, -0.8, 0.6, -0.65);
            leaf.cubicTo(0.4, -0.55, 0.2, -0.6, 0.05, -0.72);
            p = p.united(leaf);
            accent.addEllipse(QPointF(-0.2, 0.25), 0.1, 0.16);
            break;
        }
        case 18: {  // peach with leaves
            QPainterPath peach;
            peach.moveTo(0.05, -0.62);
            peach.cubicTo(0.35, -0.45, 0.8, -0.3, 0.72, 0.2);
            peach.cubicTo(0.66, 0.62, 0.3, 0.8, 0.0, 0.8);
            peach.cubicTo(-0.3, 0.8, -0.66, 0.62, -0.72, 0.2);
            peach.cubicTo(-0.8, -0.3, -0.3, -0.45, 0.05, -0.62);
            p = peach;
            QPainterPath crease;
            crease.moveTo(0.05, -0.55);
            crease.cubicTo(-0.15, -0.2, -0.12, 0.35, 0.02, 0.72);
            accent.addPath(stroked(crease, 0.05));
            QPainterPath leaf;
            leaf.moveTo(0.05, -0.6);
            leaf.cubicTo(-0.2, -0.95, -0.6, -0.9, -0.72, -0.75);
            leaf.cubicTo(-0.45, -0.55, -0.2, -0.55, 0.05, -0.6);
            QPainterPath leaf2;
            leaf2.moveTo(0.05, -0.6);
            leaf2.cubicTo(0.3, -0.92, 0.6, -0.95, 0.72, -0.82);
            leaf2.cubicTo(0.5, -0.6, 0.25, -0.56, 0.05, -0.6);
            p = p.united(leaf).united(leaf2);
            accent.addEllipse(QPointF(0.32, 0.05), 0.12, 0.2);
            break;
        }
        case 19: {  // temple bell
            QPainterPath bell;
            bell.moveTo(-0.3, -0.6);
            bell.cubicTo(-0.3, -0.8, 0.3, -0.8, 0.3, -0.6);
            bell.lineTo(0.42, 0.45);
            bell.lineTo(0.55, 0.6);
            bell.lineTo(-0.55, 0.6);
            bell.lineTo(-0.42, 0.45);
            bell.closeSubpath();
            p = bell.united(rect(-0.15, -0.95, 0.3, 0.22, 0.08)).united(circle(0, 0.75, 0.12));
            for (double y : {-0.3, 0.25}) {
                accent.addRect(QRectF(-0.45, y, 0.9, 0.05));
            }
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 3; ++c) {
                    accent.addEllipse(QPointF(-0.18 + c * 0.18, -0.17 + r * 0.16), 0.04, 0.04);
                }
            }
            break;
        }
        case 20: {  // drum
            p.addEllipse(QRectF(-0.75, -0.6, 1.5, 0.4));
            p = p.united(rect(-0.75, -0.4, 1.5, 0.9)).united([] {
                QPainterPath b;
                b.addEllipse(QRectF(-0.75, 0.3, 1.5, 0.4));
                return b;
            }());
            accent.addEllipse(QRectF(-0.62, -0.55, 1.24, 0.28));
            for (int i = 0; i < 7; ++i) {
                accent.addEllipse(QPointF(-0.6 + i * 0.2, -0.2), 0.04, 0.04);
                accent.addEllipse(QPointF(-0.6 + i * 0.2, 0.42), 0.04, 0.04);
            }
            QPainterPath sticks;
            sticks.moveTo(-0.2, -0.5);
            sticks.lineTo(-0.75, -0.95);
            sticks.moveTo(0.2, -0.5);
            sticks.lineTo(0.75, -0.95);
            p = p.united(stroked(sticks, 0.07))
                    .united(circle(-0.75, -0.95, 0.08))
                    .united(circle(0.75, -0.95, 0.08));
            break;
        }
        case 21: {  // vase
            QPainterPath vase;
            vase.moveTo(-0.15, -0.8);
            vase.lineTo(0.15, -0.8);
            vase.cubicTo(0.15, -0.6, 0.7, -0.45, 0.55, 0.2);
            vase.cubicTo(0.45, 0.55, 0.25, 0.7, 0.3, 0.85);
            vase.lineTo(-0.3, 0.85);
            vase.cubicTo(-0.25, 0.7, -0.45, 0.55, -0.55, 0.2);
            vase.cubicTo(-0.7, -0.45, -0.15, -0.6, -0.15, -0.8);
            p = vase.united(rect(-0.22, -0.9, 0.44, 0.12, 0.04));
            QPainterPath band;
            band.addEllipse(QRectF(-0.3, -0.3, 0.6, 0.6));
            accent.addPath(stroked(band, 0.06));
            accent.addPath(petalRing(6, 0.05, 0.22, 0.1));
            accent.addRect(QRectF(-0.5, 0.5, 1.0, 0.05));
            break;
        }
        case 22: {  // paper parasol, seen from above
            p = circle(0, 0, 0.85);
            for (int i = 0; i < 12; ++i) {
                QPainterPath spoke;
                spoke.moveTo(0, 0);
                spoke.lineTo(0, -0.83);
                accent.addPath(rotated(stroked(spoke, 0.03), i * 30.0));
            }
            QPainterPath ring;
            ring.addEllipse(QPointF(0, 0), 0.55, 0.55);
            accent.addPath(stroked(ring, 0.035));
            accent.addEllipse(QPointF(0, 0), 0.12, 0.12);
            p = p.subtracted(circle(0, 0, 0.06));
            break;
        }
        case 23: {  // kite with a tail
            QPainterPath kite;
            kite.moveTo(0, -0.9);
            kite.lineTo(0.5, -0.3);
            kite.lineTo(0, 0.3);
            kite.lineTo(-0.5, -0.3);
            kite.closeSubpath();
            p = kite;
            QPainterPath cross;
            cross.moveTo(0, -0.9);
            cross.lineTo(0, 0.3);
            cross.moveTo(-0.5, -0.3);
            cross.lineTo(0.5, -0.3);
            accent.addPath(stroked(cross, 0.04));
            accent.addEllipse(QPointF(0, -0.3), 0.12, 0.12);
            QPainterPath tail;
            tail.moveTo(0, 0.3);
            tail.cubicTo(0.3, 0.5, -0.3, 0.65, 0.1, 0.9);
            p = p.united(stroked(tail, 0.04));
            for (double t : {0.45, 0.62, 0.8}) {
                const QPointF at(std::sin(t * 9) * 0.12, t);
                QPainterPath bow;
                bow.moveTo(at);
                bow.lineTo(at + QPointF(-0.14, -0.07));
                bow.lineTo(at + QPointF(-0.14, 0.07));
                bow.closeSubpath();
                bow.moveTo(at);
                bow.lineTo(at + QPointF(0.14, -0.07));
                bow.lineTo(at + QPointF(0.14, 0.07));
                bow.closeSubpath();
                p = p.united(bow);
            }
            break;
        }
        case 24: {  // moon bridge and its reflection
            QPainterPath bridge =
                rect(-0.95, -0.15, 1.9, 0.2)
                    .united(circle(0, 0.25, 0.6).intersected(rect(-1, -0.4, 2, 0.45)));
            bridge = bridge.subtracted(circle(0, 0.25, 0.45));
            p = bridge.united(rect(-0.95, -0.3, 0.08, 0.2)).united(rect(0.87, -0.3, 0.08, 0.2));
            for (double x : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
                p = p.united(rect(x - 0.025, -0.32, 0.05, 0.18));
            }
            p = p.united(rect(-0.95, -0.34, 1.9, 0.05));
            QPainterPath reflection;
            for (double y : {0.35, 0.5, 0.65}) {
                reflection.moveTo(-0.6 + (y - 0.35), y);
                reflection.lineTo(0.6 - (y - 0.35), y);
            }
            p = p.united(stroked(reflection, 0.06));
            break;
        }
        case 25: {  // pine
            for (int i = 0; i < 3; ++i) {
                const double y = -0.7 + i * 0.42;
                const double w = 0.35 + i * 0.22;
                QPainterPath tier;
                tier.moveTo(0, y - 0.2);
                tier.quadTo(w * 0.6, y + 0.05, w, y + 0.3);
                tier.quadTo(0, y + 0.22, -w, y + 0.3);
                tier.quadTo(-w * 0.6, y + 0.05, 0, y - 0.2);
                p = p.united(tier);
            }
            p = p.united(rect(-0.08, 0.5, 0.16, 0.35)).united(rect(-0.6, 0.82, 1.2, 0.07, 0.03));
            break;
        }
        case 26: {  // butterfly
            QPainterPath upper;
            upper.moveTo(0, -0.1);
            upper.cubicTo(0.3, -0.8, 0.95, -0.75, 0.85, -0.25);
            upper.cubicTo(0.8, 0.0, 0.4, 0.05, 0, 0.0);
            QPainterPath lower;
            lower.moveTo(0, 0.05);
            lower.cubicTo(0.5, 0.05, 0.75, 0.3, 0.55, 0.6);
            lower.cubicTo(0.35, 0.8, 0.1, 0.5, 0, 0.2);
            QPainterPath wings = upper.united(lower);
            p = wings.united(QTransform::fromScale(-1, 1).map(wings)).united([] {
                QPainterPath b;
                b.addEllipse(QRectF(-0.07, -0.35, 0.14, 0.8));
                return b;
            }());
            QPainterPath antennae;
            antennae.moveTo(-0.03, -0.3);
            antennae.quadTo(-0.1, -0.6, -0.3, -0.75);
            antennae.moveTo(0.03, -0.3);
            antennae.quadTo(0.1, -0.6, 0.3, -0.75);
            p = p.united(stroked(antennae, 0.04));
            for (double s : {-1.0, 1.0}) {
                accent.addEllipse(QPointF(0.5 * s, -0.35), 0.13, 0.13);
                accent.addEllipse(QPointF(0.38 * s, 0.35), 0.08, 0.08);
            }
            break;
        }
        case 27: {  // teapot
            p.addEllipse(QRectF(-0.55, -0.35, 1.1, 0.95));
            p = p.united(rect(-0.3, -0.48, 0.6, 0.16, 0.06)).united(circle(0, -0.58, 0.1));
            QPainterPath spout;
            spout.moveTo(0.45, 0.05);
            spout.cubicTo(0.7, 0.0, 0.75, -0.2, 0.92, -0.32);
            spout.lineTo(0.95, -0.22);
            spout.cubicTo(0.8, -0.05, 0.8, 0.25, 0.5, 0.3);
            spout.closeSubpath();
            QPainterPath handle;
            handle.addEllipse(QRectF(-0.92, -0.2, 0.5, 0.55));
            p = p.united(spout).united(stroked(handle, 0.1).subtracted(rect(-0.5, -0.5, 1.2, 1.2)));
            QPainterPath band;
            band.moveTo(-0.5, 0.0);
            band.quadTo(0, 0.12, 0.5, 0.0);
            accent.addPath(stroked(band, 0.05));
            p = p.united(rect(-0.35, 0.55, 0.7, 0.08, 0.03));
            break;
        }
        case 28: {  // ginkgo leaf
            QPainterPath leaf;
            leaf.moveTo(0, 0.3);
            leaf.cubicTo(-0.4, 0.1, -0.95, -0.25, -0.8, -0.55);
            leaf.quadTo(-0.4, -0.75, -0.05, -0.6);
            leaf.lineTo(0, -0.45);
            leaf.lineTo(0.05, -0.6);
            leaf.quadTo(0.4, -0.75, 0.8, -0.55);
            leaf.cubicTo(0.95, -0.25, 0.4, 0.1, 0, 0.3);
            p = leaf;
            QPainterPath stem;
            stem.moveTo(0, 0.25);
            stem.quadTo(0.05, 0.6, -0.1, 0.9);
            p = p.united(stroked(stem, 0.07));
            for (int i = -3; i <= 3; ++i) {
                QPainterPath vein;
                vein.moveTo(0, 0.22);
                vein.lineTo(i * 0.2, -0.55 + std::abs(i) * 0.04);
                accent.addPath(stroked(vein, 0.025));
            }
            break;
        }
        case 29: {  // chrysanthemum
            p = petalRing(16, 0.2, 0.9, 0.13)
                    .united(rotated(petalRing(16, 0.15, 0.62, 0.11), 11.25));
            p = p.united(circle(0, 0, 0.24));
            accent.addPath(petalRing(8, 0.04, 0.2, 0.05));
            break;
        }
        case 30: {  // sampan on the water
            QPainterPath hull;
            hull.moveTo(-0.9, 0.15);
            hull.quadTo(0, 0.3, 0.9, 0.1);
            hull.quadTo(0.6, 0.45, 0.3, 0.48);
            hull.lineTo(-0.4, 0.48);
            hull.quadTo(-0.7, 0.4, -0.9, 0.15);
            QPainterPath canopy;
            canopy.moveTo(-0.45, 0.18);
            canopy.lineTo(-0.45, -0.05);
            canopy.quadTo(0, -0.35, 0.4, -0.05);
            canopy.lineTo(0.4, 0.18);
            canopy.closeSubpath();
            p = hull.united(canopy.subtracted(rect(-0.3, -0.02, 0.56, 0.2, 0.05)));
            QPainterPath pole;
            pole.moveTo(0.55, 0.2);
            pole.lineTo(0.9, -0.8);
            p = p.united(stroked(pole, 0.05));
            QPainterPath water;
            for (double y : {0.62, 0.78}) {
                water.moveTo(-0.9, y);
                water.quadTo(-0.45, y - 0.08, 0, y);
                water.quadTo(0.45, y + 0.08, 0.9, y);
            }
            p = p.united(stroked(water, 0.05));
            break;
        }
        case 31: {  // gate
            QPainterPath roof;
            roof.moveTo(-0.95, -0.6);
            roof.quadTo(0, -0.78, 0.95, -0.6);
            roof.lineTo(0.8, -0.48);
            roof.lineTo(-0.8, -0.48);
            roof.closeSubpath();
            p = roof.united(rect(-0.75, -0.35, 1.5, 0.1))
                    .united(rect(-0.62, -0.48, 0.16, 1.4))
                    .united(rect(0.46, -0.48, 0.16, 1.4));
            p = p.united(rect(-0.75, 0.85, 0.4, 0.08)).united(rect(0.35, 0.85, 0.4, 0.08));
            p = p.united(rect(-0.2, -0.45, 0.4, 0.28, 0.03));
            accent.addRect(QRectF(-0.12, -0.39, 0.24, 0.16));
            break;
        }
        default:
            break;
    }
    return p;
}

}  // namespace

bool paintPoster(QPainter& painter, const QRectF& area, int number) {
    if (number < 1 || number > kPosterCount) {
        return false;
    }
    const Poster& poster = kPosters[static_cast<size_t>(number - 1)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    mapDesignBox(painter, area, 100, 135);
    // The card: its ground a soft vertical gradient, a fine frame and four corner studs.
    QLinearGradient ground(0, 0, 0, 135);
    ground.setColorAt(0, shade(poster.ground, 1.12));
    ground.setColorAt(1, shade(poster.ground, 0.88));
    painter.fillRect(QRectF(0, 0, 100, 135), ground);
    QColor frame = poster.ink;
    frame.setAlphaF(0.75f);
    painter.setPen(QPen(frame, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(7, 7, 86, 121), 4, 4);
    painter.setPen(QPen(frame, 0.7));
    painter.drawRoundedRect(QRectF(10, 10, 80, 115), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(poster.ink);
    for (QPointF c : {QPointF(10, 10), QPointF(90, 10), QPointF(10, 125), QPointF(90, 125)}) {
        painter.drawEllipse(c, 2.4, 2.4);
    }
    // The motif, built once per process: its path arithmetic is the slow part.
    struct Motif {
        QPainterPath ink;
        QPainterPath accent;
    };
    static QMutex mutex;
    static QHash<int, Motif> motifs;
    Motif m;
    {
        QMutexLocker lock(&mutex);
        if (!motifs.contains(number)) {
            QPainterPath accent;
            QPainterPath ink = motif(number, accent);
            QTransform toCard;
            toCard.translate(50, 67.5);
            toCard.scale(37, 37);
            ink = toCard.map(ink);
            accent = toCard.map(accent).intersected(ink);
            motifs.insert(number, {ink, accent});
        }
        m = motifs.value(number);
    }
    const QPainterPath& ink = m.ink;
    const QPainterPath& accent = m.accent;
    QColor shadow = shade(poster.ground, 0.55);
    shadow.setAlphaF(0.55f);
    painter.fillPath(ink.translated(1.4, 1.6), shadow);
    painter.fillPath(ink, poster.ink);
    painter.fillPath(accent, shade(poster.ground, 0.95));
    painter.restore();
    return true;
}

}  // namespace TileFacePainter
