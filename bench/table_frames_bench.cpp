// Frame times of the Classic tables in a 1280 x 720 window. The four-player table mid-hand: a
// seeded hand played by level-10 bots until the player has thrown a dozen tiles and is to throw
// again, so every river holds a dozen discards, bots hold sets, and the table waits for the player
// with the hint on. The two-player table against the bot once the player is to throw. Each
// iteration renders one frame; the counters give the median and the 99th percentile in
// milliseconds, and the median processor time a frame takes (all threads, the software
// renderer's included). Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <memory>
#include <optional>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/SoloFourManager.h"
#include "classic-tables/rules/SoloTableBots.h"
#include "classic-tables/rules/SoloTableSelfPlay.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"

namespace {

// Turns played (discards by all seats) before the table is shown.
constexpr int kTurnsBeforeShowing = 48;

// A hand played by bots from the seed until the player (seat 0) is to discard after the given
// number of turns; none when the hand ends first.
std::optional<SoloFourMatch> midHand(std::uint64_t seed) {
    SoloFourMatch match = SoloFourMatch::deal(seed, SoloFourManager::kSets, 0);
    MergeRNG rolls(seed);
    const SoloBotProfile profile = SoloBotProfile::forLevel(SoloBotProfile::kMaxLevel);
    while (!match.phase.isOver()) {
        if (match.turnsPlayed >= kTurnsBeforeShowing && match.turn == SoloFourManager::kLocalSeat &&
            match.phase == SoloFourStage::discard) {
            return match;
        }
        const int seat = nextActor(match);
        const double r1 = randomHalfOpen(rolls, 0.0, 1.0);
        const double r2 = randomHalfOpen(rolls, 0.0, 1.0);
        if (!match.apply(botMove(match, seat, profile, r1, r2), seat)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A table shown and waiting for the player (`ready`): warmed up (pictures painted and uploaded,
// shaders compiled, tiles faded in), then measured; the known draws end with it.
void measureTable(benchmark::State& state, FrameScene* screen, bool ready) {
    if (ready) {
        for (int i = 0; i < 60; ++i) {
            renderFrame(*screen->window);
        }
        measureFrames(state, *screen->window);
    } else {
        state.SkipWithError("the table is not waiting for the player");
    }
    SystemRandom::replaceForTests({});
}

void BM_TableFrames(benchmark::State& state) {
    // Known draws, so that every run shows the same table.
    auto rng = std::make_shared<MergeRNG>(5);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
    std::optional<SoloFourMatch> match;
    for (std::uint64_t seed = 1; !match && seed < 100; ++seed) {
        match = midHand(seed);
    }
    if (!match) {
        state.SkipWithError("no seed reached the middle of a hand");
        return;
    }
    SoloFourManager table;
    table.setBotLevel(SoloBotProfile::kMaxLevel);
    table.newGame(*match);
    auto screen =
        showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE),
                       {{QStringLiteral("game"), QVariant::fromValue<QObject*>(&table)}},
                       [](QObject& root) { QMetaObject::invokeMethod(&root, "prepare"); });
    measureTable(state, screen.get(), screen && table.canLocalDiscard());
}
// 0 the table, 1 the felt and its weather alone (for scale).
BENCHMARK(BM_TableFrames)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The two-player table against the bot, once the player is to throw.
void BM_TwoPlayerTableFrames(benchmark::State& state) {
    auto rng = std::make_shared<MergeRNG>(5);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
    SoloDuelManager table;
    table.startBotMatch(nullptr);
    auto screen =
        showFrameScene(QStringLiteral(DIVOZIZ_TWO_PLAYER_SCENE),
                       {{QStringLiteral("duel"), QVariant::fromValue<QObject*>(&table)}},
                       [](QObject& root) { QMetaObject::invokeMethod(&root, "prepare"); });
    // The bot may open the hand: its moves come on its own clock.
    QElapsedTimer waited;
    waited.start();
    while (screen && !table.canDiscard() && waited.elapsed() < 20000) {
        renderFrame(*screen->window);
    }
    measureTable(state, screen.get(), screen && table.canDiscard());
}
BENCHMARK(BM_TwoPlayerTableFrames)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    FrameBenchHome home;
    prepareFrameBenchmark();
    // A requested frame is drawn at once, not after the platform's idle pause of 5 ms.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    home.useDefaults();
    runFrameBenchmarks(argc, argv);
    return 0;
}
