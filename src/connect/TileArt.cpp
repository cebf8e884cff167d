/*
 * Turns a tile's look into a text key, prefixes it with the provider's scheme for QML, and passes
 * margin and font questions straight to the provider and painter. The static id builders serve
 * both the URL methods and the batched layers, so both ask for a picture by the same key. No state
 * is kept here; the provider belongs to the engine and must be installed before an address is
 * loaded.
 */
#include "connect/TileArt.h"

#include <QQmlEngine>
#include <QUrl>
#include <cmath>

#include "connect/TileImageProvider.h"
#include "connect/rules/ConnectTypes.h"
#include "tileart/TileFacePainter.h"

namespace {

// Sizes go into the address rounded to hundredths of a point, so that layouts computed the
// same way share one picture.
QString number(double value) {
    // NaN or infinity would otherwise be written into the address as text.
    if (!std::isfinite(value)) {
        return QStringLiteral("0");
    }
    // Two decimals are always written: 60 gives "60.00", and 59.998 gives the same.
    return QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
}

QString base() {
    return QStringLiteral("image://%1/").arg(QLatin1String(TileImageProvider::kName));
}

}  // namespace

TileArt* TileArt::create(QQmlEngine* engine, QJSEngine*) {
    install(engine);
    return new TileArt;
}

void TileArt::install(QQmlEngine* engine) {
    // A null engine is ignored. An existing provider stays, since adding another under the same
    // name would replace it; the engine owns the one added.
    if (engine && !engine->imageProvider(QLatin1String(TileImageProvider::kName))) {
        engine->addImageProvider(QLatin1String(TileImageProvider::kName), new TileImageProvider);
    }
}

QString TileArt::tileId(int environment, const QString& background, const QString& fontName,
                        double fontSize, const QString& face, double width, double height,
                        double ratio) {
    // The face comes last and percent-encoded, so a slash in it cannot start another segment:
    // "a/b" ends the id as "a%2Fb".
    return QStringLiteral("tile/%1/%2/%3/%4/%5/%6/%7/")
               .arg(QString::number(environment), background, fontName, number(fontSize),
                    number(width), number(height), number(ratio)) +
           QString::fromLatin1(QUrl::toPercentEncoding(face));
}

QString TileArt::bodyId(int environment, bool hovering, double width, double height, double ratio) {
    // Environment 2, hovering, 60 by 80 at ratio 2 gives "body/2/1/60.00/80.00/2.00".
    return QStringLiteral("body/%1/%2/%3/%4/%5")
        .arg(QString::number(environment), QString::number(hovering ? 1 : 0), number(width),
             number(height), number(ratio));
}

QString TileArt::tileUrl(int environment, const QString& background, const QString& fontName,
                         double fontSize, const QString& face, double width, double height,
                         double ratio) const {
    return base() + tileId(environment, background, fontName, fontSize, face, width, height, ratio);
}

QString TileArt::bodyUrl(int environment, bool hovering, double width, double height,
                         double ratio) const {
    return base() + bodyId(environment, hovering, width, height, ratio);
}

// Pass the same environment and hovering as to bodyUrl, or the picture will sit off its tile.
double TileArt::bodyMargin(int environment, bool hovering) const {
    return TileImageProvider::bodyMargin(environment, hovering);
}

QString TileArt::glowUrl(const QString& kind, int environment, double width, double height,
                         double ratio) const {
    return base() + QStringLiteral("glow/%1/%2/%3/%4/%5")
                        .arg(kind, QString::number(environment), number(width), number(height),
                             number(ratio));
}

double TileArt::glowMargin(const QString& kind, double width) const {
    return TileImageProvider::glowMargin(kind, width);
}

QString TileArt::orvaneTileBackgroundName(const QString& face) const {
    return QString::fromStdString(connect::orvaneTileBackgroundName(face.toStdString()));
}

QString TileArt::tileGlyph(const QString& face) const {
    return TileFacePainter::tileGlyph(face);
}

QString TileArt::fontFamily(const QString& fontName) const {
    return TileFacePainter::fontFamily(fontName);
}
