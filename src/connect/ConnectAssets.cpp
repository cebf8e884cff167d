/*
 * Tells whether a named picture exists by checking that Backdrops has a path for it, unless a
 * replacement lookup, kept in one function-local static, is set.
 */
#include "connect/ConnectAssets.h"

#include "scenery/Backdrops.h"

namespace ConnectAssets {

namespace {
std::function<bool(const QString&)>& override() {
    static std::function<bool(const QString&)> lookup;
    return lookup;
}
}  // namespace

bool pictureExists(const QString& name) {
    if (const auto& lookup = override()) {
        return lookup(name);
    }
    return !Backdrops::picturePath(name).isEmpty();
}

void replacePictureLookupForTests(std::function<bool(const QString&)> lookup) {
    override() = std::move(lookup);
}

}  // namespace ConnectAssets
