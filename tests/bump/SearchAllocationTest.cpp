// The search runs where the player waits for a hint and, for the bot, thousands of times a game:
// it must not touch the heap. This binary counts every operator new while a search runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bump/BumpBoards.h"
#include "bump/rules/MoveSearch.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// Counts the allocations made while `work` runs.
template <class Work>
long allocationsDuring(Work&& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations.load();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(SearchAllocation, CounterSeesAnAllocation) {
    // Guards the guard: without this a broken counter would pass every test below.
    EXPECT_GE(allocationsDuring([] { delete new int(3); }), 1);
}

TEST(SearchAllocation, BestDirectionAllocatesNothing) {
    for (int n : {2, 4, 5, 6, 8, MergeGame::kMaxSide}) {
        for (const MergeGame& game : bumptest::seededPositions(n, 4, 31 + n, 11)) {
            std::optional<MergeDirection> direction;
            EXPECT_EQ(allocationsDuring([&] { direction = bestMergeDirection(game); }), 0) << n;
            EXPECT_TRUE(direction.has_value());
        }
    }
}

TEST(SearchAllocation, ValuesAllocateNothing) {
    const MergeGame game = bumptest::seededPositions(6, 1, 8).front();
    const std::vector<std::int64_t>& cells = game.cells();
    double sink = 0;
    EXPECT_EQ(allocationsDuring([&] {
                  sink += expectimaxScore(cells, 6, 2, 1);
                  sink += scoreBoard(cells, 6);
                  sink += scoreLine(std::span(cells).first(6));
              }),
              0);
    EXPECT_NE(sink, 0);
}
