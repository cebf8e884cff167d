// Frame times of the heaviest Classic Solo screen (a full Classic hand, the Easy wall's 69 draws
// in two rows, the hint panel open, the felt with its weather) in a 1280 x 720 window: each
// iteration renders one frame; the counters give the median and the 99th percentile in
// milliseconds, and the processor time of a frame (all threads). Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "platform/Defaults.h"

namespace {

void BM_SoloFrames(benchmark::State& state) {
    // One known deal, so that every run draws the same hand.
    auto rng = std::make_shared<MergeRNG>(7);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
    auto screen = showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE), {},
                                 [](QObject& root) { QMetaObject::invokeMethod(&root, "deal"); });
    if (!screen) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Warm up: pictures painted and uploaded, shaders compiled.
    for (int i = 0; i < 30; ++i) {
        renderFrame(*screen->window);
    }
    measureFrames(state, *screen->window);
    SystemRandom::replaceForTests({});
}
BENCHMARK(BM_SoloFrames)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The run keeps its settings to itself, with the sounds muted.
    FrameBenchHome home;
    prepareFrameBenchmark();
    // A requested frame is drawn at once, not after the platform's idle pause of 5 ms.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    home.useDefaults();
    Defaults::shared().set(QStringLiteral("audio.sfxMuted"), true);
    Defaults::shared().set(QStringLiteral("audio.musicMuted"), true);
    runFrameBenchmarks(argc, argv);
    return 0;
}
