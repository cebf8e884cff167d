#pragma once
// What the frame benchmarks share: one rendered frame timed from the request to its swap, the
// median and 99th percentile of a run as counters, the window system's settings for measuring
// the drawing rather than the display's pace, a scene shown in a window of its own, and a home
// of the run's own for its settings.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTemporaryDir>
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

// Adds "median_ms" and "p99_ms" of the frame times (sorted in place) to the run's counters.
inline void reportFrameTimes(benchmark::State& state, std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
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

// Times every iteration's frame (with `beforeFrame(frame)` run first, untimed) and reports the
// median and p99 frame times and the median work of a frame.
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
    reportFrameTimes(state, times);
    reportFrameWork(state, work);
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
    scene->window->resize(1280, 720);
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
