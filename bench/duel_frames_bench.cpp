// Frame times of the Connect Duel race screen in a 1280 x 720 window: the heads-up bar and two
// largest duel boards (square, Hard, stacked: 294 tiles each) over the backdrop and weather,
// side by side, with the opponent's board as the picture-in-picture card, and side by side with
// both boards fogged and frozen (the blur, the wobble and the drifting clouds redraw 30 times a
// second). Each iteration renders one frame; the counters give the median and the 99th
// percentile in milliseconds, and the median processor time a frame takes (all threads, the
// software renderer's included). Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "connect/DivozizViewModel.h"
#include "duel/DuelManager.h"

namespace {

enum Variant { sideBySide, pictureInPicture, fogAndFreeze };

std::unique_ptr<FrameScene> makeScreen(Variant variant) {
    return showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE),
                          {{QStringLiteral("pip"), variant == pictureInPicture},
                           {QStringLiteral("effects"), variant == fogAndFreeze}},
                          [](QObject& root) { QMetaObject::invokeMethod(&root, "deal"); });
}

void BM_DuelFrames(benchmark::State& state) {
    auto screen = makeScreen(static_cast<Variant>(state.range(0)));
    if (!screen) {
        state.SkipWithError("the scene did not load");
        return;
    }
    auto* duel = screen->root->property("duel").value<DuelManager*>();
    if (duel->playerVM()->allTiles().size() != 294 || duel->botVM()->allTiles().size() != 294) {
        state.SkipWithError("the boards are not the largest");
        return;
    }
    // Warm up: pictures painted and uploaded, shaders compiled.
    for (int i = 0; i < 30; ++i) {
        renderFrame(*screen->window);
    }
    measureFrames(state, *screen->window);
}
// 0 side by side, 1 picture in picture, 2 side by side, both boards fogged and frozen.
BENCHMARK(BM_DuelFrames)
    ->DenseRange(sideBySide, fogAndFreeze)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The run keeps its settings (the duel layout among them) to itself.
    FrameBenchHome home;
    prepareFrameBenchmark();
    // A requested frame is drawn at once, not after the platform's idle pause of 5 ms.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    home.useDefaults();
    runFrameBenchmarks(argc, argv);
    return 0;
}
