#pragma once
// What the frame benchmarks share: one rendered frame timed from the request to its swap, the
// median and 99th percentile of a run as counters, the window system's settings for measuring
// the drawing rather than the display's pace, a scene shown in a window of its own, a home of
// the run's own for its settings, and the floor: what the same loop takes on this machine, in
// this run, for an empty window and for one translucent layer over all of it. Every case reports
// its times as ratios to that one layer as well, so that runs on a busy or a slower machine
// still compare.

#include <benchmark/benchmark.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Defaults.h"

// Renders one frame and returns its time in milliseconds.
inline double renderFrame(QQuickWindow& window) {
    bool swapped = false;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    QElapsedTimer timer;
    timer.start();
    window.update();
    while (!swapped && timer.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

// The window size every frame benchmark draws at.
inline constexpr int kFrameWidth = 1280;
inline constexpr int kFrameHeight = 720;

// The median and 99th percentile of frame times (sorted in place), 0 without any.
struct FrameTimes {
    double median = 0;
    double p99 = 0;
};
inline FrameTimes frameTimes(std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        return {};
    }
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)]};
}

// The floor of this machine in this run: the median frame of an empty window and of one
// translucent full-window layer, measured once, when first asked for.
struct FrameFloor {
    FrameTimes empty;
    FrameTimes layer;
};
inline const FrameFloor& frameFloor();
// The one layer again, drawn the given number of frames now.
inline FrameTimes measureOneLayer(int frames);

// Adds "median_ms" and "p99_ms" of the frame times (sorted in place) to the run's counters, and
// both as multiples of the one-layer floor's median: "floor_x" and "p99_floor_x". The floor is
// the one measured at the start of the run, or (`floor`) one measured next to the case.
inline void reportFrameTimes(benchmark::State& state, std::vector<double>& times,
                             double floor = 0) {
    const FrameTimes measured = frameTimes(times);
    if (times.empty()) {
        return;
    }
    state.counters["median_ms"] = measured.median;
    state.counters["p99_ms"] = measured.p99;
    const double layer = floor > 0 ? floor : frameFloor().layer.median;
    if (layer > 0) {
        state.counters["floor_ms"] = layer;
        state.counters["floor_x"] = measured.median / layer;
        state.counters["p99_floor_x"] = measured.p99 / layer;
    }
}

// The processor time of the whole process so far (every thread, the software renderer's
// included), in milliseconds.
inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Adds "cpu_median_ms", the median work of a frame (sorted in place), whatever else the machine
// runs meanwhile.
inline void reportFrameWork(benchmark::State& state, std::vector<double>& work) {
    std::sort(work.begin(), work.end());
    if (!work.empty()) {
        state.counters["cpu_median_ms"] = work[work.size() / 2];
    }
}

// The screen left alone for two seconds after its frames, drawing only what its own clocks ask
// for (the weather, say): "rest_cpu_pct", the processor time of the whole process in that time
// as a share of one core, and "rest_fps", the frames it drew a second meanwhile.
inline void reportRest(benchmark::State& state, QQuickWindow& window) {
    QEventLoop rest;
    QTimer::singleShot(2000, &rest, &QEventLoop::quit);
    QAtomicInt frames;
    const QMetaObject::Connection counting = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&frames] { frames.ref(); },
        Qt::DirectConnection);
    QElapsedTimer wall;
    const double cpu = processCpuMs();
    wall.start();
    rest.exec();
    const double elapsed = static_cast<double>(wall.elapsed());
    QObject::disconnect(counting);
    state.counters["rest_cpu_pct"] = 100.0 * (processCpuMs() - cpu) / elapsed;
    state.counters["rest_fps"] = 1000.0 * frames.loadAcquire() / elapsed;
}

