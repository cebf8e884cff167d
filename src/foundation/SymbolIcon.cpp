/*
 * Draws small monochrome symbols by name, as vector shapes scaled to whatever size the item has. A
 * table maps each name to a function that builds paths from the shape helpers and puts them on the
 * painter through a Pen, which holds the painter, colour and stroke weight for one drawing. The
 * item's setters store a new value and schedule a repaint; paint() then maps the drawing box onto
 * the item and hands over to draw(), which looks the name up and runs its function. Order matters
 * inside a drawing function: a cut removes just what was painted before it, and later strokes and
 * fills land on top. Because cuts clear pixels to transparent, the paint target needs an alpha
 * channel, and anything already under the symbol is erased there too.
 */
#include "foundation/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <unordered_map>

namespace {

// Every symbol is drawn in a 24 x 24 box; strokes scale with the weight.
struct Pen {
    // Borrowed from the caller of draw(); a Pen owns nothing and lives for one symbol, so it must
    // not be kept beyond that call.
    QPainter& p;
    QColor color;
    qreal weight;

    // Sets pen and brush itself, as fill() does, so neither depends on what the previous call left
    // behind. The round caps reach half the stroke width beyond the end points, which matters for
    // shapes near the box edge and for gaps between dashes: a line ending at x = 19.5 with width
    // 2.6 is painted up to x = 20.8 at weight 1.
    void stroke(const QPainterPath& path, qreal width = 2.2) {
        QPen pen(color, width * weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // Draws no outline, so the weight has no effect on filled shapes. A path is filled by Qt's
    // default odd-even rule: where two subpaths of one path overlap, the overlap stays empty.
    // Overlapping parts therefore have to be merged with united() or filled by separate calls.
    // Open subpaths are closed implicitly.
    void fill(const QPainterPath& path) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    }
    // Cuts a shape out of what is already drawn.
    void cut(const QPainterPath& path, qreal strokeWidth = 0) {
        // The clear mode has to be undone by the restore below; otherwise every later stroke and
        // fill of the symbol would erase instead of paint.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // With a width, just a band along the outline is cleared, half of it on either side of the
        // path, and the interior stays. With the default of 0 the whole interior is cleared. The
        // colour black has no influence, since the clear mode uses only the coverage of the shape.
        if (strokeWidth > 0) {
            p.setPen(
                QPen(Qt::black, strokeWidth * weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
        }
        p.drawPath(path);
        p.restore();
    }
};

// Joins the points in order and leaves the path open. A shape that needs its last edge stroked has
// to repeat its first point at the end or call closeSubpath(); an empty list gives an empty path.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Angles are Qt's: degrees counted counterclockwise from three o'clock, with a negative span
// running clockwise. So a start of -45 and a span of 90 give a bow that opens to the left, centred
// on the right-hand side.
QPainterPath arc(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees) {
    QPainterPath path;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Without this move, arcTo() would first draw a straight line from the path's current
    // position, the origin, to the start of the arc.
    path.arcMoveTo(box, startDegrees);
    path.arcTo(box, startDegrees, spanDegrees);
    return path;
}

QPainterPath speakerBody() {
    return polyline({{2.5, 9}, {7, 9}, {12, 4.5}, {12, 19.5}, {7, 15}, {2.5, 15}, {2.5, 9}});
}

QPainterPath musicNote() {
    // The head is an ellipse, the stem a bar rising from its right side, and the flag a closed
    // curve whose left edge runs through the stem's full width at the top, from x = 10.2 to 12.1,
    // so that the two join without a seam.
    QPainterPath path;
    path.addEllipse(QPointF(8, 18), 3.6, 2.8);
    path.addRect(QRectF(10.2, 4, 1.9, 14));
    QPainterPath flag;
    flag.moveTo(10.2, 4);
    flag.cubicTo(14, 4.5, 18.5, 6.5, 18.5, 11);
    flag.cubicTo(17, 8.5, 14.5, 8, 12.1, 8.2);
    flag.lineTo(12.1, 4);
    flag.closeSubpath();
    return path.united(flag);
}

// Places twice as many corners as there are points, alternating between the outer and inner
// radius. The angle starts at -90 degrees, which is straight up because y grows downwards, so a
// tip is always on top. With 5 points the corners are 36 degrees apart; the closer the two radii,
// the blunter the star.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath gear() {
    QPainterPath teeth;
    const QPointF c(12, 12);
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        QPainterPath tooth;
        // The tooth is built around the origin, pointing up, and covers the distances 5 to 11 from
        // the centre. The body has radius 7.5, so 2.5 units of each tooth are buried in it and 3.5
        // stand out.
        tooth.addRoundedRect(QRectF(-2.2, -11, 4.4, 6), 1, 1);
        QTransform t;
        // Qt applies the transform added last first: the tooth is turned about the origin and then
        // moved to the centre. Swapping these two calls would swing the centre offset around as
        // well and scatter the teeth.
        t.translate(c.x(), c.y());
        t.rotate(i * 360.0 / count);
        teeth.addPath(t.map(tooth));
    }
    QPainterPath body = circle(c, 7.5);
    // A real union is needed, because teeth and body overlap and the odd-even fill would leave
    // holes at the roots of the teeth if they were merely added to one path.
    return body.united(teeth);
}

// The angle is the direction the head points in, measured in painter coordinates with y downwards:
// 0 is right and 90 is down, so it turns clockwise, opposite to arc(). The two barbs start one
// size behind the tip and 0.75 of a size to either side. With tip (21.5, 6.5), angle 0 and size
// 4.2, they lie at x = 17.3 and y = 6.5 plus and minus 3.15.
QPainterPath arrowHead(QPointF tip, qreal angleDegrees, qreal size = 4.2) {
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF back(tip.x() - size * std::cos(a), tip.y() - size * std::sin(a));
    const QPointF normal(-std::sin(a) * size * 0.75, std::cos(a) * size * 0.75);
    return polyline({back + normal, tip, back - normal});
}

// A cloud whose flat bottom lies at y = 17; closed, it can be filled.
QPainterPath cloudOutline(bool closed = false) {
    // The open form runs from the lower left to the lower right and leaves the bottom edge out,
    // from x = 6.5 to 18.5, which gives a stroked cloud room for something to pass through.
    QPainterPath cloud;
    cloud.moveTo(6.5, 17);
    cloud.cubicTo(3, 17, 1.5, 14.5, 2.5, 12.2);
    cloud.cubicTo(3.3, 10.3, 5.2, 9.6, 6.6, 10);
    cloud.cubicTo(7.2, 6.2, 10.5, 4.2, 13.8, 5);
    cloud.cubicTo(16.6, 5.6, 18.2, 8, 18.1, 10.2);
    cloud.cubicTo(20.8, 10.3, 22.5, 12.5, 22, 14.6);
    cloud.cubicTo(21.6, 16.2, 20.3, 17, 18.5, 17);
    if (closed) {
        cloud.closeSubpath();
    }
    return cloud;
}

// A head and shoulders standing on y = bottom, centred on x.
QPainterPath person(qreal x, qreal bottom, qreal size) {
    // The size is the full height: the head reaches from that far above the bottom down to 0.56 of
    // it, and the shoulders begin at 0.48, which leaves a gap of 0.08 of the size. For a bottom of
    // 21 and a size of 19, the head is centred near y = 6.2 and its top is at y = 2.
    QPainterPath path = circle({x, bottom - size * 0.78}, size * 0.22);
    QPainterPath body;
    const QRectF shoulders(x - size * 0.38, bottom - size * 0.48, size * 0.76, size * 0.76);
    body.moveTo(x - size * 0.38, bottom);
    body.arcTo(shoulders, 180, -180);
    body.closeSubpath();
    return path.united(body);
}

using Drawer = std::function<void(Pen&)>;

// The table is built once, on the first call, and is constant afterwards; C++ makes that first
// construction safe against simultaneous calls. The functions capture nothing and work on the Pen
// they are given. A new symbol needs just an entry here with a name not yet used, and isKnown()
// and draw() pick it up together.
const std::unordered_map<QString, Drawer>& drawers() {
    static const std::unordered_map<QString, Drawer> table = {
        // Straight arrows: a shaft and an open head, pointing along the name.
        {QStringLiteral("arrow.left"),
         [](Pen& pen) {
             QPainterPath path = polyline({{19.5, 12}, {4.5, 12}});
             // Shaft and head go into one path and are stroked once, so a translucent colour is
             // not laid on twice where they meet.
             path.addPath(polyline({{11, 5.5}, {4.5, 12}, {11, 18.5}}));
             pen.stroke(path, 2.6);
         }},
        {QStringLiteral("arrow.right"),
         [](Pen& pen) {
             QPainterPath path = polyline({{4.5, 12}, {19.5, 12}});
             path.addPath(polyline({{13, 5.5}, {19.5, 12}, {13, 18.5}}));
             pen.stroke(path, 2.6);
         }},
        {QStringLiteral("arrow.up"),
         [](Pen& pen) {
             QPainterPath path = polyline({{12, 19.5}, {12, 4.5}});
             path.addPath(polyline({{5.5, 11}, {12, 4.5}, {18.5, 11}}));
             pen.stroke(path, 2.6);
         }},
        {QStringLiteral("arrow.down"),
         [](Pen& pen) {
             QPainterPath path = polyline({{12, 4.5}, {12, 19.5}});
             path.addPath(polyline({{5.5, 13}, {12, 19.5}, {18.5, 13}}));
             pen.stroke(path, 2.6);
         }},
        {QStringLiteral("chevron.up"),
         [](Pen& pen) {
             pen.stroke(polyline({{5, 15.5}, {12, 8.5}, {19, 15.5}}), 2.6);
         }},
        {QStringLiteral("chevron.down"),
         [](Pen& pen) {
             pen.stroke(polyline({{5, 8.5}, {12, 15.5}, {19, 8.5}}), 2.6);
         }},
        {QStringLiteral("chevron.left"),
         [](Pen& pen) {
             pen.stroke(polyline({{15.5, 5}, {8.5, 12}, {15.5, 19}}), 2.6);
         }},
        {QStringLiteral("chevron.right"),
         [](Pen& pen) {
             pen.stroke(polyline({{8.5, 5}, {15.5, 12}, {8.5, 19}}), 2.6);
         }},
        {QStringLiteral("checkmark"),
         [](Pen& pen) {
             pen.stroke(polyline({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}}), 2.6);
         }},
        {QStringLiteral("xmark"),
         [](Pen& pen) {
             QPainterPath path = polyline({{6, 6}, {18, 18}});
             path.addPath(polyline({{18, 6}, {6, 18}}));
             pen.stroke(path, 2.6);
         }},
        {QStringLiteral("line.diagonal"),
         [](Pen& pen) {
             pen.stroke(polyline({{4, 20}, {20, 4}}), 2.6);
         }},
        {QStringLiteral("speaker.wave.2.fill"),
         [](Pen& pen) {
             pen.fill(speakerBody());
             pen.stroke(arc({12, 12}, 4.5, -45, 90), 2.0);
             pen.stroke(arc({12, 12}, 8.5, -50, 100), 2.0);
         }},
        {QStringLiteral("speaker.slash.fill"),
         [](Pen& pen) {
             pen.fill(speakerBody());
             // The slash is first cleared wider than it is drawn. At weight 1, a cut of 4.5 around
             // a stroke of 2.0 leaves a transparent gap of 1.25 on each side that keeps the slash
             // apart from the speaker. Both widths scale with the weight, and so does the gap.
             pen.cut(polyline({{3, 3}, {21, 21}}), 4.5);
             pen.stroke(polyline({{3, 3}, {21, 21}}), 2.0);
         }},
        {QStringLiteral("music.note"), [](Pen& pen) { pen.fill(musicNote()); }},
        {QStringLiteral("questionmark.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             QPainterPath hook;
             hook.moveTo(8.6, 9.2);
             hook.cubicTo(8.6, 6.8, 10.2, 5.6, 12.1, 5.6);
             hook.cubicTo(14.2, 5.6, 15.6, 7, 15.6, 8.8);
             hook.cubicTo(15.6, 11.4, 12.2, 11.6, 12.2, 14.2);
             pen.cut(hook, 2.4);
             // No width is passed, so the whole dot is removed; the hook above is an open line and
             // needs a width to be cleared along its length.
             pen.cut(circle({12.2, 17.8}, 1.5));
         }},
        {QStringLiteral("xmark.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             QPainterPath x = polyline({{8, 8}, {16, 16}});
             x.addPath(polyline({{16, 8}, {8, 16}}));
             pen.cut(x, 2.4);
         }},
        {QStringLiteral("plus.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             QPainterPath plus = polyline({{12, 6.5}, {12, 17.5}});
             plus.addPath(polyline({{6.5, 12}, {17.5, 12}}));
             pen.cut(plus, 2.6);
         }},
        {QStringLiteral("chevron.left.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             pen.cut(polyline({{13.8, 7}, {8.8, 12}, {13.8, 17}}), 2.6);
         }},
        {QStringLiteral("gearshape.fill"),
         [](Pen& pen) {
             pen.fill(gear());
             pen.cut(circle({12, 12}, 3.2));
         }},
        {QStringLiteral("crown.fill"),
         [](Pen& pen) {
             QPainterPath crown = polyline(
                 {{3, 7}, {7.5, 12}, {12, 4.5}, {16.5, 12}, {21, 7}, {19, 17.5}, {5, 17.5}});
             crown.closeSubpath();
             pen.fill(crown);
             QPainterPath base;
             base.addRoundedRect(QRectF(5, 18.8, 14, 2.4), 1, 1);
             pen.fill(base);
         }},
        {QStringLiteral("star.fill"),
         [](Pen& pen) {
             // The centre is below the middle of the box because a five-pointed star reaches less
             // far down than up. Here it spans from y = 2.1 to about 21.1, where a centre of 12
             // would leave clearly more space below than above.
             pen.fill(star({12, 12.6}, 10.5, 4.4, 5));
         }},
        {QStringLiteral("arrow.counterclockwise"),
         [](Pen& pen) {
             // Runs counterclockwise from 110 to 410 degrees, which is 50, so the open gap of 60
             // degrees is at the top.
             pen.stroke(arc({12, 12.5}, 8, 110, 300), 2.3);
             const qreal a = qDegreesToRadians(110.0);
             // The arc's start point, about (9.3, 5.0). The sine is subtracted because arc angles
             // rise upwards while y grows downwards.
             const QPointF tip(12 + 8 * std::cos(a), 12.5 - 8 * std::sin(a));
             // The head follows the arc's tangent: counterclockwise travel at 110 degrees heads
             // for 200 in the sense of arc(), which is -200, or 160, in the opposite sense of
             // arrowHead(). Changing the start angle means changing this one and the tip too.
             pen.stroke(arrowHead(tip, 160), 2.3);
         }},
        {QStringLiteral("arrow.clockwise"),
         [](Pen& pen) {
             // The mirror image of the counterclockwise arrow about x = 12: start at 70, negative
             // span, tip at about (14.7, 5.0), and a head at 20 instead of 160 degrees. A change
             // to one symbol needs its mirrored counterpart in the other.
             pen.stroke(arc({12, 12.5}, 8, 70, -300), 2.3);
             const qreal a = qDegreesToRadians(70.0);
             const QPointF tip(12 + 8 * std::cos(a), 12.5 - 8 * std::sin(a));
             pen.stroke(arrowHead(tip, 20), 2.3);
         }},
        {QStringLiteral("arrow.triangle.2.circlepath"),
         [](Pen& pen) {
             // The second arc and the second triangle are the first ones turned by half a circle
             // about (12, 12); the tip (3, 10.5), for example, becomes (21, 13.5). The triangles
             // sit at the two gaps of 30 degrees between the arcs.
             pen.stroke(arc({12, 12}, 8, 20, 150), 2.2);
             pen.stroke(arc({12, 12}, 8, 200, 150), 2.2);
             pen.fill(polyline({{3, 10.5}, {6.5, 14.5}, {0.5, 14.5}, {3, 10.5}}));
             pen.fill(polyline({{21, 13.5}, {17.5, 9.5}, {23.5, 9.5}, {21, 13.5}}));
         }},
        {QStringLiteral("shuffle"),
         [](Pen& pen) {
             // Two paths that cross, each ending in an arrow on the right.
             QPainterPath down;
             down.moveTo(2.5, 6.5);
             down.lineTo(6, 6.5);
             down.cubicTo(12, 6.5, 11, 17.5, 17, 17.5);
             down.lineTo(20.5, 17.5);
             QPainterPath up;
             up.moveTo(2.5, 17.5);
             up.lineTo(6, 17.5);
             up.cubicTo(12, 17.5, 11, 6.5, 17, 6.5);
             up.lineTo(20.5, 6.5);
             pen.stroke(down, 2.2);
             pen.stroke(up, 2.2);
             // The tips lie one unit beyond the ends of the lines, so the lines' round caps stay
             // within the heads instead of blunting them.
             pen.stroke(arrowHead({21.5, 6.5}, 0), 2.2);
             pen.stroke(arrowHead({21.5, 17.5}, 0), 2.2);
         }},
        {QStringLiteral("arrow.uturn.backward"),
         [](Pen& pen) {
             QPainterPath path;
             path.moveTo(5, 9);
             path.lineTo(14, 9);
             path.cubicTo(18, 9, 20, 11.5, 20, 14.5);
             path.cubicTo(20, 17.5, 18, 20, 14, 20);
             path.lineTo(10, 20);
             pen.stroke(path, 2.3);
             pen.stroke(polyline({{9, 4.5}, {4.5, 9}, {9, 13.5}}), 2.3);
         }},
        {QStringLiteral("lightbulb.fill"),
         [](Pen& pen) {
             QPainterPath bulb;
             bulb.moveTo(8.5, 16);
             bulb.cubicTo(8.5, 12.5, 5, 11.5, 5, 8);
             bulb.cubicTo(5, 4.2, 8.2, 1.8, 12, 1.8);
             bulb.cubicTo(15.8, 1.8, 19, 4.2, 19, 8);
             bulb.cubicTo(19, 11.5, 15.5, 12.5, 15.5, 16);
             bulb.closeSubpath();
             pen.fill(bulb);
             QPainterPath base;
             base.addRoundedRect(QRectF(8.5, 17.3, 7, 2), 1, 1);
             base.addRoundedRect(QRectF(9.5, 20.3, 5, 2), 1, 1);
             pen.fill(base);
         }},
        {QStringLiteral("wand.and.stars"),
         [](Pen& pen) {
             pen.stroke(polyline({{3.5, 20.5}, {14, 10}}), 2.6);
             pen.fill(star({17.5, 6.5}, 4.2, 1.7, 4));
             pen.fill(star({8, 5}, 2.6, 1.0, 4));
             pen.fill(star({19.5, 15.5}, 2.6, 1.0, 4));
         }},
        {QStringLiteral("play.fill"),
         [](Pen& pen) {
             pen.fill(polyline({{6.5, 3.5}, {20.5, 12}, {6.5, 20.5}, {6.5, 3.5}}));
         }},
        {QStringLiteral("pause.fill"),
         [](Pen& pen) {
             QPainterPath bars;
             bars.addRoundedRect(QRectF(5.5, 4, 4.5, 16), 1.2, 1.2);
             bars.addRoundedRect(QRectF(14, 4, 4.5, 16), 1.2, 1.2);
             pen.fill(bars);
         }},
        {QStringLiteral("photo"),
         [](Pen& pen) {
             QPainterPath frame;
             frame.addRoundedRect(QRectF(2.5, 4.5, 19, 15), 2.5, 2.5);
             pen.stroke(frame, 1.8);
             pen.fill(polyline(
                 {{4.5, 17.5}, {10, 10.5}, {13.5, 14.5}, {15.5, 12.5}, {19.5, 17.5}, {4.5, 17.5}}));
             pen.fill(circle({16.5, 8.5}, 1.8));
         }},
        {QStringLiteral("app.gift"),
         [](Pen& pen) {
             QPainterPath box;
             box.addRoundedRect(QRectF(3.5, 10, 17, 11), 1.5, 1.5);
             // Lid and box overlap between y = 10 and 10.8. Being in one path, that strip stays
             // empty under the odd-even fill and shows as a line between the two.
             box.addRoundedRect(QRectF(2.5, 7, 19, 3.8), 1.2, 1.2);
             pen.fill(box);
             QPainterPath ribbon;
             ribbon.addRect(QRectF(10.8, 7, 2.4, 14));
             pen.cut(ribbon);
             QPainterPath bow;
             bow.moveTo(12, 7);
             bow.cubicTo(9, 1.5, 4.5, 4, 7.5, 6.8);
             bow.moveTo(12, 7);
             bow.cubicTo(15, 1.5, 19.5, 4, 16.5, 6.8);
             // Stroked after the ribbon was cut, since the bow starts at (12, 7), at the top of
             // the cleared slot, and would lose its knot if the cut came later.
             pen.stroke(bow, 1.8);
         }},
        {QStringLiteral("calendar.badge.plus"),
         [](Pen& pen) {
             QPainterPath page;
             page.addRoundedRect(QRectF(2, 4, 17, 16), 2.5, 2.5);
             pen.fill(page);
             pen.cut(polyline({{2, 9}, {19, 9}}), 1.4);
             QPainterPath rings;
             rings.addRoundedRect(QRectF(6, 2, 2, 4.5), 1, 1);
             rings.addRoundedRect(QRectF(13, 2, 2, 4.5), 1, 1);
             pen.fill(rings);
             // Clears a disc larger than the badge that follows: radius 5.6 against 4.4 leaves a
             // transparent ring of 1.2 between badge and page. The plus has to come last, because
             // it is cut out of the finished badge.
             pen.cut(circle({18.5, 17.5}, 5.6));
             pen.fill(circle({18.5, 17.5}, 4.4));
             QPainterPath plus = polyline({{18.5, 15.2}, {18.5, 19.8}});
             plus.addPath(polyline({{16.2, 17.5}, {20.8, 17.5}}));
             pen.cut(plus, 1.5);
         }},
        {QStringLiteral("hourglass"),
         [](Pen& pen) {
             pen.stroke(polyline({{5.5, 3}, {18.5, 3}}), 2.0);
             pen.stroke(polyline({{5.5, 21}, {18.5, 21}}), 2.0);
             QPainterPath glass;
             glass.moveTo(7, 3);
             glass.cubicTo(7, 9, 11, 10, 11, 12);
             glass.cubicTo(11, 14, 7, 15, 7, 21);
             glass.moveTo(17, 3);
             glass.cubicTo(17, 9, 13, 10, 13, 12);
             glass.cubicTo(13, 14, 17, 15, 17, 21);
             pen.stroke(glass, 1.8);
             pen.fill(polyline({{9, 19.5}, {12, 15.5}, {15, 19.5}, {9, 19.5}}));
         }},
        {QStringLiteral("play.tv.fill"),
         [](Pen& pen) {
             QPainterPath screen;
             screen.addRoundedRect(QRectF(1.5, 4, 21, 14), 2.5, 2.5);
             pen.fill(screen);
             pen.cut(polyline({{10, 7.5}, {15.5, 11}, {10, 14.5}, {10, 7.5}}));
             pen.stroke(polyline({{7, 21}, {17, 21}}), 1.8);
         }},
        {QStringLiteral("icloud.and.arrow.down"),
         [](Pen& pen) {
             // The open outline leaves the cloud's bottom free, so the arrow can come out of it at
             // x = 12.3 without crossing a line.
             pen.stroke(cloudOutline(), 1.7);
             pen.stroke(polyline({{12.3, 10}, {12.3, 20.5}}), 1.8);
             pen.stroke(polyline({{9.5, 17.8}, {12.3, 20.6}, {15.1, 17.8}}), 1.8);
         }},
        {QStringLiteral("cloud.fog.fill"),
         [](Pen& pen) {
             QTransform up;
             up.translate(0, -3);
             // Moved up by 3, the flat bottom lies at y = 14 and makes room for the two fog lines
             // below it.
             pen.fill(up.map(cloudOutline(true)));
             pen.stroke(polyline({{3.5, 17.5}, {20.5, 17.5}}), 1.8);
             pen.stroke(polyline({{6, 21}, {18, 21}}), 1.8);
         }},
        {QStringLiteral("snowflake"),
         [](Pen& pen) {
             const QPointF c(12, 12);
             for (int i = 0; i < 6; ++i) {
                 const qreal a = qDegreesToRadians(90.0 + 60.0 * i);
                 // The sine is negated to turn the upward angle into painter coordinates. The
                 // first arm points straight up and ends at (12, 2); its fork sits at (12, 5.5),
                 // with prongs ending at (14.8, 3.1) and (9.2, 3.1). The other five follow in
                 // steps of 60 degrees.
                 const QPointF dir(std::cos(a), -std::sin(a));
                 const QPointF normal(-dir.y(), dir.x());
                 pen.stroke(polyline({c, c + dir * 10}), 1.9);
                 const QPointF fork = c + dir * 6.5;
                 pen.stroke(polyline({fork + normal * 2.8 + dir * 2.4, fork,
                                      fork - normal * 2.8 + dir * 2.4}),
                            1.6);
             }
         }},
        {QStringLiteral("tornado"),
         [](Pen& pen) {
             pen.stroke(polyline({{2.5, 4}, {21.5, 4}}), 2.2);
             pen.stroke(polyline({{4.5, 8}, {19.5, 8}}), 2.2);
             pen.stroke(polyline({{7, 12}, {18, 12}}), 2.2);
             pen.stroke(polyline({{8.5, 16}, {15.5, 16}}), 2.2);
             pen.stroke(polyline({{9.5, 20}, {12.5, 20}}), 2.2);
         }},
        {QStringLiteral("line.3.horizontal"),
         [](Pen& pen) {
             for (const qreal y : {6.0, 12.0, 18.0}) {
                 pen.stroke(polyline({{3.5, y}, {20.5, y}}), 2.4);
             }
         }},
        {QStringLiteral("cpu"),
         [](Pen& pen) {
             QPainterPath chip;
             chip.addRoundedRect(QRectF(5, 5, 14, 14), 2.5, 2.5);
             pen.fill(chip);
             QPainterPath core;
             core.addRoundedRect(QRectF(8.5, 8.5, 7, 7), 1, 1);
             // With a width given, just a ring is cleared, so a filled square remains in the
             // middle of the chip.
             pen.cut(core, 1.4);
             // The same three positions serve as x for the pins above and below and as y for those
             // at the sides, which works because the chip is square and centred in the box.
             for (const qreal at : {8.5, 12.0, 15.5}) {
                 pen.stroke(polyline({{at, 1.5}, {at, 5}}), 1.6);
                 pen.stroke(polyline({{at, 19}, {at, 22.5}}), 1.6);
                 pen.stroke(polyline({{1.5, at}, {5, at}}), 1.6);
                 pen.stroke(polyline({{19, at}, {22.5, at}}), 1.6);
             }
         }},
        {QStringLiteral("play.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             pen.cut(polyline({{9.5, 7}, {17, 12}, {9.5, 17}, {9.5, 7}}));
         }},
        {QStringLiteral("arrow.right.circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 11));
             pen.cut(polyline({{6.5, 12}, {17, 12}}), 2.4);
             pen.cut(polyline({{12.5, 7.5}, {17, 12}, {12.5, 16.5}}), 2.4);
         }},
        {QStringLiteral("person.fill"), [](Pen& pen) { pen.fill(person(12, 21, 19)); }},
        {QStringLiteral("person.2.fill"),
         [](Pen& pen) {
             pen.fill(person(16, 20, 15));
             // The figure in front first clears a band of width 3 around its own outline; the fill
             // after it takes back the inner half, and the outer 1.5 stays as a gap to the figure
             // behind.
             pen.cut(person(8.5, 21, 17), 3);
             pen.fill(person(8.5, 21, 17));
         }},
        {QStringLiteral("person.fill.questionmark"),
         [](Pen& pen) {
             pen.fill(person(9.5, 21, 18));
             QPainterPath hook;
             hook.moveTo(16.2, 6.2);
             hook.cubicTo(16.2, 4.2, 17.6, 3.2, 19.2, 3.2);
             hook.cubicTo(21, 3.2, 22.2, 4.4, 22.2, 5.9);
             hook.cubicTo(22.2, 8.1, 19.3, 8.3, 19.3, 10.5);
             pen.stroke(hook, 1.9);
             pen.fill(circle({19.3, 13.6}, 1.25));
         }},
        {QStringLiteral("circle.fill"),
         [](Pen& pen) {
             pen.fill(circle({12, 12}, 10));
         }},
        {QStringLiteral("circle.dashed"),
         [](Pen& pen) {
             for (int i = 0; i < 8; ++i) {
                 // Each dash covers 29 of 45 degrees, and the offset of 8 is half the remaining
                 // 16, which centres the gaps on multiples of 45. A gap is about 2.65 units long,
                 // and the round caps take 2.0 of that at weight 1, so a weight above roughly 1.3
                 // closes the ring.
                 pen.stroke(arc({12, 12}, 9.5, i * 45.0 + 8, 29), 2.0);
             }
         }},
        {QStringLiteral("checkmark.square.fill"),
         [](Pen& pen) {
             QPainterPath box;
             box.addRoundedRect(QRectF(2.5, 2.5, 19, 19), 4.5, 4.5);
             pen.fill(box);
             pen.cut(polyline({{7, 12.5}, {10.5, 16}, {17.5, 8}}), 2.6);
         }},
        {QStringLiteral("square.dashed"),
         [](Pen& pen) {
             // Four corners and the four middles of a rounded square's edge.
             for (const auto& [from, to] :
                  std::initializer_list<std::pair<QPointF, QPointF>>{{{9.5, 3.5}, {14.5, 3.5}},
                                                                     {{9.5, 20.5}, {14.5, 20.5}},
                                                                     {{3.5, 9.5}, {3.5, 14.5}},
                                                                     {{20.5, 9.5}, {20.5, 14.5}}}) {
                 pen.stroke(polyline({from, to}), 2.0);
             }
             // The corner centres lie 3.5 units inside the edges, so with a radius of 3.5 each arc
             // ends exactly on the lines at 3.5 and 20.5 that carry the middle dashes. Moving an
             // edge means moving both.
             pen.stroke(arc({7, 7}, 3.5, 90, 90), 2.0);
             pen.stroke(arc({17, 7}, 3.5, 0, 90), 2.0);
             pen.stroke(arc({7, 17}, 3.5, 180, 90), 2.0);
             pen.stroke(arc({17, 17}, 3.5, 270, 90), 2.0);
         }},
        {QStringLiteral("sparkles"),
         [](Pen& pen) {
             pen.fill(star({10, 13}, 8.5, 2.4, 4));
             pen.fill(star({18.5, 5.5}, 4.2, 1.3, 4));
             pen.fill(star({19, 18.5}, 3.0, 1.0, 4));
         }},
        {QStringLiteral("plus.rectangle.on.rectangle.fill"),
         [](Pen& pen) {
             QPainterPath behind;
             behind.addRoundedRect(QRectF(6.5, 2.5, 15, 12), 2.5, 2.5);
             pen.stroke(behind, 1.8);
             QPainterPath front;
             front.addRoundedRect(QRectF(2, 7.5, 16, 13), 2.5, 2.5);
             // A gap between the two, then the front one filled.
             pen.cut(front, 3.0);
             // The fill takes back the inner half of the cleared band and covers the part of the
             // rear frame that runs behind it; what remains is a gap of 1.5 at weight 1.
             pen.fill(front);
             QPainterPath plus = polyline({{10, 10.5}, {10, 17.5}});
             plus.addPath(polyline({{6.5, 14}, {13.5, 14}}));
             pen.cut(plus, 2.2);
         }},
        {QStringLiteral("seal"),
         [](Pen& pen) {
             // A rosette: a scalloped rim around a ring.
             QPainterPath rim;
             const int lobes = 12;
             // Eight straight steps per lobe make 96 in all. The radius swings between 7.9 and
             // 10.5, with a lobe at each full turn of the cosine. The last step falls on the first
             // point again, so closing the path adds no visible edge.
             for (int i = 0; i <= lobes * 8; ++i) {
                 const qreal a = 2 * M_PI * i / (lobes * 8);
                 const qreal r = 9.2 + 1.3 * std::cos(lobes * a);
                 const QPointF pt(12 + r * std::cos(a), 12 + r * std::sin(a));
                 if (i == 0) {
                     rim.moveTo(pt);
                 } else {
                     rim.lineTo(pt);
                 }
             }
             rim.closeSubpath();
             pen.stroke(rim, 1.6);
             pen.stroke(circle({12, 12}, 5.2), 1.6);
         }},
        // The four-player table's way back to its result: a medal on two ribbons.
        {QStringLiteral("rosette"),
         [](Pen& pen) {
             pen.fill(polyline({{8, 13}, {5.5, 22}, {8.6, 20.4}, {10.2, 23}, {12, 15}}));
             pen.fill(polyline({{16, 13}, {18.5, 22}, {15.4, 20.4}, {13.8, 23}, {12, 15}}));
             // Painted over the upper ends of the ribbons, which therefore need no exact fit. The
             // hole is cut last, so nothing refills it.
             pen.fill(circle({12, 9.5}, 7.5));
             pen.cut(circle({12, 9.5}, 3.6));
         }},
        {QStringLiteral("stop.fill"),
         [](Pen& pen) {
             QPainterPath box;
             box.addRoundedRect(QRectF(5, 5, 14, 14), 2.5, 2.5);
             pen.fill(box);
         }},
        // The Bump screens: open stars, the help ring, the lock of a closed level and the seal
        // of a board won.
        {QStringLiteral("star"),
         [](Pen& pen) {
             pen.stroke(star({12, 12.6}, 9.8, 4.2, 5), 1.6);
         }},
        {QStringLiteral("questionmark.circle"),
         [](Pen& pen) {
             pen.stroke(circle({12, 12}, 10), 1.8);
             QPainterPath hook;
             hook.moveTo(8.9, 9.3);
             hook.cubicTo(8.9, 7.2, 10.4, 6.2, 12.1, 6.2);
             hook.cubicTo(14, 6.2, 15.2, 7.4, 15.2, 9);
             hook.cubicTo(15.2, 11.3, 12.2, 11.6, 12.2, 13.9);
             pen.stroke(hook, 2.0);
             pen.fill(circle({12.2, 17.3}, 1.35));
         }},
        {QStringLiteral("lock.fill"),
         [](Pen& pen) {
             QPainterPath shackle;
             shackle.moveTo(7.8, 11);
             shackle.lineTo(7.8, 8);
             shackle.cubicTo(7.8, 3.6, 16.2, 3.6, 16.2, 8);
             shackle.lineTo(16.2, 11);
             // The shackle's legs end at y = 11, half a unit below the top of the body, so their
             // round caps disappear in it.
             pen.stroke(shackle, 2.3);
             QPainterPath body;
             body.addRoundedRect(QRectF(5, 10.5, 14, 10.5), 2.2, 2.2);
             pen.fill(body);
         }},
        {QStringLiteral("checkmark.seal.fill"),
         [](Pen& pen) {
             // Twelve points with nearly equal radii, 11 and 9.4, give a notched disc rather than
             // a star.
             pen.fill(star({12, 12}, 11, 9.4, 12));
             pen.cut(polyline({{7.6, 12.4}, {10.7, 15.4}, {16.5, 9}}), 2.4);
         }},
    };
    return table;
}

}  // namespace

