// Connect rules: the path query, the move test and the whole deal, on full boards of every size.
// Targets on the reference machine: a deal of the largest board under 1 ms (median), the move
// test on a full largest board under 50 us, one path query under 2 us (median).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "connect/rules/ConnectBoard.h"
#include "connect/rules/Deal.h"
#include "connect/rules/PathSearchReference.h"

using namespace connect;

namespace {

// The counter lives inside the returned closure, so every source starts again at 1 and each deal
// numbers its tiles independently of earlier ones.
TileIdSource sequentialIds() {
    return [n = std::uint64_t{0}]() mutable { return TileId{0x5eed, ++n}; };
}

BoardSettings fullBoard(BoardShape shape, Difficulty difficulty, bool stacked) {
    return {shape, difficulty, LayoutType::square, stacked, false, TileSet::traditional};
}

// Randomness comes from the seed alone and the ids are counted, so both path benchmarks, which
// pass seed 1, ask for the same board and their times can be compared.
ConnectBoard dealt(const BoardSettings& settings, std::uint64_t seed) {
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
    DrawSource draws(rng);
    return dealBoard(settings, draws, sequentialIds()).board;
}

// Random pairs of free tiles of the full largest board.
std::vector<std::pair<std::size_t, std::size_t>> freePairs(const ConnectBoard& board) {
    const auto free = board.freeIndices();
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(99);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // Draws until 1024 pairs are kept, dropping a draw that hits the same tile twice; with fewer
    // than two free tiles it would never end. Pairs may repeat, and nothing checks that the two
    // tiles match or can be joined, so the queries can include ones that find no path.
    while (pairs.size() < 1024) {
        const auto a = free[randomBounded(rng, free.size())];
        const auto b = free[randomBounded(rng, free.size())];
        if (a != b) {
            pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

const BoardSettings kLargest = fullBoard(BoardShape::macLandscape, Difficulty::hard, true);

void BM_FindConnectionPath(benchmark::State& state) {
    const ConnectBoard board = dealt(kLargest, 1);
    const auto pairs = freePairs(board);
    std::size_t at = 0;
    for (auto _ : state) {
        // Wraps around the list: iteration 1024 takes pair 0 again, however many iterations the
        // library chooses to run.
        const auto& [a, b] = pairs[at++ % pairs.size()];
        benchmark::DoNotOptimize(board.connectionPath(board.tiles()[a], board.tiles()[b]));
    }
}
BENCHMARK(BM_FindConnectionPath);

// The plain form the grid replaces, for comparison.
void BM_FindConnectionPathPlain(benchmark::State& state) {
    const ConnectBoard board = dealt(kLargest, 1);
    // Built once before the loop, so its construction stays out of the timing; making the query
    // from the two tiles is timed with each search.
    const ReferencePathSearch plain(board.tiles(), board.geometry());
    const auto pairs = freePairs(board);
    std::size_t at = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[at++ % pairs.size()];
        benchmark::DoNotOptimize(
            plain.findConnectionPath(standardQuery(board.tiles()[a], board.tiles()[b])));
    }
}
BENCHMARK(BM_FindConnectionPathPlain);

std::string configurationName(const char* base, BoardShape shape, Difficulty difficulty,
                              bool stacked) {
    return std::string(base) + "/" + std::string(caseName(shape)) + "/" +
           std::string(rawName(difficulty)) + (stacked ? "/3D" : "/2D");
}

// Registers two benchmarks for each mix of shape, difficulty and stacking. The lambdas run only
// after these loops have ended, so they capture `settings` by value.
void registerConfigurations() {
    for (auto shape : kAllBoardShapes) {
        for (auto difficulty : kAllDifficulties) {
            for (bool stacked : {false, true}) {
                const auto settings = fullBoard(shape, difficulty, stacked);
                // After a removal the move test first rebuilds the grid; so it does here.
                benchmark::RegisterBenchmark(
                    configurationName("BM_HasAvailableMoves", shape, difficulty, stacked).c_str(),
                    [settings](benchmark::State& state) {
                        ConnectBoard board = dealt(settings, 2);
                        for (auto _ : state) {
                            // Called only for its effect on the grid: no tile is changed, so every
                            // iteration tests the same full board and its time includes the
                            // rebuild.
                            board.editTiles();
                            benchmark::DoNotOptimize(board.hasAvailableMoves());
                        }
                    });
                benchmark::RegisterBenchmark(
                    configurationName("BM_DealBoard", shape, difficulty, stacked).c_str(),
                    [settings](benchmark::State& state) {
                        // Seeded once outside the loop, which keeps seeding out of the timing,
                        // while the draw source and the id counter are made anew within each timed
                        // deal.
                        SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(3);
                        for (auto _ : state) {
                            DrawSource draws(rng);
                            benchmark::DoNotOptimize(dealBoard(settings, draws, sequentialIds()));
                        }
                    });
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the run, which covers only benchmarks registered by then; the BENCHMARK
    // macros have already added theirs during static initialisation.
    registerConfigurations();
    benchmark::Initialize(&argc, argv);
    // Initialize has taken the flags it knows out of argv, so anything left over, such as a
    // mistyped flag, ends the program with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
