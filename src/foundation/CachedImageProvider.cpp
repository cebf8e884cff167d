/*
 * Answers picture requests from a cache and renders on a miss. The lock covers the lookup and the
 * insertion but not the rendering, so two threads may paint the same address at once, and the
 * later insertion replaces the earlier.
 */
#include "foundation/CachedImageProvider.h"

CachedImageProvider::CachedImageProvider(qsizetype maxCacheBytes)
    : QQuickImageProvider(QQuickImageProvider::Image) {
    m_cache.setMaxCost(maxCacheBytes);
}

QImage CachedImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage result = image(id);
    if (size) {
        *size = result.size();
    }
    return result;
}

QImage CachedImageProvider::image(const QString& id) {
    {
        QMutexLocker lock(&m_mutex);
        if (const QImage* cached = m_cache.object(id)) {
            // Copied while locked, since another thread's insertion could evict the cached object.
            return *cached;
        }
    }
    QImage result = render(id);
    if (!result.isNull()) {
        result = keepable(result);
        QMutexLocker lock(&m_mutex);
        m_cache.insert(id, new QImage(result), static_cast<qsizetype>(result.sizeInBytes()));
    }
    return result;
}

QImage CachedImageProvider::keepable(const QImage& painted) {
    // A copy has the same pixels and no engine.
    return painted.copy();
}
