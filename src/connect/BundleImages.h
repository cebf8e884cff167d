#pragma once
// The game's named pictures ("bg_mountain_1", "tile_bg_02", "trad_dot_5", ...): the backdrop
// plates and textures generated at build time, and the tile art painted on demand. The board
// model asks whether a picture exists; the views and the ink simulation load them by name.

#include <QImage>
#include <QString>

namespace BundleImages {

// Whether a picture of that name exists.
bool exists(const QString& name);
// The picture at its own size: a plate at 2560 x 1440, a painted picture at `paintedSize`.
QImage load(const QString& name, QSize paintedSize = QSize(200, 270));
// An address Qt Quick can load the plate from; empty for names that are not plates.
QString plateUrl(const QString& name);

}  // namespace BundleImages
