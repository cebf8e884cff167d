// What a frame of the living backdrop costs: a 1280 x 720 plate with the simulation over it,
// rendered offscreen through QQuickRenderControl (so no display pacing is measured), with a
// match's two splashes every half second and a shuffle's spiral every four seconds at 120
// frames a second. Each run prints the median and 99th-percentile frame in milliseconds;
// "off" is the plate alone. The target under Xvfb with Mesa: median under 16 ms.
//
// Also: the simulation's own GL work in a frame, and turning a backdrop plate into the
// simulation's picture (once per room change).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "QmlPlugins.h"
#include "connect/MaterialSimulationManager.h"
#include "foundation/Scheduler.h"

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

// A window rendered by hand into a texture of its own.
class OffscreenStage {
public:
    explicit OffscreenStage(const QString& environment) : m_window(&m_control) {
        m_context.create();
        m_surface.setFormat(m_context.format());
        m_surface.create();
        m_context.makeCurrent(&m_surface);
        m_window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&m_context));
        m_control.initialize();
        QOpenGLFunctions* gl = m_context.functions();
        gl->glGenTextures(1, &m_texture);
        gl->glBindTexture(GL_TEXTURE_2D, m_texture);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        m_window.setRenderTarget(
            QQuickRenderTarget::fromOpenGLTexture(m_texture, QSize(kWidth, kHeight)));
        m_window.resize(kWidth, kHeight);

        const QString plate = m_dir.filePath(QStringLiteral("plate.png"));
        makePlate(kWidth, kHeight).save(plate);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Divoziz.Connect
            Item {
                property alias plate: image.source
                property alias environment: ink.environment
                property alias inkVisible: ink.visible
                Image { id: image; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
                LiquidInkView { id: ink; anchors.fill: parent }
            })")
                              .toUtf8(),
                          QUrl());
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_root->setProperty("plate", QUrl::fromLocalFile(plate));
        m_root->setProperty("inkVisible", !environment.isEmpty());
        m_root->setProperty("environment", environment);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(QSizeF(kWidth, kHeight));
        m_window.contentItem()->setSize(QSizeF(kWidth, kHeight));
    }

    ~OffscreenStage() {
        m_root.reset();
        m_context.makeCurrent(&m_surface);
        m_context.functions()->glDeleteTextures(1, &m_texture);
    }

    void frame() {
        m_control.beginFrame();
        m_control.polishItems();
        m_control.sync();
        m_control.render();
        m_control.endFrame();
        m_context.functions()->glFinish();
    }

private:
    QTemporaryDir m_dir;
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    QQuickRenderControl m_control;
    QQuickWindow m_window;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    GLuint m_texture = 0;
};

// Before frame `index` at 120 frames a second: a match's two splashes every half second, a
// shuffle's spiral every four seconds.
void feedFrame(MaterialSimulationManager& manager, VirtualScheduler& clock, int index) {
    if (index % 60 == 0) {
        const double x = 200 + (index * 37) % 880;
        const double y = 150 + (index * 53) % 420;
        manager.addEvent(x, y, kWidth, kHeight, 0.6);
        manager.addEvent(x + 90, y, kWidth, kHeight, 0.6);
    }
    if (index % 480 == 0) {
        manager.burst();
    }
    clock.advance(std::chrono::milliseconds((index + 1) * 1000 / 120 - index * 1000 / 120));
}

// Times every frame (feeding the splashes outside the timing) and reports the median and the
// 99th percentile.
template <class Frame>
void measureFrames(benchmark::State& state, MaterialSimulationManager& manager,
                   VirtualScheduler& clock, Frame frame) {
    std::vector<double> frames;
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        feedFrame(manager, clock, index++);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
}

void runFrames(benchmark::State& state, const QString& environment) {
    auto& clock = Scheduler::install(std::make_unique<VirtualScheduler>());
    auto& manager = MaterialSimulationManager::shared();
    manager.setBackgroundImage(makePlate(kWidth, kHeight));
    OffscreenStage stage(environment);
    for (int i = 0; i < 30; ++i) {
        stage.frame();  // warm up: pipelines, the plate's texture, the first clear
    }
    measureFrames(state, manager, clock, [&] { stage.frame(); });
}

void BM_BackdropFrame_Off(benchmark::State& state) {
    runFrames(state, {});
}
void BM_BackdropFrame_Ink(benchmark::State& state) {
    runFrames(state, QStringLiteral("Wet Window"));
}
void BM_BackdropFrame_Glass(benchmark::State& state) {
    runFrames(state, QStringLiteral("Jade Pavilion"));
}

// The simulation's own work in a frame, without Qt Quick: the step of the field and the view
// pass at 1280 x 720, splashes fed as above.
void runDraws(benchmark::State& state, MaterialSimulationManager::MaterialType theme) {
    QOpenGLContext context;
    context.create();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    context.makeCurrent(&surface);
    QOpenGLFramebufferObject target(QSize(kWidth, kHeight));
    auto& clock = Scheduler::install(std::make_unique<VirtualScheduler>());
    MaterialSimulationManager manager(MaterialSimulationManager::defaultShaderDirectory());
    manager.setCurrentTheme(theme);
    manager.setBackgroundImage(makePlate(kWidth, kHeight));
    manager.attachDevice();
    MaterialViewFrame frame;
    frame.currentDrawable = MaterialDrawable{target.handle(), target.size()};
    frame.currentRenderPassDescriptor = MaterialRenderPass{};
    measureFrames(state, manager, clock, [&] {
        manager.draw(frame);
        context.functions()->glFinish();
    });
    manager.releaseDevice();
}

void BM_SimulationDraw_Ink(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::traditional);
}
void BM_SimulationDraw_Glass(benchmark::State& state) {
    runDraws(state, MaterialSimulationManager::MaterialType::jadePavilion);
}

void BM_SetBackgroundImage(benchmark::State& state) {
    const QImage plate = makePlate(2560, 1440);
    MaterialSimulationManager manager(MaterialSimulationManager::defaultShaderDirectory());
    for (auto _ : state) {
        manager.setBackgroundImage(plate);
    }
}

}  // namespace

BENCHMARK(BM_BackdropFrame_Off)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackdropFrame_Ink)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackdropFrame_Glass)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulationDraw_Ink)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulationDraw_Glass)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetBackgroundImage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
