#pragma once
// The Bump tile pictures, each painted once per level, height, pixel ratio and look and then kept.
// The warm-up paints the 19 tiles of the ladder large, off the main thread, when Bump opens;
// every smaller size is then scaled from those in a moment. Until a level's large picture exists,
// a tile of it is painted at its own size instead, with the same look.
//
// Qt Quick loads the pictures as "image://mergetile/<level>/<height>/<ratio>/<look>" (look "p"
// plain, "r" ringed, "d" dimmed, "rd" both), off the main thread; tileUrl() builds the address.

#include <QtQml/qqmlregistration.h>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <cstdint>

#include "bump/MergeTilePainter.h"

class QQmlEngine;
class QJSEngine;

class MergeTileCache : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static MergeTileCache& shared();
    ~MergeTileCache() override;

    // Starts painting the ladder's 19 large pictures in the background, once: a second call, while
    // warming or after, does nothing.
    Q_INVOKABLE void warm();
    // All 19 large pictures exist.
    bool ready() const { return m_ready; }
    bool warming() const { return m_warming; }
    // Blocks until the warm-up has finished (tests, and the end of the application).
    void waitForWarm();

    // The picture of a tile, from the cache or painted now; thread-safe.
    QImage image(std::int64_t level, double height, double ratio, MergeTileLive::Look look);
    // The picture for a provider address; null for a malformed one.
    QImage imageForId(const QString& id);
    // How many pictures have been painted at their own size or derived (tests).
    int paintedCount() const;
    bool hasLarge(std::int64_t level) const;

    // The address of a tile picture, its sizes rounded so that equal layouts share one picture.
    Q_INVOKABLE QString tileUrl(int level, double height, double ratio, bool ringed,
                                bool dimmed) const;
    // The picture's margin around the tile, in points, on every side.
    Q_INVOKABLE double margin(int level, double height, bool ringed) const;

    // A colour seen through a dimmed tile's desaturation (its value label).
    Q_INVOKABLE QColor dimmedColor(const QColor& colour) const;

    // Adds the picture provider to an engine that lacks it.
    static void install(QQmlEngine* engine);
    static constexpr const char* kProviderName = "mergetile";

Q_SIGNALS:
    void readyChanged();

private:
    MergeTileCache();
    void warmed();
    QImage large(std::int64_t level) const;

    mutable QMutex m_mutex;
    QHash<std::int64_t, QImage> m_large;
    QCache<QString, QImage> m_sized;
    int m_painted = 0;
    bool m_ready = false;
    bool m_warming = false;
    QThreadPool m_pool;
};

// QML reaches the shared cache as the singleton `MergeTileCache`; making it installs the
// picture provider into the engine.
struct MergeTileCacheRegistration {
    Q_GADGET
    QML_FOREIGN(MergeTileCache)
    QML_NAMED_ELEMENT(MergeTileCache)
    QML_SINGLETON
public:
    static MergeTileCache* create(QQmlEngine* engine, QJSEngine*);
};

class MergeTileImageProvider : public QQuickImageProvider {
public:
    MergeTileImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
