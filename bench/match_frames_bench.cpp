// Frame times of the Match screen at its busiest: the Expert pile (96 tiles on four layers) in a
// 1280 x 720 window over the felt, played along the deal's winning line, one tile every 24
// frames, so that a tile is always flying to the tray, shrinking off the pile or clearing with
// its triple; a cleared pile is dealt again (and grows in). Each iteration renders one frame;
// the counters give the median and the 99th percentile in milliseconds, and the median
// processor time a frame takes (all threads, the software renderer's included). Needs a display
// (Xvfb).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "match/TripleMatchModel.h"
#include "platform/Defaults.h"

namespace {

constexpr int kFramesPerTap = 24;

// Every 24 frames the next tile of the winning line; a won game is dealt again.
void step(TripleMatchModel& game, int frame, std::size_t& next) {
    if (frame % kFramesPerTap != 0) {
        return;
    }
    if (game.game().status != TripleMatchGame::Status::playing) {
        game.newGame();
        next = 0;
        return;
    }
    game.tapTile(game.game().construction[next++]);
}

void BM_MatchFrames(benchmark::State& state) {
    Defaults::shared().set(QStringLiteral("triple.difficulty"), "Expert");
    auto screen = showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE));
    if (!screen) {
        state.SkipWithError("the scene did not load");
        return;
    }
    auto* game = screen->root->property("game").value<TripleMatchModel*>();
    if (!game || game->game().totalTiles != 96 || game->trayCapacity() != 5) {
        state.SkipWithError("the pile is not Expert's");
        return;
    }
    // Warm up: the pictures painted and uploaded.
    int frame = 0;
    std::size_t next = 0;
    for (int i = 0; i < 4 * kFramesPerTap; ++i) {
        step(*game, ++frame, next);
        renderFrame(*screen->window);
    }
    measureFrames(state, *screen->window, [&](int) { step(*game, ++frame, next); });
}
BENCHMARK(BM_MatchFrames)->UseManualTime()->Iterations(1440)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The run keeps its settings (the stored level among them) to itself, with effects muted.
    FrameBenchHome home;
    prepareFrameBenchmark();
    // A requested frame is drawn at once, not after the platform's idle pause of 5 ms.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    home.useDefaults();
    Defaults::shared().set(QStringLiteral("audio.sfxMuted"), true);
    runFrameBenchmarks(argc, argv);
    return 0;
}
