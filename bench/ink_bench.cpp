// What the ink and glass simulation itself costs a frame, without Qt Quick: one step of the
// 512 x 512 field and the view pass at 1280 x 720 into a framebuffer, fed splashes as a game
// makes them at 120 frames a second; the counters give the median and 99th-percentile frame in
// milliseconds. The *Terms cases draw what the backdrop's pass takes from the field instead of
// the finished view: two pictures of half the window's size side by side (the glass needs only
// the first). The whole screen with the simulation on is BM_ConnectFramesWithInk in
// connect_frames_bench. Also: turning a backdrop plate into the simulation's picture, done once
// per room change on the main thread.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "SplashFeed.h"
#include "foundation/Scheduler.h"
#include "scenery/MaterialSimulationManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

QImage makePlate(int width, int height) {
    QImage plate(width, height, QImage::Format_RGB32);
    QPainter p(&plate);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(236, 228, 210));
    sky.setColorAt(1, QColor(90, 100, 96));
    p.fillRect(plate.rect(), sky);
    p.setPen(QColor(190, 175, 150));
    for (int x = 0; x < width; x += 24) {
        p.drawLine(x, 0, x, height);
    }
    return plate;
}

void runDraws(benchmark::State& state, MaterialSimulationManager::MaterialType theme,
              bool terms = false) {
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    surface.setFormat(context.format());
    surface.create();
    context.makeCurrent(&surface);
    // The view pass at the window's size, or at a share of it (the argument: its width).
    const int width = static_cast<int>(state.range(0));
    const int height = width * kHeight / kWidth;
    QOpenGLFramebufferObject target(terms ? QSize(2 * (width / 2), height / 2)
                                          : QSize(width, height));
    auto& clock = Scheduler::install(std::make_unique<VirtualScheduler>());
    MaterialSimulationManager manager(MaterialSimulationManager::defaultShaderDirectory());
    manager.setCurrentTheme(theme);
    manager.setBackgroundImage(makePlate(kWidth, kHeight));
    if (!manager.attachDevice()) {
        state.SkipWithError("the context cannot run the simulation");
        return;
    }
    MaterialViewFrame frame;
    frame.currentDrawable = MaterialDrawable{target.handle(), target.size()};
    frame.currentRenderPassDescriptor = MaterialRenderPass{{0, 0, 0, 0}, terms};
    std::vector<double> frames;
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        feedSplashes(manager, index);
        clock.advance(std::chrono::milliseconds((index + 1) * 1000 / 120 - index * 1000 / 120));
        ++index;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        manager.draw(frame);
        context.functions()->glFinish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    manager.releaseDevice();
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
}

void BM_SimulationFrame_Ink(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::traditional);
}
void BM_SimulationFrame_Glass(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::jadePavilion);
}

void BM_SimulationTerms_Ink(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::traditional, true);
}
void BM_SimulationTerms_Glass(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::jadePavilion, true);
}

void BM_SetBackgroundImage(benchmark::State& state) {
    const QImage plate = makePlate(2560, 1440);
    MaterialSimulationManager manager(MaterialSimulationManager::defaultShaderDirectory());
    for (auto _ : state) {
        manager.setBackgroundImage(plate);
    }
}

}  // namespace

// The view pass at the window's width; for the terms, what a window of that width takes.
void windowWidth(benchmark::internal::Benchmark* run) {
    run->Arg(kWidth)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
}
// The view pass at the window's width, half of it and a quarter: what the step costs and what the
// view pass costs at each size.
void threeViewSizes(benchmark::internal::Benchmark* run) {
    windowWidth(run);
    run->Arg(kWidth / 2)->Arg(kWidth / 4);
}
BENCHMARK(BM_SimulationFrame_Ink)->Apply(threeViewSizes);
BENCHMARK(BM_SimulationFrame_Glass)->Apply(threeViewSizes);
BENCHMARK(BM_SimulationTerms_Ink)->Apply(windowWidth);
BENCHMARK(BM_SimulationTerms_Glass)->Apply(windowWidth);
BENCHMARK(BM_SetBackgroundImage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
