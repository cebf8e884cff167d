#pragma once
// What the poster motifs are built from, shared by the two files of motifs: a few shapes in the
// motifs' unit box (-1..1 on both axes). Each motif returns its ink path; `accent` collects small
// parts drawn in the ground colour on top of the ink. Only the poster faces include it.

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <numbers>

namespace TileFacePainter::posters {

inline constexpr double kPi = std::numbers::pi;

inline QPainterPath circle(double x, double y, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

inline QPainterPath rect(double x, double y, double w, double h, double radius = 0) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return p;
}

inline QPainterPath stroked(const QPainterPath& path, double width,
                            Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

inline QPainterPath rotated(const QPainterPath& path, double degrees, QPointF about = {}) {
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

inline QPainterPath petalRing(int count, double inner, double outer, double width) {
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

// Motifs 1 to 15 (lattice to lotus) and 16 to 31 (koi to gate); any other number has no ink.
QPainterPath motifUpTo15(int n, QPainterPath& accent);
QPainterPath motifFrom16(int n, QPainterPath& accent);

}  // namespace TileFacePainter::posters
