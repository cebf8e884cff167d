#include "connect/ConnectAssets.h"

#include <QFile>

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
    const QString base = QString::fromLatin1(kPictureFolder) + name;
    return QFile::exists(base + QStringLiteral(".jpg")) ||
           QFile::exists(base + QStringLiteral(".png"));
}

void replacePictureLookupForTests(std::function<bool(const QString&)> lookup) {
    override() = std::move(lookup);
}

}  // namespace ConnectAssets
