// Classic hand analysis and scoring: these run after every draw on the main thread and inside the
// bots' searches, so each call must stay far below a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "classic-solo/rules/DiscardAdvice.h"
#include "classic-solo/rules/FaanScorer.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/rules/Random.h"

namespace {

constexpr int kHands = 512;

// The first `size` tiles of seeded shuffled walls, as a Solo deal (seasons and all).
std::vector<std::vector<SoloTile>> dealtHands(std::size_t size) {
    std::vector<std::vector<SoloTile>> hands;
    MergeRNG rng(0xC1A551C);
    for (int i = 0; i < kHands; ++i) {
        auto wall = SoloTile::fullWall();
        randomShuffle(rng, wall);
        hands.emplace_back(wall.begin(), wall.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

std::vector<SoloTile> fromCodes(std::initializer_list<int> codes) {
    std::vector<SoloTile> list;
    for (int code : codes) {
        list.push_back(*SoloTile::fromOrderIndex(code));
    }
    return list;
}

// Winning hands with many readings and patterns: the costly end of the scorer.
std::vector<std::vector<SoloTile>> winningHands() {
    return {
        fromCodes({0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 4}),       // nine gates on 5
        fromCodes({0, 0, 0, 1, 1, 1, 2, 2, 2, 12, 13, 14, 22, 22}),  // pungs or runs
        fromCodes({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}),       // many runs
        fromCodes({27, 27, 27, 28, 28, 28, 31, 31, 31, 32, 32, 32, 33, 33}),
        fromCodes({0, 1, 2, 9, 10, 11, 18, 19, 20, 30, 30, 30, 4, 4}),
        fromCodes({9, 9, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17, 17}),
    };
}

// Runs `call` once per iteration on the next hand and reports the median and the 99th percentile
// of the single calls beside Google Benchmark's mean.
template <class Hands, class Call>
void timedPerCall(benchmark::State& state, const Hands& hands, Call call) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& hand = hands[next];
        next = (next + 1) % hands.size();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(call(hand));
        const auto stop = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
    }
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&micros](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void BM_IsCompleteHand(benchmark::State& state) {
    auto hands = dealtHands(14);
    for (auto& hand : winningHands()) {
        hands.push_back(hand);
    }
    timedPerCall(state, hands, [](const auto& hand) { return isCompleteHand(hand, 4); });
}
BENCHMARK(BM_IsCompleteHand);

void BM_HandWaits(benchmark::State& state, bool waiting) {
    std::vector<std::vector<SoloTile>> hands;
    if (waiting) {
        // Every winning hand with one tile out: a waiting hand, the costly case.
        for (const auto& hand : winningHands()) {
            for (std::size_t drop = 0; drop < hand.size(); ++drop) {
                auto rest = hand;
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(drop));
                hands.push_back(rest);
            }
        }
    } else {
        hands = dealtHands(13);
    }
    timedPerCall(state, hands, [](const auto& hand) { return handWaits(hand, 4); });
}
BENCHMARK_CAPTURE(BM_HandWaits, dealt, false);
BENCHMARK_CAPTURE(BM_HandWaits, waiting, true);

void BM_BestHandStructure(benchmark::State& state) {
    const auto hands = dealtHands(14);
    timedPerCall(state, hands, [](const auto& hand) { return bestHandStructure(hand).score(); });
}
BENCHMARK(BM_BestHandStructure);

void BM_RankDiscards(benchmark::State& state) {
    const auto hands = dealtHands(14);
    timedPerCall(state, hands, [](const auto& hand) {
        return rankDiscards(hand, 4, SoloTileCounts::of(hand)).front().score;
    });
}
BENCHMARK(BM_RankDiscards);

void BM_ScoreHand(benchmark::State& state) {
    const auto hands = winningHands();
    timedPerCall(state, hands, [](const auto& hand) {
        const SoloScore card{bestPatternItems(hand, {}, 0), 1.0, {}};
        return totalPoints(card);
    });
}
BENCHMARK(BM_ScoreHand);

void BM_HintOdds(benchmark::State& state) {
    std::int64_t live = 1;
    double sum = 0;
    for (auto _ : state) {
        // A full wall and budget: the longest product.
        sum += hintOdds(live, 122, 60);
        live = live % 12 + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_HintOdds);

}  // namespace

BENCHMARK_MAIN();
