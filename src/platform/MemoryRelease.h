#pragma once
// Keeping the C library's memory pools from growing with the hours. The C library keeps what a
// program frees for its own later use, in one pool per thread by default, and serves middle-sized
// blocks (pictures, textures, vertex buffers) from those pools too: board after board of Watch Bot
// Play, each of a different size and room, left the pools fuller of scattered free space than of
// anything the game still held. With few pools, large blocks mapped on their own (and handed back
// the moment they are freed) and the free parts released after every change of screen, the
// resident size stays at what the game holds.

#include <chrono>

namespace MemoryRelease {

// Few pools and a fixed size above which blocks are mapped on their own. Called first thing in
// main, before any thread starts; a no-op where the C library has no such settings.
void configureAllocator();

// Returns the free parts of every pool to the system; a no-op where the C library cannot.
void releaseFreedMemory();

// Long enough for a deal's old views to go and the render thread to drop their textures.
inline constexpr std::chrono::milliseconds kReleaseAfterDeal{1500};

// The same a moment later, once what was just taken down (the last board's views, pictures and
// textures) has gone on the next turns of the event loop and the render thread: called by every
// new deal, so that play after play on one screen hands back what the old boards held, and after
// a change of screen. Calls meanwhile make one release, no later than the earliest asked for.
// Main thread only; without an application it does nothing.
void releaseFreedMemorySoon(std::chrono::milliseconds after = kReleaseAfterDeal);

// How many releases have run, and whether one asked for is still to run, for tests.
int releaseCount();
bool releasePending();

}  // namespace MemoryRelease
