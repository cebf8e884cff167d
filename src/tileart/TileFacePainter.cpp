/*
 * Resolves a picture name to the code that paints it: the prefix selects a family, and digits or a
 * word after it select the picture. A caller can ask for the kind of face, check that a picture
 * exists or have it painted, and can fall back to a Unicode tile character. Backgrounds go through
 * a cache shared by all callers and guarded by a mutex, and the iron texture is loaded on first
 * use and kept. The ranges in hasPicture and the branches in paintPicture have to be changed
 * together.
 */
#include "tileart/TileFacePainter.h"

#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QMutex>

#include "foundation/CachedImageProvider.h"
#include "tileart/FaceDrawing.h"

namespace TileFacePainter {
namespace {

// The two-digit number after a prefix ("custom_pattern_07" -> 7), or 0.
int numberAfter(const QString& name, QLatin1StringView prefix) {
    // Exactly two characters must follow, so "custom_pattern_7" and "custom_pattern_007" both give
    // 0.
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 2) {
        return 0;
    }
    bool ok = false;
    const int n = QStringView(name).mid(prefix.size()).toInt(&ok);
    // toInt also accepts a sign, so the digit test keeps "+7" from passing as 7.
    return ok && name.at(prefix.size()).isDigit() ? n : 0;
}

constexpr QLatin1StringView kPoster("custom_pattern_");
constexpr QLatin1StringView kAnimal("ov_animal_");
constexpr QLatin1StringView kOrvaneBg("ov_bg_");
constexpr QLatin1StringView kTileBg("tile_bg_");
constexpr QLatin1StringView kIron("dynasty_iron_texture");
// The iron texture's longest side as kept.
constexpr int kIronSide = 512;

}  // namespace

// Looks at the prefix alone: "custom_pattern_99" is still a poster although hasPicture rejects it.
// Any other name that matches no prefix, backgrounds included, counts as engraved.
FaceKind faceKind(const QString& name) {
    if (name.isEmpty()) {
        return FaceKind::none;
    }
    if (name.startsWith(u"tile_animal_") || name.startsWith(kAnimal)) {
        return FaceKind::animal;
    }
    if (name.startsWith(kPoster)) {
        return FaceKind::poster;
    }
    if (name.startsWith(u"trad_")) {
        return FaceKind::traditional;
    }
    return FaceKind::engraved;
}

bool hasPicture(const QString& name) {
    // 0 means that the name did not match, which is why each range below starts at 1.
    const int poster = numberAfter(name, kPoster);
    const int animal = numberAfter(name, kAnimal);
    const int orvane = numberAfter(name, kOrvaneBg);
    const int tile = numberAfter(name, kTileBg);
    return hasTraditional(name) || (poster >= 1 && poster <= kPosterCount) ||
           (animal >= 1 && animal <= kAnimalCount) ||
           (orvane >= 1 && orvane <= kOrvaneBackgroundCount) ||
           (tile >= 1 && tile <= kTileBackgroundCount) || name == kIron;
}

