// The move search runs where the player waits for a hint and, for the bot, once per move.
//   BM_BestMergeDirection/n: one search over fixed positions from seeded bot games on an n x n
//     board; counters give the median, 99th percentile and slowest search in microseconds of
//     wall time, and the median and 99th percentile of the thread's CPU time.
//   BM_BotGame/4: seeded 4 x 4 games played by the search until 8 Wan or a stuck board; the
//     counter reach8Wan is the share of games that made 8 Wan.
//   BM_MixVoices: the audio thread's work for 10 ms of output (441 frames) with all six voices
//     sounding; median_us and p99_us of wall time.
//   BM_RenderChime: a whole chime of three merges rendered from nothing: its three notes
//     synthesised and mixed at their times (what a chime costs before its notes are cached).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "IterationTimes.h"
#include "bump/rules/MergeVoiceMixer.h"
#include "bump/rules/MoveSearch.h"

namespace {

// Positions met in seeded games played by the search, at a few move counts each.
std::vector<MergeGame> botPositions(int n) {
    const int checkpoints[] = {20, 80, 200, 400, 700};
    std::vector<MergeGame> positions;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        MergeGame game(n, seed * 1000 + static_cast<std::uint64_t>(n));
        int played = 0;
        for (int checkpoint : checkpoints) {
            while (played < checkpoint) {
                const auto direction = bestMergeDirection(game);
                if (!direction) {
                    break;
                }
                game.move(*direction);
                ++played;
            }
            if (played < checkpoint) {
                break;
            }
            positions.push_back(game);
        }
    }
    return positions;
}

// This thread's CPU time: a busy machine's preemptions do not count against the search.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_BestMergeDirection(benchmark::State& state) {
    const auto positions = botPositions(static_cast<int>(state.range(0)));
    std::vector<double> micros;
    std::vector<double> cpuMicros;
    std::size_t next = 0;
    for (auto _ : state) {
        const MergeGame& game = positions[next++ % positions.size()];
        const double cpuStart = threadSeconds();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bestMergeDirection(game));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        cpuMicros.push_back((threadSeconds() - cpuStart) * 1e6);
        state.SetIterationTime(elapsed.count());
        micros.push_back(elapsed.count() * 1e6);
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    state.counters["cpu_median_us"] = percentile(cpuMicros, 0.5);
    state.counters["cpu_p99_us"] = percentile(cpuMicros, 0.99);
}
BENCHMARK(BM_BestMergeDirection)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

void BM_BotGame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    double reached = 0;
    double moves = 0;
    for (auto _ : state) {
        MergeGame game(n, seed++);
        while (game.best() < kMergeWinLevel) {
            const auto direction = bestMergeDirection(game);
            if (!direction) {
                break;
            }
            game.move(*direction);
        }
        reached += game.best() >= kMergeWinLevel ? 1 : 0;
        moves += static_cast<double>(game.moves());
    }
    state.counters["reach8Wan"] = benchmark::Counter(reached, benchmark::Counter::kAvgIterations);
    state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotGame)->Arg(4)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_MixVoices(benchmark::State& state) {
    constexpr std::size_t kTenMs = mergenotes::kSampleRate / 100;
    std::vector<std::shared_ptr<const MergeNoteBuffer>> notes;
    for (int note = 12; note < 12 + MergeVoiceMixer::kMaxVoices; ++note) {
        notes.push_back(std::make_shared<const MergeNoteBuffer>(renderMergeNote(note)));
    }
    MergeVoiceMixer mixer;
    std::vector<float> out(kTenMs);
    IterationTimes times(state);
    for (auto _ : state) {
        // A voice that has ended starts again, so that all six always sound.
        if (mixer.soundingVoices() < MergeVoiceMixer::kMaxVoices) {
            for (int voice = 0; voice < MergeVoiceMixer::kMaxVoices; ++voice) {
                mixer.post(voice, notes[static_cast<std::size_t>(voice)]);
            }
        }
        times.time([&] { mixer.render(out); });
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixVoices)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RenderChime(benchmark::State& state) {
    const auto cues = mergeChimeCues(12, 3);
    IterationTimes times(state);
    for (auto _ : state) {
        times.time([&] { benchmark::DoNotOptimize(renderMergeCues(cues)); });
    }
}
BENCHMARK(BM_RenderChime)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
