#pragma once
// A picture provider for Qt Quick that paints each picture once: the first request of an address
// renders it, later ones come from a cache bounded in bytes. Requests may come from the scene
// graph's threads, so the cache is guarded.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

class CachedImageProvider : public QQuickImageProvider {
public:
    explicit CachedImageProvider(qsizetype maxCacheBytes);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The picture of an address, painted or from the cache; null for a malformed one.
    QImage image(const QString& id);
    // The picture to keep: painting on a QImage leaves its raster engine (rasterizer, stroker and
    // clip buffers, often more than the pixels of a tile) on it for as long as the picture lives.
    static QImage keepable(const QImage& painted);

protected:
    // Paints the picture of an address; null for one that names none.
    virtual QImage render(const QString& id) const = 0;

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_cache;
};
