// Frame times of a full 6 x 6 Bump board sliding with sparks, 600 points square in a 1280 x 720
// window. A board of pairs fills every cell; its first move slides all 36 tiles and merges 18
// pairs, the next five slide what is left from side to side; every move adds three lab sparks to
// the merges' own. Each iteration renders one frame, and the counters give the median and the
// 99th percentile in milliseconds. Needs a display (Xvfb).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <algorithm>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "QmlPlugins.h"
#include "bump/MergeGameModel.h"
#include "bump/MergeTileCache.h"
#include "bump/rules/MergeMode.h"
#include "platform/Defaults.h"

namespace {

constexpr int kSide = 6;
constexpr int kFramesPerMove = 24;
constexpr int kMovesPerBoard = 6;

struct Screen {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> root;
    MergeGameModel* game = nullptr;
};

std::unique_ptr<Screen> makeScreen() {
    auto screen = std::make_unique<Screen>();
    screen->engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&screen->engine,
                            QUrl::fromLocalFile(QStringLiteral(DIVOZIZ_BENCH_SCENE)));
    screen->root.reset(component.create());
    if (!screen->root) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    screen->game = screen->root->property("game").value<MergeGameModel*>();
    screen->game->newGame(MergeMode::classic(kSide), 1);
    screen->window = std::make_unique<QQuickWindow>();
    screen->window->resize(kFrameWidth, kFrameHeight);
    screen->window->setColor(QColor::fromRgbF(0.10, 0.14, 0.12));
    qobject_cast<QQuickItem*>(screen->root.get())->setParentItem(screen->window->contentItem());
    screen->window->show();
    return screen;
}

// Rows of pairs: every tile of the full board slides and every row merges three times.
MergeGame::Snapshot fullBoard(int round) {
    std::vector<std::int64_t> cells;
    for (int row = 0; row < kSide; ++row) {
        const std::int64_t base = 1 + (row + round) % 14;
        for (std::int64_t level : {base, base, base + 2, base + 2, base + 4, base + 4}) {
            cells.push_back(level);
        }
    }
    const std::int64_t best = *std::max_element(cells.begin(), cells.end());
    return MergeGame::Snapshot{std::move(cells), 0, 0, best, MergeRNG(7 + round)};
}

// Every 24 frames a move, with three lab sparks besides the merges' own; every sixth move starts
// from a full board again.
void step(MergeGameModel& game, int frame) {
    if (frame % kFramesPerMove != 0) {
        return;
    }
    const int move = frame / kFramesPerMove;
    if (move % kMovesPerBoard == 0 && !game.loadPosition(fullBoard(move / kMovesPerBoard))) {
        return;
    }
    game.move(move % 2 == 0 ? MergeDirection::left : MergeDirection::right);
    for (int level : {5, 9, 17}) {
        game.labSpark(level);
    }
}

void BM_BumpFrames(benchmark::State& state) {
    auto screen = makeScreen();
    if (!screen) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Warm up: the tile pictures painted, uploaded and cached at every size the run uses.
    MergeTileCache::shared().warm();
    MergeTileCache::shared().waitForWarm();
    int frame = 0;
    for (int i = 0; i < kMovesPerBoard * kFramesPerMove; ++i) {
        step(*screen->game, frame++);
        renderFrame(*screen->window);
    }
    measureFrames(state, *screen->window, [&](int) { step(*screen->game, frame++); });
}
BENCHMARK(BM_BumpFrames)->UseManualTime()->Iterations(1440)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The run keeps its settings to itself, with sound effects muted.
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
