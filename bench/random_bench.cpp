/*
 * Times single draws from a seeded generator and whole shuffles of 144 integers, with fixed seeds
 * so that runs repeat the same work.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "foundation/rules/Random.h"

static void BM_SeededNext(benchmark::State& state) {
    auto rng = SeededRandomNumberGenerator::fromSeed(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.next());
    }
}
BENCHMARK(BM_SeededNext);

static void BM_Shuffle144(benchmark::State& state) {
    auto rng = SeededRandomNumberGenerator::fromSeed(7);
    std::vector<int> list(144);
    std::iota(list.begin(), list.end(), 0);
    for (auto _ : state) {
        // Each pass shuffles the order the last one left, so no refill is timed.
        randomShuffle(rng, list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_Shuffle144);

BENCHMARK_MAIN();
