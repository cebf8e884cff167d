// Frame times of the particle overlay in a 1280 x 720 window while a celebration and three match
// bursts are alive, started again every 45 frames (so that every phase of their lives is drawn):
// the counters give the median and the 99th percentile in milliseconds, and the processor time
// of a frame (all threads). Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "platform/Defaults.h"

namespace {

void BM_ParticleFrames(benchmark::State& state) {
    auto rng = std::make_shared<MergeRNG>(7);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
    auto scene = showFrameScene(QStringLiteral(DIVOZIZ_BENCH_SCENE));
    if (!scene) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (int i = 0; i < 30; ++i) {
        renderFrame(*scene->window);
    }
    measureFrames(state, *scene->window, [&](int frame) {
        if (frame % 45 == 0) {
            QMetaObject::invokeMethod(scene->root.get(), "burst", Q_ARG(QVariant, frame));
        }
    });
    SystemRandom::replaceForTests({});
}
BENCHMARK(BM_ParticleFrames)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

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