bool paintPicture(QPainter& painter, const QRectF& rect, const QString& name) {
    if (name.startsWith(u"trad_")) {
        return paintTraditional(painter, rect, name);
    }
    if (const int n = numberAfter(name, kPoster)) {
        return paintPoster(painter, rect, n);
    }
    if (const int n = numberAfter(name, kAnimal)) {
        return paintAnimal(painter, rect, n);
    }
    const int orvane = numberAfter(name, kOrvaneBg);
    const int paper = numberAfter(name, kTileBg);
    if (orvane || paper) {
        // Backgrounds are the same under every face of a board: paint each once per pixel size.
        // Eight backgrounds at one size take well under 1 MB; 4 MB keeps the sizes of the last
        // few boards.
        static QMutex mutex;
        static QCache<QString, QImage> cache(4 * 1024 * 1024);
        // The key holds the size in device pixels and not the position, so equal faces anywhere on
        // the board share one image.
        const QRect device = painter.deviceTransform().mapRect(rect).toAlignedRect();
        const QString key =
            name + u'@' + QString::number(device.width()) + u'x' + QString::number(device.height());
        QImage image;
        {
            // The lock covers only the lookup, and the image is copied under it because an insert
            // in another thread may delete the cached object. Painting runs unlocked; two threads
            // may then paint the same background, and the second insert replaces the first.
            QMutexLocker lock(&mutex);
            if (const QImage* cached = cache.object(key)) {
                image = *cached;
            }
        }
        if (image.isNull()) {
            image = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF local(QPointF(0, 0), QSizeF(device.size()));
            const bool ok = orvane ? paintOrvaneBackground(p, local, orvane)
                                   : paintTileBackground(p, local, paper);
            p.end();
            // A number out of range, such as "tile_bg_09", ends here with nothing cached or drawn.
            if (!ok) {
                return false;
            }
            image = CachedImageProvider::keepable(image);
            QMutexLocker lock(&mutex);
            // The cache takes ownership of this copy and counts its bytes against the limit.
            cache.insert(key, new QImage(image), static_cast<qsizetype>(image.sizeInBytes()));
        }
        painter.save();
        // The image's position is already in device pixels, so the painter's own transform must
        // not be applied again.
        painter.resetTransform();
        painter.drawImage(device.topLeft(), image);
        painter.restore();
        return true;
    }
    if (name == kIron) {
        const QImage iron = ironTexture();
        if (iron.isNull()) {
            return false;
        }
        painter.drawImage(rect, iron);
        return true;
    }
    return false;
}

QString tileGlyph(const QString& name) {
    auto glyph = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    auto suit = [&](QLatin1StringView prefix, char32_t first) -> QString {
        if (name.size() == prefix.size() + 1 && name.startsWith(prefix)) {
            const int n = name.back().digitValue();
            if (n >= 1 && n <= 9) {
                // A suit is nine consecutive code points, so "trad_bam_3" gives 0x1F010 + 2 =
                // 0x1F012.
                return glyph(first + static_cast<char32_t>(n - 1));
            }
        }
        return {};
    };
    for (const QString& s : {suit(QLatin1StringView("trad_char_"), 0x1F007),
                             suit(QLatin1StringView("trad_bam_"), 0x1F010),
                             suit(QLatin1StringView("trad_dot_"), 0x1F019)}) {
        if (!s.isEmpty()) {
            return s;
        }
    }
    static const QHash<QString, char32_t> honours = {
        {QStringLiteral("trad_wind_east"), 0x1F000},  {QStringLiteral("trad_wind_south"), 0x1F001},
        {QStringLiteral("trad_wind_west"), 0x1F002},  {QStringLiteral("trad_wind_north"), 0x1F003},
        {QStringLiteral("trad_drag_red"), 0x1F004},   {QStringLiteral("trad_drag_green"), 0x1F005},
        {QStringLiteral("trad_drag_white"), 0x1F006},
    };
    const auto it = honours.find(name);
    return it != honours.end() ? glyph(it.value()) : QStringLiteral("?");
}

QString fontFamily(const QString& fontName) {
    // The Wei-stele display face becomes the brush hand; the clerical face the heavy CJK serif.
    if (fontName == u"HanWangWeBe") {
        return FaceDrawing::brushFamily();
    }
    if (fontName == u"YuWeiLiShuFT" || fontName.isEmpty()) {
        return FaceDrawing::clericalFamily();
    }
    return fontName;
}

QImage ironTexture() {
    static QMutex mutex;
    static QImage texture;
    // The lock is held while decoding, so threads arriving together load the texture once. If
    // reading fails, the texture stays null and the next call tries again.
    QMutexLocker lock(&mutex);
    if (texture.isNull()) {
        // Drawn no larger than a tile (a few hundred pixels at a pixel ratio of 2): a quarter of
        // the plate's pixels keeps every visible detail and 3 MB less for as long as it is kept.
        QImageReader reader(QStringLiteral(":/divoziz/art/dynasty_iron_texture.jpg"));
        const QSize full = reader.size();
        if (full.width() > kIronSide || full.height() > kIronSide) {
            // The size has to be set before read(). The longer side becomes 512, so 1024 x 768
            // would turn into 512 x 384.
            reader.setScaledSize(full.scaled(kIronSide, kIronSide, Qt::KeepAspectRatio));
        }
        texture = reader.read();
    }
    return texture;
}

}  // namespace TileFacePainter
