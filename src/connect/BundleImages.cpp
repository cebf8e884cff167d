/*
 * Finds a picture by name in one of two places: a JPEG plate in the Qt resources, or art that
 * TileFacePainter draws on demand. Plates take precedence when loading, and only they have a URL.
 */
#include "connect/BundleImages.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

#include "connect/TileFacePainter.h"

namespace BundleImages {
namespace {
QString platePath(const QString& name) {
    return QStringLiteral(":/divoziz/art/%1.jpg").arg(name);
}
bool isPlateName(const QString& name) {
    // Plate names are plain words: no path can be smuggled in through them.
    return !name.isEmpty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}
}  // namespace

bool exists(const QString& name) {
    return (isPlateName(name) && QFile::exists(platePath(name))) ||
           TileFacePainter::hasPicture(name);
}

QImage load(const QString& name, QSize paintedSize) {
    // A plate keeps its stored size; paintedSize matters only for painted pictures.
    if (isPlateName(name) && QFile::exists(platePath(name))) {
        return QImage(platePath(name));
    }
    if (!TileFacePainter::hasPicture(name) || paintedSize.isEmpty()) {
        return {};
    }
    QImage image(paintedSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TileFacePainter::paintPicture(painter, QRectF(QPointF(0, 0), QSizeF(paintedSize)), name);
    return image;
}

QString plateUrl(const QString& name) {
    // The path already starts with ":/", so prefixing "qrc" yields a "qrc:/" URL.
    return isPlateName(name) && QFile::exists(platePath(name))
               ? QStringLiteral("qrc") + platePath(name)
               : QString();
}

}  // namespace BundleImages
