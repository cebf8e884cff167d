// Frame times of the heaviest Connect screen (landscape, Hard, stacked board with backdrop and
// weather) in a 1280 x 720 window, without the ink simulation and with it (fed a match's two
// splashes every 60 frames and a shuffle's spiral every 480): each iteration renders one frame;
// the counters give the median and the 99th percentile in milliseconds. Needs a display (Xvfb).
//
// Arguments: the environment (0 Wet Window, 1 Jade Pavilion, 2 Neon Dynasty, 3 Snow Temple) and
// whether the resting tiles are drawn a layer at a time (1) or each tile view draws itself (0),
// so that one run compares the two.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <algorithm>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "SplashFeed.h"
#include "scenery/MaterialSimulationManager.h"

namespace {

// The screen's parts: the backdrop alone, with the weather, with the board too (the whole
// screen).
enum Parts { backdropOnly = 0, withWeather = 1, wholeScreen = 2 };

std::unique_ptr<FrameScene> makeScreen(int environment, bool animated, bool batched,
                                       Parts parts = wholeScreen) {
    return showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE),
                          {{QStringLiteral("environment"), environment},
                           {QStringLiteral("animated"), animated},
                           {QStringLiteral("batched"), batched},
                           {QStringLiteral("showsWeather"), parts >= withWeather},
                           {QStringLiteral("showsBoard"), parts >= wholeScreen}},
                          [](QObject& root) { QMetaObject::invokeMethod(&root, "deal"); });
}

void runFrames(benchmark::State& state, bool withInk, Parts parts = wholeScreen) {
    auto screen = makeScreen(static_cast<int>(state.range(0)), withInk, state.range(1) != 0, parts);
    if (!screen) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Warm up: pictures painted and uploaded, shaders compiled.
    for (int i = 0; i < 30; ++i) {
        renderFrame(*screen->window);
    }
    measureFrames(state, *screen->window, [withInk](int frame) {
        if (withInk) {
            feedSplashes(MaterialSimulationManager::shared(), frame);
        }
    });
}

void BM_ConnectFrames(benchmark::State& state) {
    runFrames(state, false);
}
void BM_ConnectFramesWithInk(benchmark::State& state) {
    runFrames(state, true);
}
// Every environment, tile views drawing themselves and layers drawing the resting tiles.
void everyEnvironment(benchmark::internal::Benchmark* run) {
    run->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
        ->UseManualTime()
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ConnectFrames)->Apply(everyEnvironment);
BENCHMARK(BM_ConnectFramesWithInk)->Apply(everyEnvironment);

// Where a frame goes: the batched screen in the Wet Window and the Neon Dynasty, without ink and
// with it, built up part by part (0 the backdrop, 1 and the weather, 2 and the board). Each
// part's cost is the step from the row before.
void BM_ConnectParts(benchmark::State& state) {
    runFrames(state, state.range(2) != 0, static_cast<Parts>(state.range(3)));
}
BENCHMARK(BM_ConnectParts)
    ->ArgsProduct({{0, 2}, {1}, {0, 1}, {backdropOnly, withWeather, wholeScreen}})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    prepareFrameBenchmark();
    // Nor the platform's pause before an update it is asked for (5 ms on X11 by default).
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    runFrameBenchmarks(argc, argv);
    return 0;
}
