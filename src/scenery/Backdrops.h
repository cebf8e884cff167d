#pragma once
// The backdrop pictures: the plates of every environment, the fallback backdrop and the iron
// texture, painted at build time and kept among the resources by their picture names.

#include <QString>

namespace Backdrops {

// The folder of the pictures among the resources; a picture is "<name>.jpg" or ".png".
inline constexpr const char* kPictureFolder = ":/divoziz/art/";

// The resource path of a picture, or empty when there is none of that name. Names are plain
// words: no path can be smuggled in through them.
QString picturePath(const QString& name);
// An address Qt Quick can load the picture from; empty when there is none.
QString pictureUrl(const QString& name);

}  // namespace Backdrops
