/*
 * Turns picture names into addresses for QML and answers those addresses with decoded, darkened
 * plates. The address carries the dimming in whole hundredths, and the provider parses it back, so
 * the format in dimmedPlateUrl and the parsing in image must change together. The provider has to
 * be in the engine before such an address is loaded, which create sees to.
 */
#include "scenery/SceneryArt.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "scenery/Backdrops.h"

SceneryImageProvider::SceneryImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SceneryImageProvider::requestImage(const QString& id, QSize* size,
                                          const QSize& requestedSize) {
    QImage result = image(id, requestedSize);
    if (size) {
        *size = result.size();
    }
    return result;
}

namespace {

// The plate decoded to cover the size (keeping its proportions; its natural size without one),
// with black at `dimming` opacity laid over it.
QImage dimmedPlate(const QString& name, double dimming, const QSize& cover) {
    const QString path = Backdrops::picturePath(name);
    if (path.isEmpty() || !std::isfinite(dimming) || dimming < 0 || dimming > 1) {
        return {};
    }
    QImageReader reader(path);
    const QSize natural = reader.size();
    // Expanding keeps the whole plate and crops nothing: a 1600 x 900 plate asked to cover 800 x
    // 800 is decoded at 1422 x 800. The size must be set before the read to take effect.
    if (cover.width() > 0 && cover.height() > 0 && natural.isValid()) {
        reader.setScaledSize(natural.scaled(cover, Qt::KeepAspectRatioByExpanding));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    // RGB32 has no alpha channel, so the darkened plate comes out opaque.
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(dimming)));
    return image;
}

}  // namespace

QImage SceneryImageProvider::image(const QString& id, const QSize& requestedSize) {
    const QStringList parts = id.split(u'/');
    // Exactly three parts are needed, so a name that contains a slash gives a null image. A number
    // such as 150 parses, but dimmedPlate then turns down 1.5.
    if (parts.value(0) == u"plate" && parts.size() == 3) {
        bool ok = false;
        const int hundredths = parts.at(2).toInt(&ok);
        return ok ? dimmedPlate(parts.at(1), hundredths / 100.0, requestedSize) : QImage();
    }
    return {};
}

SceneryArt* SceneryArt::create(QQmlEngine* engine, QJSEngine*) {
    install(engine);
    return new SceneryArt;
}

void SceneryArt::install(QQmlEngine* engine) {
    // The engine takes ownership of the provider, and the check keeps repeated calls from adding
    // another.
    if (engine && !engine->imageProvider(QLatin1String(SceneryImageProvider::kName))) {
        engine->addImageProvider(QLatin1String(SceneryImageProvider::kName),
                                 new SceneryImageProvider);
    }
}

QString SceneryArt::plateUrl(const QString& name) const {
    return Backdrops::pictureUrl(name);
}

QString SceneryArt::dimmedPlateUrl(const QString& name, double dimming) const {
    if (Backdrops::picturePath(name).isEmpty() || !std::isfinite(dimming)) {
        return {};
    }
    // Out-of-range dimming is clamped here, while the provider refuses it. Rounding means 0.356 is
    // served as 36, so close values share one address.
    const long hundredths = std::lround(std::clamp(dimming, 0.0, 1.0) * 100.0);
    return QStringLiteral("image://%1/plate/%2/%3")
        .arg(QLatin1String(SceneryImageProvider::kName), name, QString::number(hundredths));
}
