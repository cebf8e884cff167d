// The Classic table bots decide on the main thread between two frames, and a watched table plays
// hand after hand.
//   BM_BotDecision/n: one bot move at the n-player table, over every decision met in seeded
//     level-10 hands (draws, discards, claims and answers); counters give the median, 99th
//     percentile and slowest decision in microseconds, and at four players the same for the
//     answers to a discard alone (the claim path, the costliest).
//   BM_SelfPlayHand/n: one whole seeded hand, deal included, played by four or two bots of
//     mixed levels; counters give the median and 99th percentile hand in milliseconds and the
//     moves per hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "classic-tables/rules/SoloTableSelfPlay.h"

namespace {

constexpr int kSampledHands = 120;

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

template <class Match>
Match dealFor(std::uint64_t seed) {
    if constexpr (Match::kSeats == 2) {
        return Match::deal(seed, 4, 70, static_cast<int>(seed % 2));
    } else {
        return Match::deal(seed, 4, static_cast<int>(seed % 4));
    }
}

template <class Match>
std::array<SoloBotProfile, Match::kSeats> profilesFor(std::uint64_t seed) {
    std::array<SoloBotProfile, Match::kSeats> profiles;
    for (std::size_t s = 0; s < profiles.size(); ++s) {
        profiles[s] = SoloBotProfile::forLevel(static_cast<int>(1 + (seed + 3 * s) % 10));
    }
    return profiles;
}

// Every table a bot had to decide on in seeded level-10 hands.
template <class Match>
std::vector<Match> decisionPoints() {
    std::vector<Match> points;
    const auto master = SoloBotProfile::forLevel(10);
    std::array<SoloBotProfile, Match::kSeats> profiles;
    profiles.fill(master);
    for (std::uint64_t seed = 1; seed <= kSampledHands; ++seed) {
        Match match = dealFor<Match>(seed);
        MergeRNG rolls(seed);
        points.push_back(match);
        playBotHand(match, profiles, rolls, [&points](const Match& m, const auto&, int) {
            if (!m.phase.isOver()) {
                points.push_back(m);
            }
        });
    }
    return points;
}

bool isClaimPath(const SoloDuelMatch&) {
    return false;
}
bool isClaimPath(const SoloFourMatch& match) {
    return match.phase == SoloFourStage::claim;
}

template <class Match>
void BM_BotDecisionAt(benchmark::State& state) {
    const auto points = decisionPoints<Match>();
    const auto master = SoloBotProfile::forLevel(10);
    std::vector<double> micros;
    std::vector<double> claimMicros;
    std::size_t next = 0;
    for (auto _ : state) {
        const Match& match = points[next++ % points.size()];
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(botMove(match, nextActor(match), master, 0.5, 0.5));
        const std::chrono::duration<double, std::micro> elapsed =
            std::chrono::steady_clock::now() - start;
        micros.push_back(elapsed.count());
        if (isClaimPath(match)) {
            claimMicros.push_back(elapsed.count());
        }
    }
    state.counters["decisions"] = static_cast<double>(points.size());
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    if (!claimMicros.empty()) {
        state.counters["claim_median_us"] = percentile(claimMicros, 0.5);
        state.counters["claim_p99_us"] = percentile(claimMicros, 0.99);
        state.counters["claim_max_us"] = *std::max_element(claimMicros.begin(), claimMicros.end());
    }
}

void BM_BotDecision(benchmark::State& state) {
    if (state.range(0) == 2) {
        BM_BotDecisionAt<SoloDuelMatch>(state);
    } else {
        BM_BotDecisionAt<SoloFourMatch>(state);
    }
}
BENCHMARK(BM_BotDecision)->Arg(2)->Arg(4);

template <class Match>
void BM_SelfPlayHandAt(benchmark::State& state) {
    std::vector<double> millis;
    double moves = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Match match = dealFor<Match>(seed);
        MergeRNG rolls(seed);
        playBotHand(match, profilesFor<Match>(seed), rolls,
                    [&moves](const Match&, const auto&, int) { ++moves; });
        benchmark::DoNotOptimize(match.phase);
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        millis.push_back(elapsed.count());
        ++seed;
    }
    state.counters["median_ms"] = percentile(millis, 0.5);
    state.counters["p99_ms"] = percentile(millis, 0.99);
    state.counters["moves_per_hand"] = moves / static_cast<double>(millis.size());
}

void BM_SelfPlayHand(benchmark::State& state) {
    if (state.range(0) == 2) {
        BM_SelfPlayHandAt<SoloDuelMatch>(state);
    } else {
        BM_SelfPlayHandAt<SoloFourMatch>(state);
    }
}
BENCHMARK(BM_SelfPlayHand)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
