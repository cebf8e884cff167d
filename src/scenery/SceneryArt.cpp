#include "scenery/SceneryArt.h"

#include <QQmlEngine>
#include <cmath>

#include "scenery/Backdrops.h"
#include "scenery/SharedEmitterLogic.h"

namespace {

QString base() {
    return QStringLiteral("image://%1/fx/").arg(QLatin1String(SceneryImageProvider::kName));
}

}  // namespace

SceneryImageProvider::SceneryImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SceneryImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage result = image(id);
    if (size) {
        *size = result.size();
    }
    return result;
}

QImage SceneryImageProvider::image(const QString& id) {
    const QStringList parts = id.split(u'/');
    if (parts.value(0) != u"fx" || parts.size() < 2) {
        return {};
    }
    if (parts.at(1) == u"spark" && parts.size() == 2) {
        return SharedEmitterLogic::sparkImage();
    }
    if (parts.at(1) == u"glow" && parts.size() == 2) {
        return SharedEmitterLogic::glowImage();
    }
    if (parts.at(1) == u"fade" && parts.size() == 3) {
        return SharedEmitterLogic::fadeTable(parts.at(2).toDouble());
    }
    return {};
}

SceneryArt* SceneryArt::create(QQmlEngine* engine, QJSEngine*) {
    install(engine);
    return new SceneryArt;
}

void SceneryArt::install(QQmlEngine* engine) {
    if (engine && !engine->imageProvider(QLatin1String(SceneryImageProvider::kName))) {
        engine->addImageProvider(QLatin1String(SceneryImageProvider::kName),
                                 new SceneryImageProvider);
    }
}

QString SceneryArt::plateUrl(const QString& name) const {
    return Backdrops::pictureUrl(name);
}

QString SceneryArt::particleUrl(const QString& name) const {
    return base() + name;
}

QString SceneryArt::fadeUrl(double endAlpha) const {
    // Hundredths are enough for a fade, and equal fades share one table.
    const double rounded = std::isfinite(endAlpha) ? std::round(endAlpha * 100.0) / 100.0 : 0.0;
    return base() + QStringLiteral("fade/") + QString::number(rounded, 'f', 2);
}
