// The Orvane Kingdom set: thirteen animals (the twelve of the zodiac and the cat), each a
// colour emoji of the Noto Color Emoji font set in a gold medallion under a small crown, and
// the four royal cloth backgrounds ("ov_bg_01" ... "04") the medallions sit on.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "tileart/FaceDrawing.h"
#include "tileart/TileFacePainter.h"

namespace TileFacePainter {
namespace {

using namespace FaceDrawing;

// Rat, ox, tiger, rabbit, dragon, snake, horse, goat, monkey, rooster, dog, pig, cat.
const std::array<char32_t, kAnimalCount> kAnimals = {0x1F42D, 0x1F42E, 0x1F42F, 0x1F430, 0x1F432,
                                                     0x1F40D, 0x1F434, 0x1F411, 0x1F435, 0x1F413,
                                                     0x1F436, 0x1F437, 0x1F431};

// The four royal colours; an animal's medallion takes the colour of its background.
const std::array<QColor, kOrvaneBackgroundCount> kRoyal = {
    QColor(150, 26, 40), QColor(30, 56, 130), QColor(20, 100, 70), QColor(92, 44, 124)};
const QColor kGoldLight(250, 222, 130);
const QColor kGoldDark(160, 110, 30);

QLinearGradient gold(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, QColor(214, 168, 64));
    g.setColorAt(1, kGoldDark);
    return g;
}

void crown(QPainter& p, QPointF base, double w) {
    QPainterPath c;
    const double h = w * 0.55;
    c.moveTo(base.x() - w / 2, base.y());
    c.lineTo(base.x() - w / 2, base.y() - h * 0.6);
    c.lineTo(base.x() - w / 4, base.y() - h * 0.3);
    c.lineTo(base.x(), base.y() - h);
    c.lineTo(base.x() + w / 4, base.y() - h * 0.3);
    c.lineTo(base.x() + w / 2, base.y() - h * 0.6);
    c.lineTo(base.x() + w / 2, base.y());
    c.closeSubpath();
    p.fillPath(c, gold(base - QPointF(0, h), base));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.35), w * 0.07, w * 0.07);
    p.setBrush(kGoldLight);
    for (double x : {-0.5, 0.0, 0.5}) {
        p.drawEllipse(QPointF(base.x() + x * w, base.y() - (x == 0.0 ? h : h * 0.6)), w * 0.06,
                      w * 0.06);
    }
}

}  // namespace

bool paintAnimal(QPainter& p, const QRectF& area, int number) {
    if (number < 1 || number > kAnimalCount) {
        return false;
    }
    const QColor royal = kRoyal[static_cast<size_t>((number - 1) % kOrvaneBackgroundCount)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    mapDesignBox(p, area, 100, 135);
    const QPointF centre(50, 70);
    const double r = 40;
    // Medallion: a soft drop shadow, the gold rim and a glowing royal disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(1.5, 2.5), r + 1, r + 1);
    p.setBrush(gold(centre - QPointF(r, r), centre + QPointF(r, r)));
    p.drawEllipse(centre, r, r);
    QRadialGradient disc(centre - QPointF(r * 0.3, r * 0.35), r * 1.2);
    disc.setColorAt(0, shade(royal, 2.2));
    disc.setColorAt(0.55, shade(royal, 1.3));
    disc.setColorAt(1, shade(royal, 0.8));
    p.setBrush(disc);
    p.drawEllipse(centre, r * 0.86, r * 0.86);
    p.setPen(QPen(QColor(255, 236, 170, 150), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r * 0.8, r * 0.8);
    p.setPen(Qt::NoPen);
    // Eight studs round the rim.
    p.setBrush(kGoldLight);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.93, 1.6, 1.6);
    }
    crown(p, {50, 30}, 26);
    // The animal, drawn at device resolution on its own layer so that the glyph's bitmap is
    // scaled only once and no clip or transform of the caller touches it.
    const QString glyph = QString::fromUcs4(&kAnimals[static_cast<size_t>(number - 1)], 1);
    const QTransform device = p.deviceTransform();
    const double scale = std::sqrt(device.m11() * device.m11() + device.m12() * device.m12());
    const QPointF at = device.map(centre + QPointF(0, 2));
    const int side = std::max(8, static_cast<int>(std::ceil(r * 2.0 * scale)));
    QImage animal(side, side, QImage::Format_ARGB32_Premultiplied);
    animal.fill(Qt::transparent);
    {
        QPainter q(&animal);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font(emojiFamily());
        font.setPixelSize(std::max(4, static_cast<int>(std::lround(r * 1.05 * scale))));
        q.setFont(font);
        const QRectF box = QFontMetricsF(font).boundingRect(glyph);
        q.drawText(QPointF(side / 2.0 - box.center().x(), side / 2.0 - box.center().y()), glyph);
    }
    p.resetTransform();
    p.drawImage(QPointF(at.x() - side / 2.0, at.y() - side / 2.0), animal);
    p.restore();
    return true;
}

bool paintOrvaneBackground(QPainter& p, const QRectF& area, int number) {
    if (number < 1 || number > kOrvaneBackgroundCount) {
        return false;
    }
    const QColor royal = kRoyal[static_cast<size_t>(number - 1)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area);
    QTransform box;
    box.translate(area.left(), area.top());
    box.scale(area.width() / 100.0, area.height() / 135.0);
    p.setTransform(box, true);
    QLinearGradient cloth(0, 0, 100, 135);
    cloth.setColorAt(0, shade(royal, 1.35));
    cloth.setColorAt(1, shade(royal, 0.75));
    p.fillRect(QRectF(0, 0, 100, 135), cloth);
    // Damask: a diamond lattice with a small quatrefoil in every cell.
    QColor line = shade(royal, 1.6);
    line.setAlphaF(0.35f);
    p.setPen(QPen(line, 0.8));
    for (int i = -6; i <= 12; ++i) {
        p.drawLine(QPointF(i * 16.0, 0), QPointF(i * 16.0 + 135 * 0.6, 135));
        p.drawLine(QPointF(i * 16.0, 0), QPointF(i * 16.0 - 135 * 0.6, 135));
    }
    p.setPen(Qt::NoPen);
    QColor petal = shade(royal, 1.7);
    petal.setAlphaF(0.3f);
    p.setBrush(petal);
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 8; ++col) {
            const QPointF c(col * 16.0 + (row % 2 ? 8.0 : 0.0), row * 13.3);
            for (int k = 0; k < 4; ++k) {
                const double a = k * std::numbers::pi / 2;
                p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 1.8, 1.3, 1.3);
            }
        }
    }
    // A gold inner border.
    p.setPen(QPen(QColor(232, 192, 96, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, 90, 125), 5, 5);
    p.restore();
    return true;
}

}  // namespace TileFacePainter
