/*
 * Paints tile pictures and keeps them in two stores: one large picture per level, made ahead on a
 * worker thread, and a bounded cache of pictures at the sizes asked for. QML gets an address from
 * tileUrl(), the image provider hands its id to imageForId(), and image() answers from the cache,
 * by scaling the large picture down, or by painting afresh. Requests and the warm-up may run on
 * different threads, so one mutex guards both stores and the paint count, and is not held while
 * painting.
 */
#include "bump/MergeTileCache.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <cmath>
#include <memory>

#include "foundation/CachedImageProvider.h"
#include "foundation/QmlSingleton.h"

namespace {

// Sizes go into the address rounded to hundredths, so that layouts computed the same way share
// one picture.
QString number(double value) {
    // Text such as "nan" never gets into an address; the "0" put there instead is refused by
    // imageForId(), which wants sizes above zero.
    if (!std::isfinite(value)) {
        return QStringLiteral("0");
    }
    return QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
}

QString lookName(MergeTileLive::Look look) {
    if (look.ringed && look.dimmed) {
        return QStringLiteral("rd");
    }
    return look.ringed   ? QStringLiteral("r")
           : look.dimmed ? QStringLiteral("d")
                         : QStringLiteral("p");
}

// Serves both as the cache key and as the id within the address, so its four parts must stay in
// step with imageForId(). Level 5 at height 66.666 and ratio 2, plain, gives "5/66.67/2.00/p".
QString key(std::int64_t level, double height, double ratio, MergeTileLive::Look look) {
    return QString::number(level) + u'/' + number(height) + u'/' + number(ratio) + u'/' +
           lookName(look);
}

// Largest sizes the provider paints: a tile is at most a few hundred points high.
constexpr double kMaxHeight = 1000;
constexpr double kMaxRatio = 4;

}  // namespace

MergeTileCache& MergeTileCache::shared() {
    // The static's initialiser runs once even if several threads arrive together. The cache is
    // never deleted, so references to it stay valid until the process ends.
    static MergeTileCache* cache = [] {
        auto* made = new MergeTileCache;
        if (auto* app = QCoreApplication::instance()) {
            // Its signals belong to the main thread, whichever thread asked first.
            made->moveToThread(app->thread());
            // The warm-up paints with the application's fonts: it ends before they go.
            QObject::connect(app, &QCoreApplication::aboutToQuit, made,
                             [made] { made->waitForWarm(); });
        }
        return made;
    }();
    return *cache;
}

MergeTileCache::MergeTileCache() {
    // The limit is in bytes, 96 MiB, because image() gives each entry its size in bytes as its
    // cost.
    m_sized.setMaxCost(96 * 1024 * 1024);
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("bump tile warm-up"));
}

MergeTileCache::~MergeTileCache() {
    m_pool.waitForDone();
}

void MergeTileCache::warm() {
    // `m_warming` is never reset, so the warm-up runs at most once. Both flags are used without
    // the mutex, so this call belongs on the object's own thread, where warmed() also runs.
    if (m_warming || m_ready) {
        return;
    }
    m_warming = true;
    m_pool.start([this] {
        for (std::int64_t level = 1; level <= kMergeTopLevel; ++level) {
            if (hasLarge(level)) {
                continue;
            }
            // Painted before the lock is taken, so that requests for pictures wait only for the
            // short insert.
            QImage picture = CachedImageProvider::keepable(
                MergeTileLive::render(level, MergeTileLive::kReferenceHeight,
                                      MergeTileLive::kReferenceRatio, MergeTileLive::Look{}));
            QMutexLocker lock(&m_mutex);
            m_large.insert(level, picture);
        }
        // Queued so that warmed() sets the flag and emits its signal on the object's thread, not
        // on the worker.
        QMetaObject::invokeMethod(
            this, [this] { warmed(); }, Qt::QueuedConnection);
    });
}

void MergeTileCache::warmed() {
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
}

void MergeTileCache::waitForWarm() {
    m_pool.waitForDone();
    // When the worker is done, its call to warmed() may still lie in the event queue. Delivering
    // it here means that a finished warm-up shows as ready on return.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool MergeTileCache::hasLarge(std::int64_t level) const {
    QMutexLocker lock(&m_mutex);
    return m_large.contains(level);
}

