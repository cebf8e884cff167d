/*
 * Paints the spark and the glow on first request and hands out the same pictures afterwards.
 */
#include "scenery/SharedEmitterLogic.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace SharedEmitterLogic {

QImage sparkImage() {
    // A function-local static is initialised once, even when threads arrive together. The returned
    // copies share its pixels until one of them is written to.
    static const QImage image = [] {
        QImage spark(20, 20, QImage::Format_ARGB32_Premultiplied);
        spark.fill(Qt::transparent);
        QPainter p(&spark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(1.0f, 0.85f, 0.3f, 1.0f));
        p.drawEllipse(QRectF(0, 0, 20, 20));
        return spark;
    }();
    return image;
}

QImage glowImage() {
    static const QImage image = [] {
        QImage glow(40, 40, QImage::Format_ARGB32_Premultiplied);
        glow.fill(Qt::transparent);
        QPainter p(&glow);
        QRadialGradient g(QPointF(20, 20), 20);
        // Both stops have the same colour and differ only in alpha, so the hue holds towards the
        // rim; halfway out, 10 pixels from the centre, the opacity is 0.4.
        g.setColorAt(0, QColor::fromRgbF(0.2f, 0.9f, 1.0f, 0.8f));
        g.setColorAt(1, QColor::fromRgbF(0.2f, 0.9f, 1.0f, 0.0f));
        g.setSpread(QGradient::PadSpread);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Not extended beyond its ends: nothing outside the radius.
        p.drawEllipse(QRectF(0, 0, 40, 40));
        return glow;
    }();
    return image;
}

}  // namespace SharedEmitterLogic
