#pragma once
// Serves the board's pictures to Qt Quick as "image://divoziz/...": tile faces with their
// environment's background and bevel, tile bodies with their shadows, and the hint and
// bot-focus glows. Every picture is painted at the size and pixel ratio asked for and kept in a
// cache keyed by all of them, so tiles stay sharp from 30 to 220 points.
//
// Identifiers (sizes in points, ratio a decimal):
//   tile/<env>/<background>/<font>/<fontSize>/<w>/<h>/<ratio>/<face>
//   body/<env>/<hover 0|1>/<w>/<h>/<ratio>
//   glow/<hint|focus>/<env>/<w>/<h>/<ratio>
// <env> is the environment's index (0 Wet Window, 1 Jade Pavilion, 2 Neon Dynasty, 3 Snow
// Temple); <face> may be empty (a blank face) and is percent-encoded.

#include "foundation/CachedImageProvider.h"

class TileImageProvider : public CachedImageProvider {
public:
    TileImageProvider();

    // Margin in points around a tile body image that its shadows need.
    static double bodyMargin(int environment, bool hovering);
    // Margin in points around a glow image.
    static double glowMargin(const QString& kind, double width);

    static constexpr const char* kName = "divoziz";
    // The painted pictures kept for reuse, by their bytes. The resting tiles of a board are drawn
    // from its layer atlas, so the cache only spares repainting when a tile moves or the next
    // board has the same look: a board's faces, bodies and glows take 0.3 to 0.9 MB at a pixel
    // ratio of 1 in a full-screen window, four times that at 2. The cache keeps several boards at
    // the screens' highest ratio: 4 MB at 1, 16 MB at 2 and above.
    // More would fill up with the pictures of every room, tile set and size that Watch Bot Play
    // deals, for no gain.
    static qsizetype cacheBytes(double pixelRatio);

protected:
    QImage render(const QString& id) const override;
};

namespace TileImages {
enum Environment { wetWindow = 0, jadePavilion = 1, neonDynasty = 2, snowTemple = 3 };

QImage tileFace(int environment, const QString& background, const QString& fontName,
                double fontSize, const QString& face, double width, double height, double ratio);
QImage tileBody(int environment, bool hovering, double width, double height, double ratio);
QImage glow(const QString& kind, int environment, double width, double height, double ratio);
}  // namespace TileImages