SymbolIcon::SymbolIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The size used when the view sets none; paint() copes with other sizes and shapes.
    setImplicitSize(16, 16);
}

// Any text is accepted; a name without an entry in the table leaves the item blank. Like the other
// setters, it returns early on an unchanged value, which avoids needless repaints and stops
// property bindings from notifying each other in circles.
void SymbolIcon::setName(const QString& name) {
    if (name == m_name) {
        return;
    }
    m_name = name;
    update();
    Q_EMIT nameChanged();
}

void SymbolIcon::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void SymbolIcon::setWeight(qreal weight) {
    // The comparison is relative, so differences at the level of rounding error count as no change
    // and neither repaint nor notify.
    if (qFuzzyCompare(weight, m_weight)) {
        return;
    }
    m_weight = weight;
    update();
    Q_EMIT weightChanged();
}

bool SymbolIcon::isKnown(const QString& name) {
    return drawers().count(name) > 0;
}

// Expects the painter to be set up already so that the symbol's 24 x 24 box lies where it should
// appear; it does no scaling of its own. An unknown name paints nothing and reports nothing, so
// callers who care ask isKnown() first. The painter's pen and brush are left changed.
void SymbolIcon::draw(QPainter& painter, const QString& name, const QColor& color, qreal weight) {
    const auto found = drawers().find(name);
    if (found == drawers().end()) {
        return;
    }
    Pen pen{painter, color, weight};
    found->second(pen);
}

void SymbolIcon::paint(QPainter* painter) {
    // The symbol keeps its proportions by using the largest centred square. An item without area
    // is skipped, which also avoids a scale of zero.
    const qreal side = std::min(width(), height());
    if (side <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The move comes before the scaling, so its offset counts in item units. For an item of 40 x
    // 16, the side is 16, the origin moves to (12, 0), and the factor 16 / 24 makes the box fill
    // exactly the middle 16 units.
    painter->translate((width() - side) / 2, (height() - side) / 2);
    painter->scale(side / 24.0, side / 24.0);
    draw(*painter, m_name, m_color, m_weight);
}
