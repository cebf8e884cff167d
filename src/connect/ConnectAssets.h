#pragma once
// Whether a picture the Connect model names exists among the game's pictures. The backdrop
// rotation falls back to another plate, and finally to "background_01", when a plate is missing.

#include <QString>
#include <functional>

namespace ConnectAssets {
// The folder of the game's pictures among the resources; a picture is "<name>.jpg" or ".png".
inline constexpr const char* kPictureFolder = ":/divoziz/art/";

bool pictureExists(const QString& name);
// The resource path of a picture, or empty when it is not among the game's pictures.
QString picturePath(const QString& name);
// Replaces the lookup (tests decide which plates exist); an empty function restores it.
void replacePictureLookupForTests(std::function<bool(const QString&)> lookup);
}  // namespace ConnectAssets
