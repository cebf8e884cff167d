/*
 * Counts seconds from the first call, which starts the one shared monotonic timer.
 */
#include "platform/MediaClock.h"

#include <QElapsedTimer>

double mediaTimeSeconds() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}
