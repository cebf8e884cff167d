/*
 * Draws a glowing line through a list of points, cut to a fraction of its length so that it can
 * grow or shrink. The points and the fraction are set separately; each setter ignores an equal
 * value, and otherwise signals and asks for a repaint. Painting cuts the stored points afresh each
 * time and strokes the result, glow first and bright line on top. The points are in the parent's
 * coordinates, and the padded box around them also fixes where the line's colours fall.
 */
#include "connect/MatchLineShape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "foundation/Palette.h"

namespace {
constexpr double kLineWidth = 6.0;
constexpr double kGlowRadius = 10.0;
// Half the stroke plus room for the glow: 3 + 15 = 18 on each side. The widest glow ring reaches
// 11.75 from the line, so it fits.
constexpr double kMargin = kLineWidth / 2 + 1.5 * kGlowRadius;
}  // namespace

MatchLineShape::MatchLineShape(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The line takes no mouse presses, leaving them to the items beneath it.
    setAcceptedMouseButtons(Qt::NoButton);
}

QVariantList MatchLineShape::points() const {
    QVariantList list;
    for (const QPointF& p : m_points) {
        list << QVariant(p);
    }
    return list;
}

void MatchLineShape::setPoints(const QVariantList& points) {
    QList<QPointF> list;
    for (const QVariant& v : points) {
        const QPointF p = v.toPointF();
        // A NaN would never compare equal to itself, defeating the check for an unchanged list,
        // and would spoil the box.
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            list << p;
        }
    }
    if (list == m_points) {
        return;
    }
    m_points = list;
    QRectF box;
    if (!m_points.isEmpty()) {
        double left = m_points.first().x(), right = left, top = m_points.first().y(), bottom = top;
        for (const QPointF& p : m_points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // Points (10, 20) and (50, 20) give a box from (-8, 2) to (68, 38); without the margin a
        // straight line would have no height. An empty list leaves the box null.
        box = QRectF(QPointF(left, top), QPointF(right, bottom))
                  .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }
    m_bounds = box;
    Q_EMIT pointsChanged();
    update();
}

void MatchLineShape::setTrimEnd(double trimEnd) {
    // Finiteness is tested first because clamp passes NaN through. A non-finite value becomes 0,
    // which hides the line.
    trimEnd = std::isfinite(trimEnd) ? std::clamp(trimEnd, 0.0, 1.0) : 0.0;
    if (trimEnd == m_trimEnd) {
        return;
    }
    m_trimEnd = trimEnd;
    Q_EMIT trimEndChanged();
    update();
}

// Measures by length, not by point count. For (0,0), (10,0), (10,10) and 0.75, the total is 20 and
// 15 is kept: the first segment uses 10, and the second is cut at 5 of 10, ending at (10,5).
QList<QPointF> MatchLineShape::trimmed(const QList<QPointF>& points, double fraction) {
    if (points.size() < 2 || fraction <= 0) {
        return {};
    }
    double total = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        total += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    }
    double left = total * std::min(fraction, 1.0);
    QList<QPointF> out{points.first()};
    for (qsizetype i = 1; i < points.size() && left > 0; ++i) {
        const QPointF d = points[i] - points[i - 1];
        const double length = std::hypot(d.x(), d.y());
        // A zero-length segment takes this branch, so the division below never has a zero length.
        if (length <= left) {
            out << points[i];
            left -= length;
        } else {
            out << points[i - 1] + d * (left / length);
            left = 0;
        }
    }
    return out;
}

void MatchLineShape::paint(QPainter* painter) {
    const QList<QPointF> visible = trimmed(m_points, m_trimEnd);
    if (visible.size() < 2) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    // The painter starts at the item's own corner; this shift lets the path use the parent's
    // coordinates.
    painter->translate(-position());
    QPainterPath path(visible.first());
    for (qsizetype i = 1; i < visible.size(); ++i) {
        path.lineTo(visible[i]);
    }
    // The gold glow, as rings of soft stroke around the line.
    QColor gold = Palette::imperialGold();
    // Widest and faintest first: ring 5 is 23.5 wide at alpha 0.07, ring 1 is 9.5 wide at 0.19.
    // The overlap makes the glow strongest near the line.
    for (int ring = 5; ring >= 1; --ring) {
        gold.setAlphaF(static_cast<float>(0.07 + 0.03 * (5 - ring)));
        QPen pen(gold, kLineWidth + ring * kGlowRadius * 0.35, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        painter->strokePath(path, pen);
    }
    // The stroke: clear, gold, white, gold, clear from the leading to the trailing edge. The
    // gradient spans the path's width grown by half of it on each side, so that every part of
    // the line shows: gold at its ends, white in its middle.
    const double span = std::max(m_bounds.width(), 1.0);
    // The box is that of the whole path, not the trimmed part, so colours stay in place as the
    // line grows. A box from -8 to 68 gives a gradient from -46 to 106, with gold at the box's
    // edges and white at 30.
    QLinearGradient g(m_bounds.left() - span / 2, 0, m_bounds.right() + span / 2, 0);
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.25, Palette::imperialGold());
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(0.75, Palette::imperialGold());
    g.setColorAt(1, QColor(255, 255, 255, 0));
    QPen pen(QBrush(g), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter->strokePath(path, pen);
}
