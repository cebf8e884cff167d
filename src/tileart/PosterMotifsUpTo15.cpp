// The Legend Posters' motifs 1 to 15: lattice, clouds, waves, coin, knot, fan, lantern, crane,
// plum blossom, mountains, sun, moon, pagoda, bamboo and lotus.
#include <QPainterPath>
#include <cmath>

#include "tileart/PosterMotifs.h"

namespace TileFacePainter::posters {

// Builds motif n as a filled path and returns it, while details kept apart from the main shape are
// appended to accent. Coordinates run roughly from -1 to 1 around the centre with y growing
// downward, so an angle of -kPi / 2 points up. accent is never cleared here, so whatever it held
// before stays in it. An n outside 1 to 15 gives an empty path and leaves accent as it was.
QPainterPath motifUpTo15(int n, QPainterPath& accent) {
    QPainterPath p;
    switch (n) {
        case 1: {  // window lattice
            p = rect(-0.85, -0.85, 1.7, 1.7, 0.08).subtracted(rect(-0.7, -0.7, 1.4, 1.4, 0.04));
            QPainterPath bars;
            for (double t : {-0.35, 0.0, 0.35}) {
                bars.addRect(QRectF(t - 0.05, -0.7, 0.1, 1.4));
                bars.addRect(QRectF(-0.7, t - 0.05, 1.4, 0.1));
            }
            // The two turned squares leave a diamond band (0.56 - 0.34) / 2 = 0.11 wide, and the
            // bars still show inside it.
            p = p.united(bars).united(rotated(rect(-0.28, -0.28, 0.56, 0.56), 45)
                                          .subtracted(rotated(rect(-0.17, -0.17, 0.34, 0.34), 45)));
            break;
        }
        case 2: {  // auspicious clouds
            QPainterPath c = circle(-0.35, 0.1, 0.38)
                                 .united(circle(0.15, -0.15, 0.45))
                                 .united(circle(0.5, 0.2, 0.32));
            c = c.united(rect(-0.75, 0.1, 1.55, 0.42, 0.2));
            // The holes are cut only after the parts of the cloud are joined, since a later union
            // would fill them again. The dots put back leave open rings, 0.2 - 0.08 = 0.12 wide in
            // the large curl.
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
                    // Odd rows move by half a column. Row 0 keeps centres at -0.75, 0 and 0.75,
                    // while row 1 keeps only -0.375 and 0.375, because its outer two land at
                    // -1.125 and 1.125 and are skipped.
                    const double cx = -0.75 + col * 0.75 + (row % 2 ? 0.375 : 0.0);
                    const double cy = -0.35 + row * 0.42;
                    if (cx < -1.1 || cx > 1.1) {
                        continue;
                    }
                    QPainterPath fan;
                    for (double r : {0.4, 0.27, 0.14}) {
                        fan.addEllipse(QPointF(cx, cy), r, r);
                    }
                    // Counted odd-even, the three circles fill the band from 0.4 to 0.27 and the
                    // disc within 0.14, and leave the ring between them open.
                    fan.setFillRule(Qt::OddEvenFill);
                    // Clearing a slightly larger disc first lets each fan overlap the ones drawn
                    // before it, with a line of 0.02 between them. The rows must therefore run
                    // from top to bottom.
                    p = p.subtracted(circle(cx, cy, 0.42)).united(fan);
                }
            }
            // The outer circles reach past the panel, on the right to 0.75 + 0.4 = 1.15, so the
            // whole pattern is trimmed at the end.
            p = p.intersected(rect(-0.9, -0.8, 1.8, 1.6, 0.1));
            break;
        }
        case 4: {  // coin with square hole
            p = circle(0, 0, 0.85).subtracted(circle(0, 0, 0.72)).united(circle(0, 0, 0.62));
            p = p.subtracted(rect(-0.22, -0.22, 0.44, 0.44));
            p = p.united(rect(-0.22, -0.22, 0.44, 0.44).subtracted(rect(-0.14, -0.14, 0.28, 0.28)));
            for (int i = 0; i < 4; ++i) {
                // Starting at 45 degrees puts the dots on the diagonals. At distance 0.42 with
                // radius 0.07 they begin at 0.35, just clear of the frame's corners at 0.22 *
                // sqrt(2) = 0.31.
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
                // The loops sit at the top, right, bottom and left, near the corners of the turned
                // grid, which lie 0.55 * sqrt(2) = 0.78 from the centre.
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
            // The ellipse is centred on the pivot, as -0.65 + 2.7 / 2 = 0.7, so moving the pivot
            // means moving this rectangle too. Qt counts angles counterclockwise from the right,
            // and 30 plus a sweep of 120 spreads the wedge evenly about the vertical.
            fan.arcTo(QRectF(-0.95, -0.65, 1.9, 2.7), 30, 120);
            fan.closeSubpath();
            p = fan.subtracted(circle(0, 0.7, 0.32));
            for (int i = 0; i <= 8; ++i) {
                const double a = (30 + i * 15.0) * kPi / 180.0;
                QPainterPath rib;
                rib.moveTo(0, 0.7);
                // Ribs are drawn 1.35 long in each direction, although the fan reaches only 0.95
                // to the sides; the intersection below trims the rest.
                rib.lineTo(std::cos(a) * 1.35, 0.7 - std::sin(a) * 1.35);
                accent.addPath(
                    stroked(rib, 0.035).intersected(fan.subtracted(circle(0, 0.7, 0.34))));
            }
            p = p.united(circle(0, 0.7, 0.1));
            break;
        }
        case 7: {  // lantern
            p.addEllipse(QRectF(-0.6, -0.55, 1.2, 1.1));
            // Neighbouring parts overlap by 0.02 or 0.03 so that the union joins them into one
            // outline: this cap ends at -0.52, inside the body that starts at -0.55.
            p = p.united(rect(-0.3, -0.72, 0.6, 0.2, 0.05))
                    .united(rect(-0.3, 0.52, 0.6, 0.2, 0.05));
            p = p.united(rect(-0.03, -0.95, 0.06, 0.25)).united(rect(-0.04, 0.7, 0.08, 0.12));
            p = p.united(rect(-0.1, 0.8, 0.2, 0.18, 0.04));
            for (double x : {-0.3, 0.0, 0.3}) {
                QPainterPath rib;
                rib.moveTo(x * 0.9, -0.5);
                // The control point bows the outer ribs: for x = 0.3 the rib starts at 0.27 and
                // reaches 0.42 at half height. For x = 0 it is a straight line.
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
            // Both base points lie within the head's radius of 0.08, so only the pointed end shows
            // outside the head.
            beak.moveTo(0.88, 0.24);
            beak.lineTo(1.0, 0.34);
            beak.lineTo(0.86, 0.32);
            p = p.united(beak);
            accent.addEllipse(QPointF(0.82, 0.22), 0.05, 0.04);
            // Dark wing tips.
            QPainterPath tips;
            // This is the same point as the end of the first wing and must move with it.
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
                // The half step turns the stamens into the gaps between the petals, the first at
                // -90 + 36 = -54 degrees.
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
            // The outer points of the cap follow the two slopes below the summit, so a change to
            // the ridge has to be repeated here.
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
                // The ray points up and is then turned in steps of 30 degrees. Its base at 0.52
                // leaves a gap of 0.1 around the disc.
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
            // The cutting circle has to reach beyond the moon's rim to open it into a crescent;
            // one lying fully inside would leave a ring. Its centre is 0.34 away, and 0.34 + 0.6
            // exceeds 0.72.
            p = circle(-0.1, 0, 0.72).subtracted(circle(0.2, -0.15, 0.6));
            auto star = [](double x, double y, double r) {
                QPainterPath s;
                for (int i = 0; i < 10; ++i) {
                    const double a = -kPi / 2 + i * kPi / 5;
                    // Even corners are tips and odd ones notches, so a star of radius 0.22 has its
                    // notches at 0.09.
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
                // A wall ends at y + 0.4 while the next roof begins at y + 0.45 - 0.12 = y + 0.33,
                // so the tiers overlap by 0.07. A larger step than 0.52 would pull them apart.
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
                // QTransform applies the last call first: the leaf turns about its stem end at the
                // origin and is moved afterwards. Swapped calls would swing it around the motif's
                // centre.
                t.translate(at.x(), at.y());
                t.rotate(angle);
                return t.map(l);
            };
            // The rows hold angle, stem position and length, with the type taken from the first
            // row. Positive angles turn clockwise, so -30 points up to the right and 150 down to
            // the left.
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
                // The veins use the same angles and pivot as the petals, from -48 to 48 degrees
                // about their shared foot; changing only one of the two would slide them off.
                accent.addPath(rotated(stroked(vein, 0.03), i * 24.0, {0, 0.5}));
            }
            QPainterPath water;
            water.addEllipse(QRectF(-0.85, 0.5, 1.7, 0.3));
            // The notch is cut from the water alone, before the union, so the petals stay whole.
            p = p.united(water.subtracted(circle(0, 0.55, 0.12)));
            break;
        }
        default:
            break;
    }
    return p;
}

}  // namespace TileFacePainter::posters
