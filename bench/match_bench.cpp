// Dealing a Match pile: it runs when a game starts, on the main thread.
#include <benchmark/benchmark.h>

#include "match/rules/TripleMatchGame.h"

namespace {

constexpr std::uint64_t kSeeds = 1024;

std::uint64_t seedAt(std::uint64_t i) {
    return i * 0x9E3779B97F4A7C15ULL + 1;
}

void BM_DealMatch(benchmark::State& state, TripleMatchDifficulty difficulty) {
    // The attempts the deals below take, counted once outside the timed loop.
    double attempts = 0;
    int fallbacks = 0;
    for (std::uint64_t i = 0; i < kSeeds; ++i) {
        const auto dealt = TripleMatchGame::deal(difficulty, seedAt(i));
        attempts += dealt.deal.attempts;
        fallbacks += dealt.deal.fellBack ? 1 : 0;
    }
    std::uint64_t i = 0;
    for (auto _ : state) {
        TripleMatchGame game(difficulty, seedAt(i));
        benchmark::DoNotOptimize(game.board.data());
        i = (i + 1) % kSeeds;
    }
    state.counters["attempts"] = attempts / kSeeds;
    state.counters["fallbacks"] = fallbacks;
}
BENCHMARK_CAPTURE(BM_DealMatch, Easy, TripleMatchDifficulty::easy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DealMatch, Medium, TripleMatchDifficulty::medium)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DealMatch, Hard, TripleMatchDifficulty::hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DealMatch, Expert, TripleMatchDifficulty::expert)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
