// The C library's settings for a long-running game take effect: a block from 64 KB is mapped on
// its own (and so goes back to the system when freed), and a trim hands free pages back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/MemoryRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(MemoryRelease, LargeBlocksAreMappedOnTheirOwn) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
    MemoryRelease::configureAllocator();
    const auto mapped = [] { return mallinfo2().hblks; };
    const std::size_t before = mapped();
    void* block = std::malloc(100 * 1024);  // below glibc's own threshold of 128 KB and more
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mapped(), before + 1);
    std::free(block);
    EXPECT_EQ(mapped(), before);
    void* small = std::malloc(16 * 1024);
    EXPECT_EQ(mapped(), before);
    std::free(small);
    MemoryRelease::releaseFreedMemory();
#endif
}