QImage MergeTileCache::large(std::int64_t level) const {
    QMutexLocker lock(&m_mutex);
    return m_large.value(level);
}

int MergeTileCache::paintedCount() const {
    QMutexLocker lock(&m_mutex);
    return m_painted;
}

QImage MergeTileCache::image(std::int64_t level, double height, double ratio,
                             MergeTileLive::Look look) {
    const QString id = key(level, height, ratio, look);
    {
        QMutexLocker lock(&m_mutex);
        if (const QImage* cached = m_sized.object(id)) {
            // Copied while the lock is held, since an insert from another thread could evict the
            // entry right afterwards. QImage shares its pixels, so the copy is cheap.
            return *cached;
        }
    }
    // Scaled from the large picture when it is at least as sharp as the size asked for.
    const QImage source = large(level);
    // The height with the margins above and below, as the large picture includes them too. If the
    // margin were a tenth of the height, a 50-point tile at ratio 2 would need 50 * 1.2 * 2 = 120
    // pixels of source height.
    const double plainHeight =
        height * (1 + 2 * MergeTileLive::kReferenceMargin / MergeTileLive::kReferenceHeight);
    QImage result = CachedImageProvider::keepable(
        !source.isNull() && plainHeight * ratio <= source.height()
            ? MergeTileLive::derive(source, level, height, ratio, look)
            : MergeTileLive::render(level, height, ratio, look));
    QMutexLocker lock(&m_mutex);
    ++m_painted;
    // The cache owns the new QImage and may drop it at once if it costs too much, so `result` is
    // returned and not the entry. Two threads missing the same key both paint; the later insert
    // replaces the earlier.
    m_sized.insert(id, new QImage(result), static_cast<qsizetype>(result.sizeInBytes()));
    return result;
}

QImage MergeTileCache::imageForId(const QString& id) {
    const QStringList parts = id.split(u'/');
    if (parts.size() != 4) {
        return {};
    }
    bool okLevel = false;
    bool okHeight = false;
    bool okRatio = false;
    const int level = parts.at(0).toInt(&okLevel);
    const double height = parts.at(1).toDouble(&okHeight);
    const double ratio = parts.at(2).toDouble(&okRatio);
    const QString& look = parts.at(3);
    if (!okLevel || !okHeight || !okRatio || level < 0 || level > kMergeTopLevel ||
        !(height > 0 && height <= kMaxHeight) || !(ratio > 0 && ratio <= kMaxRatio) ||
        !(look == u"p" || look == u"r" || look == u"d" || look == u"rd")) {
        return {};
    }
    return image(level, height, ratio,
                 MergeTileLive::Look{look.contains(u'r'), look.contains(u'd')});
}

QString MergeTileCache::tileUrl(int level, double height, double ratio, bool ringed,
                                bool dimmed) const {
    return QStringLiteral("image://%1/").arg(QLatin1String(kProviderName)) +
           key(level, height, ratio, MergeTileLive::Look{ringed, dimmed});
}

double MergeTileCache::margin(int level, double height, bool ringed) const {
    return MergeTileLive::margin(level, height, MergeTileLive::Look{ringed, false});
}

QColor MergeTileCache::dimmedColor(const QColor& colour) const {
    return mergeDimmedColor(colour);
}

void MergeTileCache::install(QQmlEngine* engine) {
    // The engine takes ownership of the provider, and the check keeps a second call from replacing
    // one already in use.
    if (engine && !engine->imageProvider(QLatin1String(kProviderName))) {
        engine->addImageProvider(QLatin1String(kProviderName), new MergeTileImageProvider);
    }
}

MergeTileCache* MergeTileCacheRegistration::create(QQmlEngine* engine, QJSEngine*) {
    // Installed before QML receives the singleton, so that addresses from tileUrl() can be
    // resolved from the first one on.
    MergeTileCache::install(engine);
    return keepOwnedByCpp(MergeTileCache::shared());
}

MergeTileImageProvider::MergeTileImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

// The size QML requests is ignored, because the id already states height and ratio. An id that is
// refused yields a null image.
QImage MergeTileImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage result = MergeTileCache::shared().imageForId(id);
    if (size) {
        *size = result.size();
    }
    return result;
}
