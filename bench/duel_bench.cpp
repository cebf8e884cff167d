// A watched bot-versus-bot Connect Duel, whole, on the largest duel board: two level-10 bots at
// the fast Watch Bot Play pace, from the countdown to the finish, with the Scheduler's virtual
// clock standing in for the race's minutes. Each iteration is one race; the counters give the
// median and the 99th percentile in milliseconds of real time, and the board's tile count. A
// watched series polls every 0.3 s and must never wait on this.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "duel/DuelManager.h"
#include "duel/DuelSpectateController.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"

namespace {

// The duel board of the most tiles: the square shape, Hard, flat or stacked.
std::unique_ptr<DivozizViewModel> largestBoard() {
    std::unique_ptr<DivozizViewModel> largest;
    std::size_t most = 0;
    for (bool stacked : {false, true}) {
        auto board = std::make_unique<DivozizViewModel>(connect::BoardShape::classicSquare);
        board->setDifficulty(connect::Difficulty::hard);
        board->setLayoutType(connect::LayoutType::square);
        board->set3DMode(stacked);
        board->startNewGame(1, false, false);
        if (board->allTiles().size() > most) {
            most = board->allTiles().size();
            largest = std::move(board);
        }
    }
    return largest;
}

void BM_BotRace(benchmark::State& state) {
    QTemporaryDir home;
    Defaults::useFile(home.filePath(QStringLiteral("defaults.ini")));
    Defaults::shared().set(SoundManager::kSfxMutedKey, true);
    Defaults::shared().set(SoundManager::kMusicMutedKey, true);
    auto& clock = Scheduler::install(std::make_unique<VirtualScheduler>());
    auto rng = std::make_shared<MergeRNG>(2024);
    SystemRandom::replaceForTests([rng] { return rng->next(); });

    const auto source = largestBoard();
    DuelManager duel;
    std::vector<double> times;
    std::int64_t virtualMs = 0;
    int unfinished = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::int64_t start = clock.nowMs();
        duel.startSpectatorDuel(source.get(), 10, 10, false, [](BotPlayer& bot) {
            DuelSpectateController::configureBot(bot, AutoPlaySettings::Speed::fast);
        });
        // A race longer than an hour of its own clock is stuck, not slow.
        while (!duel.state().winner() && clock.nowMs() - start < 3600 * 1000) {
            clock.advance(Scheduler::Duration(500));
        }
        unfinished += duel.state().winner() ? 0 : 1;
        virtualMs += clock.nowMs() - start;
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    duel.leaveDuel();
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
        state.counters["race_s"] = static_cast<double>(virtualMs) / 1000.0 / times.size();
    }
    state.counters["tiles"] = static_cast<double>(source->allTiles().size());
    state.counters["unfinished"] = unfinished;
    SystemRandom::replaceForTests({});
    Scheduler::replaceShared(std::make_unique<TimerScheduler>());
}
BENCHMARK(BM_BotRace)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
