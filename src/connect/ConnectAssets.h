#pragma once
// Whether a picture the Connect model names exists among the game's pictures. The backdrop
// rotation falls back to another plate, and finally to "background_01", when a plate is missing.

#include <QString>
#include <functional>

namespace ConnectAssets {
bool pictureExists(const QString& name);
// Replaces the lookup (tests decide which plates exist); an empty function restores it.
void replacePictureLookupForTests(std::function<bool(const QString&)> lookup);
}  // namespace ConnectAssets
