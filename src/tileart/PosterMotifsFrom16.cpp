// The Legend Posters' motifs 16 to 31: koi, gourd, peach, bell, drum, vase, parasol, kite, moon
// bridge, pine, butterfly, teapot, ginkgo, chrysanthemum, sampan and gate.
#include <QPainterPath>
#include <cmath>

#include "tileart/PosterMotifs.h"

namespace TileFacePainter::posters {

// Builds one motif in the unit box, with y growing downwards. Parts are merged with united because
// a plain path fills by the odd-even rule, where overlapping subpaths would cut holes. The accent
// is only added to, so the caller passes it in empty. paintPoster scales both paths by 37 and
// clips the accent to the ink, so an accent here may run past the silhouette and is trimmed there.
// It also caches the result per number, so a motif must depend on n alone.
QPainterPath motifFrom16(int n, QPainterPath& accent) {
    QPainterPath p;
    switch (n) {
        case 16: {  // koi
            QPainterPath fish;
            fish.moveTo(-0.75, -0.1);
            fish.cubicTo(-0.5, -0.5, 0.2, -0.45, 0.45, 0.0);
            fish.lineTo(0.85, -0.35);
            fish.lineTo(0.75, 0.05);
            fish.lineTo(0.9, 0.4);
            fish.lineTo(0.45, 0.1);
            fish.cubicTo(0.2, 0.45, -0.5, 0.4, -0.75, -0.1);
            // The fish is drawn level and then turned by -18 degrees about the origin, which dips
            // the head on the left and lifts the tail. The fin, eye and scales need the same turn
            // to stay in place on the body.
            p = rotated(fish, -18);
            QPainterPath fin;
            fin.moveTo(-0.1, -0.35);
            fin.quadTo(0.05, -0.7, 0.2, -0.3);
            p = p.united(rotated(fin, -18));
            // The turn carries the eye's centre from (-0.52, -0.12) to about (-0.53, 0.05), and
            // the bounding box of the turned circle gives the ellipse to add.
            accent.addEllipse(rotated(circle(-0.52, -0.12, 0.06), -18).boundingRect());
            for (int i = 0; i < 3; ++i) {
                QPainterPath scale;
                // Without arcMoveTo, arcTo would draw a line from the origin to the arc. Starting
                // at 90 degrees and sweeping 180 counter-clockwise gives the left half of the
                // ellipse, so each scale opens towards the tail.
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
            // The stem reaches down to y -0.6, just below the top of the upper bulb at -0.63, so
            // the two merge.
            p = p.united(rect(-0.05, -0.8, 0.1, 0.2, 0.03));
            // The two circles cross at about y -0.1, and this sash lies just below that waist.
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
            // Both leaves start at y -0.6, slightly inside the peach's tip at -0.62, so they join
            // the fruit without a gap.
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
            // The hanger's lower edge at -0.73 overlaps the dome, whose top is at -0.75. The
            // clapper's top at 0.63 stays clear of the hem at 0.6, so it shows as a separate
            // piece.
            p = bell.united(rect(-0.15, -0.95, 0.3, 0.22, 0.08)).united(circle(0, 0.75, 0.12));
            // The bands are wider than the bell, which is only about 0.33 to each side at y -0.3.
            // Clipping to the ink makes them end exactly on its slanted sides.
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
            // The side panel runs from y -0.4 to 0.5, the centre heights of the two ellipses. They
            // are widest there, so the straight sides run smoothly into the curves.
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
            // Two moveTo calls keep the sticks as separate lines. Their inner ends lie within the
            // drum skin, and since the accent is painted over the ink, the skin hides them.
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
            // The lip's lower edge at -0.78 overlaps the neck, which starts at -0.8.
            p = vase.united(rect(-0.22, -0.9, 0.44, 0.12, 0.04));
            QPainterPath band;
            band.addEllipse(QRectF(-0.3, -0.3, 0.6, 0.6));
            accent.addPath(stroked(band, 0.06));
            // The petals reach 0.22 from the centre, inside the ring's inner edge at 0.3 - 0.03 =
            // 0.27, so ring and flower stay apart.
            accent.addPath(petalRing(6, 0.05, 0.22, 0.1));
            // The strip is wider than the vase at this height, about 0.42 to each side, and is
            // trimmed to its outline.
            accent.addRect(QRectF(-0.5, 0.5, 1.0, 0.05));
            break;
        }
        case 22: {  // paper parasol, seen from above
            p = circle(0, 0, 0.85);
            for (int i = 0; i < 12; ++i) {
                QPainterPath spoke;
                spoke.moveTo(0, 0);
                // A spoke ends at 0.83 and its round cap adds 0.015, giving 0.845, just inside the
                // canopy's edge at 0.85. Twelve turns of 30 degrees complete the circle.
                spoke.lineTo(0, -0.83);
                accent.addPath(rotated(stroked(spoke, 0.03), i * 30.0));
            }
            QPainterPath ring;
            ring.addEllipse(QPointF(0, 0), 0.55, 0.55);
            accent.addPath(stroked(ring, 0.035));
            accent.addEllipse(QPointF(0, 0), 0.12, 0.12);
            // The hole in the ink cuts the accent hub too, because the accent is clipped to the
            // ink. The hub is left as a ring from 0.06 to 0.12 with the card showing through its
            // middle.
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
                // Here t is both the bow's height and the phase of its sideways shift: 0.45 gives
                // about -0.095 and 0.8 about 0.095. The shift is not read from the tail's curve,
                // so reshaping the tail does not move the bows.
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
            // The opening is cut after deck and arch are merged, so it goes through both. At the
            // crown this leaves a band 0.15 thick, from y -0.35 to -0.2.
            bridge = bridge.subtracted(circle(0, 0.25, 0.45));
            p = bridge.united(rect(-0.95, -0.3, 0.08, 0.2)).united(rect(0.87, -0.3, 0.08, 0.2));
            for (double x : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
                p = p.united(rect(x - 0.025, -0.32, 0.05, 0.18));
            }
            p = p.united(rect(-0.95, -0.34, 1.9, 0.05));
            QPainterPath reflection;
            for (double y : {0.35, 0.5, 0.65}) {
                // Each reflected line is shorter than the one above: the half-widths are 0.6, 0.45
                // and 0.3 for y 0.35, 0.5 and 0.65.
                reflection.moveTo(-0.6 + (y - 0.35), y);
                reflection.lineTo(0.6 - (y - 0.35), y);
            }
            p = p.united(stroked(reflection, 0.06));
            break;
        }
        case 25: {  // pine
            for (int i = 0; i < 3; ++i) {
                // Tiers are 0.42 apart but 0.5 high, from y - 0.2 to y + 0.3, so each overlaps the
                // next. The first spans -0.9 to -0.4 and the second starts at -0.48. Half-widths
                // grow from 0.35 through 0.57 to 0.79.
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
            // Only the right wings are drawn; a scale of -1 in x mirrors them. Both pairs start on
            // the axis x = 0, and the body ellipse covers the seam and the small gap between upper
            // and lower wings.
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
            // The sign s places each pair of spots symmetrically, matching the mirrored wings.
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
            // The handle is a full stroked loop, and the subtracted rectangle removes everything
            // right of x -0.5, so the loop does not continue across the pot. The spout's ends lie
            // inside the body, so it merges cleanly.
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
            // The stem starts at 0.25, inside the leaf's lower tip at 0.3, so the union leaves no
            // gap.
            stem.moveTo(0, 0.25);
            stem.quadTo(0.05, 0.6, -0.1, 0.9);
            p = p.united(stroked(stem, 0.07));
            for (int i = -3; i <= 3; ++i) {
                QPainterPath vein;
                vein.moveTo(0, 0.22);
                // Seven veins fan out from one point, the outer ones ending slightly lower: i = 3
                // ends at (0.6, -0.43). The middle one aims for y -0.55, above the bottom of the
                // notch at -0.45, and is cut off there by the clip to the ink.
                vein.lineTo(i * 0.2, -0.55 + std::abs(i) * 0.04);
                accent.addPath(stroked(vein, 0.025));
            }
            break;
        }
        case 29: {  // chrysanthemum
            // Sixteen petals stand 22.5 degrees apart. Turning the shorter ring by half of that,
            // 11.25, puts its petals between the long ones.
            p = petalRing(16, 0.2, 0.9, 0.13)
                    .united(rotated(petalRing(16, 0.15, 0.62, 0.11), 11.25));
            // The disc of radius 0.24 covers the petals' inner ends at 0.2 and 0.15, and leaves
            // room for the accent flower, which reaches 0.2.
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
            // The opening is taken out of the canopy before the hull is added. It leaves walls
            // 0.15 thick on the left and 0.14 on the right.
            p = hull.united(canopy.subtracted(rect(-0.3, -0.02, 0.56, 0.2, 0.05)));
            QPainterPath pole;
            pole.moveTo(0.55, 0.2);
            pole.lineTo(0.9, -0.8);
            p = p.united(stroked(pole, 0.05));
            QPainterPath water;
            for (double y : {0.62, 0.78}) {
                water.moveTo(-0.9, y);
                // Controls 0.08 above and below the line give waves 0.04 high, a crest on the left
                // and a trough on the right.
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
            // The posts begin at y -0.48, exactly at the roof's underside, so moving one means
            // moving the other. The crossbeam extends to 0.75 on each side, past the posts' outer
            // edges at 0.62.
            p = roof.united(rect(-0.75, -0.35, 1.5, 0.1))
                    .united(rect(-0.62, -0.48, 0.16, 1.4))
                    .united(rect(0.46, -0.48, 0.16, 1.4));
            p = p.united(rect(-0.75, 0.85, 0.4, 0.08)).united(rect(0.35, 0.85, 0.4, 0.08));
            p = p.united(rect(-0.2, -0.45, 0.4, 0.28, 0.03));
            // The panel is set into the plaque, leaving an ink border of 0.08 at the sides and
            // 0.06 above and below.
            accent.addRect(QRectF(-0.12, -0.39, 0.24, 0.16));
            break;
        }
        // Any other number returns an empty path and leaves the accent untouched.
        default:
            break;
    }
    return p;
}

}  // namespace TileFacePainter::posters
