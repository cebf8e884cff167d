#pragma once
// What the frame benchmarks share: one rendered frame timed from the request to its swap, the
// median and 99th percentile of a run as counters, and the window system's settings for
// measuring the drawing rather than the display's pace.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <algorithm>
#include <vector>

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

// Before the application exists: OpenGL, no wait for the display's vertical blank, frames drawn
// on the main thread.
inline void prepareFrameBenchmark() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_RENDER_LOOP", "basic");
}
