#pragma once
// The line of the last match: a gold and white stroke along the path, drawn from its first
// point up to `trimEnd` of its length (0 nothing, 1 all), with a soft gold glow. The item
// covers only the path's bounds (see `bounds`), so that a frame of the line's animation uploads
// no more than it must.

#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>

class MatchLineShape : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Points in the parent's coordinates.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(double trimEnd READ trimEnd WRITE setTrimEnd NOTIFY trimEndChanged)
    // Where to place the item in its parent: the points' bounds grown by the stroke and glow.
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY pointsChanged)

public:
    explicit MatchLineShape(QQuickItem* parent = nullptr);

    QVariantList points() const;
    void setPoints(const QVariantList& points);
    double trimEnd() const { return m_trimEnd; }
    void setTrimEnd(double trimEnd);
    QRectF bounds() const { return m_bounds; }

    // The polyline cut at `fraction` of its length.
    static QList<QPointF> trimmed(const QList<QPointF>& points, double fraction);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pointsChanged();
    void trimEndChanged();

private:
    QList<QPointF> m_points;
    double m_trimEnd = 0;
    QRectF m_bounds;
};
