#include "platform/MemoryRelease.h"

#include <QCoreApplication>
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
// Long enough for deleted views to go and the render thread to drop their textures.
constexpr int kReleaseDelayMs = 1500;
std::atomic<int> releases{0};
bool releasePending = false;  // main thread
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

void releaseFreedMemorySoon() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || releasePending) {
        return;
    }
    releasePending = true;
    QTimer::singleShot(kReleaseDelayMs, app, [] {
        releasePending = false;
        releaseFreedMemory();
    });
}

int releaseCount() {
    return releases;
}

}  // namespace MemoryRelease
