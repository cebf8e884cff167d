#include "platform/MemoryRelease.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <cstdlib>  // names the C library (__GLIBC__) before it is tested

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryRelease {

namespace {
// Two pools: the main thread's and one that the render thread and the helpers share.
constexpr int kPools = 2;
// Blocks from 64 KB (a tile picture at a pixel ratio of 2, a texture, a vertex buffer) are
// mapped on their own; below, blocks are small enough to pack.
constexpr int kMappedFromBytes = 64 * 1024;
std::atomic<int> releases{0};
// The application's own, so it goes with it (tests make one application after another).
QPointer<QTimer> releaseTimer;
}  // namespace

void configureAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kPools);
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    ++releases;
}

void releaseFreedMemorySoon(std::chrono::milliseconds after) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (!releaseTimer) {
        releaseTimer = new QTimer(app);
        releaseTimer->setSingleShot(true);
        QObject::connect(releaseTimer, &QTimer::timeout, releaseTimer,
                         [] { releaseFreedMemory(); });
    }
    if (!releaseTimer->isActive() || releaseTimer->remainingTimeAsDuration() > after) {
        releaseTimer->start(after);
    }
}

int releaseCount() {
    return releases;
}

bool releasePending() {
    return releaseTimer && releaseTimer->isActive();
}

}  // namespace MemoryRelease