// Times every iteration's frame (with `beforeFrame(frame)` run first, untimed) and reports the
// median and p99 frame times, the median work of a frame and the process's work at rest.
template <class BeforeFrame>
void measureFrames(benchmark::State& state, QQuickWindow& window, BeforeFrame beforeFrame) {
    std::vector<double> times;
    std::vector<double> work;
    int frame = 0;
    for (auto _ : state) {
        beforeFrame(frame++);
        const double cpu = processCpuMs();
        const double ms = renderFrame(window);
        work.push_back(processCpuMs() - cpu);
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    // The floor again, right after the case ("floor_ms"), as others may share the machine and
    // its load may change in the course of a run. The case's window is hidden meanwhile, so
    // that only the floor draws.
    window.hide();
    const double floor = measureOneLayer(150).median;
    window.show();
    for (int i = 0; i < 10; ++i) {
        renderFrame(window);
    }
    reportFrameTimes(state, times, floor);
    reportFrameWork(state, work);
    reportRest(state, window);
    // DIVOZIZ_GRAB_DIR keeps the last frame of every case (numbered in the run's order), to
    // compare what two builds draw.
    static int grabbed = 0;
    if (qEnvironmentVariableIsSet("DIVOZIZ_GRAB_DIR")) {
        window.grabWindow().save(
            QStringLiteral("%1/%2_%3.png")
                .arg(qEnvironmentVariable("DIVOZIZ_GRAB_DIR"), QCoreApplication::applicationName())
                .arg(++grabbed, 2, 10, QLatin1Char('0')));
    }
}

inline void measureFrames(benchmark::State& state, QQuickWindow& window) {
    measureFrames(state, window, [](int) {});
}

// Before the application exists: OpenGL, no wait for the display's vertical blank, frames drawn
// on the main thread.
inline void prepareFrameBenchmark() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_RENDER_LOOP", "basic");
}

// A scene file made with its initial properties, prepared (a deal, say), and shown in a
// 1280 x 720 window of its own.
struct FrameScene {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> root;
};

inline std::unique_ptr<FrameScene> showFrameScene(
    const QString& file, const QVariantMap& properties = {},
    const std::function<void(QObject&)>& prepare = {}) {
    auto scene = std::make_unique<FrameScene>();
    scene->engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&scene->engine, QUrl::fromLocalFile(file));
    scene->root.reset(component.createWithInitialProperties(properties));
    if (!scene->root) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    if (prepare) {
        prepare(*scene->root);
    }
    scene->window = std::make_unique<QQuickWindow>();
    scene->window->resize(kFrameWidth, kFrameHeight);
    qobject_cast<QQuickItem*>(scene->root.get())->setParentItem(scene->window->contentItem());
    scene->window->show();
    return scene;
}

// The run keeps its settings and data to itself: set before the application exists, then
// `useDefaults` once it does.
class FrameBenchHome {
public:
    FrameBenchHome() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    }
    void useDefaults() const { Defaults::useFile(m_home.filePath(QStringLiteral("defaults.ini"))); }

private:
    QTemporaryDir m_home;
};

// The floor's two scenes, drawn by the loop of every case after a warm-up.
inline FrameTimes measureFloorScene(const QByteArray& qml, int frames = 300) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    QQuickWindow window;
    window.resize(kFrameWidth, kFrameHeight);
    if (auto* item = qobject_cast<QQuickItem*>(root.get())) {
        item->setParentItem(window.contentItem());
    }
    window.show();
    for (int i = 0; i < 30; ++i) {
        renderFrame(window);
    }
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        times.push_back(renderFrame(window));
    }
    return frameTimes(times);
}

inline FrameTimes measureOneLayer(int frames) {
    return measureFloorScene(
        "import QtQuick\nRectangle { width: 1280; height: 720; color: Qt.rgba(0.2, 0.3, 0.4, "
        "0.5) }\n",
        frames);
}

inline const FrameFloor& frameFloor() {
    static const FrameFloor floor = [] {
        FrameFloor measured;
        measured.empty = measureFloorScene("import QtQuick\nItem {}\n");
        measured.layer = measureOneLayer(300);
        return measured;
    }();
    return floor;
}

// The floor as two rows of the run's table: the empty window and the one layer, each with its
// median and p99, as multiples of the one layer too.
inline void registerFloorRow(const char* name, FrameTimes FrameFloor::*part) {
    benchmark::RegisterBenchmark(name,
                                 [part](benchmark::State& state) {
                                     const FrameTimes& times = frameFloor().*part;
                                     for (auto _ : state) {
                                         state.SetIterationTime(times.median / 1000.0);
                                     }
                                     state.counters["median_ms"] = times.median;
                                     state.counters["p99_ms"] = times.p99;
                                     const double layer = frameFloor().layer.median;
                                     if (layer > 0) {
                                         state.counters["floor_x"] = times.median / layer;
                                         state.counters["p99_floor_x"] = times.p99 / layer;
                                     }
                                 })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
inline void registerFrameFloor() {
    registerFloorRow("BM_FloorEmptyWindow", &FrameFloor::empty);
    registerFloorRow("BM_FloorOneLayer", &FrameFloor::layer);
}

// A frame benchmark's run once the application exists: the floor's rows, the floor measured
// before the first case, then the cases.
inline void runFrameBenchmarks(int& argc, char** argv) {
    registerFrameFloor();
    benchmark::Initialize(&argc, argv);
    frameFloor();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
