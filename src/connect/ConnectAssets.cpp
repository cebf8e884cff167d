#include "connect/ConnectAssets.h"

#include <QFile>

namespace ConnectAssets {

namespace {
std::function<bool(const QString&)>& override() {
    static std::function<bool(const QString&)> lookup;
    return lookup;
}
}  // namespace

QString picturePath(const QString& name) {
    const QString base = QString::fromLatin1(kPictureFolder) + name;
    for (const char* extension : {".jpg", ".png"}) {
        const QString path = base + QLatin1String(extension);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

bool pictureExists(const QString& name) {
    if (const auto& lookup = override()) {
        return lookup(name);
    }
    return !picturePath(name).isEmpty();
}

void replacePictureLookupForTests(std::function<bool(const QString&)> lookup) {
    override() = std::move(lookup);
}

}  // namespace ConnectAssets
