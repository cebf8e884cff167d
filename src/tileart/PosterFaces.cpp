// The Legend Posters set: 31 motifs in one poster style. Each poster is a card in its own
// colour pair (ground and motif), with a fine inner frame and corner studs; the motif is a bold
// silhouette so that it reads at the smallest tile size.
#include <QHash>
#include <QMutex>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "tileart/FaceDrawing.h"
#include "tileart/PosterMotifs.h"
#include "tileart/TileFacePainter.h"

namespace TileFacePainter {
namespace {

using namespace FaceDrawing;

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

// The motif of a poster number, from the file of its group.
QPainterPath motif(int n, QPainterPath& accent) {
    return n <= 15 ? posters::motifUpTo15(n, accent) : posters::motifFrom16(n, accent);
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
