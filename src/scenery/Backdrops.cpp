/*
 * Finds a picture among the resources by its checked name and gives its path or its address for Qt
 * Quick.
 */
#include "scenery/Backdrops.h"

#include <QFile>
#include <algorithm>

namespace Backdrops {

namespace {
bool isPictureName(const QString& name) {
    return !name.isEmpty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}
}  // namespace

QString picturePath(const QString& name) {
    if (!isPictureName(name)) {
        return {};
    }
    const QString base = QString::fromLatin1(kPictureFolder) + name;
    // The order matters: with both files present, the .jpg is returned.
    for (const char* extension : {".jpg", ".png"}) {
        const QString path = base + QLatin1String(extension);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

QString pictureUrl(const QString& name) {
    const QString path = picturePath(name);
    // The path already starts with ":/", so the prefix alone completes a "qrc:/" address.
    return path.isEmpty() ? QString() : QStringLiteral("qrc") + path;
}

}  // namespace Backdrops
