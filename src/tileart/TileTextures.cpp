// Face backgrounds of aged paper ("tile_bg_01" ... "04"): ivory, parchment, rice paper and old
// bone, each with its own grain. The grain is computed per device pixel in the design box of
// the face, so it looks the same at every tile size and stays sharp.
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

#include "tileart/FaceDrawing.h"
#include "tileart/TileFacePainter.h"

namespace TileFacePainter {
namespace {

using namespace FaceDrawing;

struct Paper {
    QColor light;
    QColor dark;
    double mottle;  // strength of the large blotches
    double fibre;   // strength of the long fibres
    double speck;   // density of dark specks
};

const std::array<Paper, kTileBackgroundCount> kPapers = {{
    {{252, 248, 236}, {232, 222, 198}, 0.35, 0.25, 0.0},   // ivory
    {{246, 232, 200}, {214, 188, 142}, 0.7, 0.2, 0.002},   // parchment
    {{250, 249, 242}, {226, 226, 214}, 0.25, 0.7, 0.004},  // rice paper
    {{240, 234, 214}, {204, 192, 160}, 0.5, 0.15, 0.001},  // bone
}};

QRgb mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                static_cast<int>(a.green() + (b.green() - a.green()) * t),
                static_cast<int>(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace

bool paintTileBackground(QPainter& painter, const QRectF& area, int number) {
    if (number < 1 || number > kTileBackgroundCount) {
        return false;
    }
    const Paper& paper = kPapers[static_cast<size_t>(number - 1)];
    const QRect device = painter.deviceTransform().mapRect(area).toAlignedRect();
    if (device.isEmpty()) {
        return true;
    }
    QImage image(device.size(), QImage::Format_RGB32);
    const double sx = 100.0 / device.width();
    const double sy = 135.0 / device.height();
    const auto seed = static_cast<std::uint32_t>(number * 7919);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double u = x * sx;
            const double v = y * sy;
            // Light from the top left, blotches, fibres along the sheet and the odd speck.
            double t = 0.25 * (u / 100.0 + v / 135.0);
            t += paper.mottle * (fractalNoise(u / 22.0, v / 22.0, seed, 3) - 0.5);
            t += paper.fibre * 0.6 * (valueNoise(u / 1.2, v / 14.0, seed + 17) - 0.5);
            t += 0.12 *
                 (hashNoise(static_cast<int>(u * 4), static_cast<int>(v * 4), seed + 3) - 0.5);
            if (paper.speck > 0 && hashNoise(static_cast<int>(u * 2), static_cast<int>(v * 2),
                                             seed + 5) < paper.speck) {
                t += 0.9;
            }
            row[x] = mix(paper.light, paper.dark, 0.2 + t);
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(device, image);
    painter.restore();
    return true;
}

}  // namespace TileFacePainter
