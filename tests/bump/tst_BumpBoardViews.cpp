// The Bump board on a test screen with its keyboard and trackpad catcher, the hint line, the
// ladder panel and strip, the toast and the effects lab. Seeded games are played by keys and by
// mouse drags, and after every move each tile on screen must stand on its cell with its level, as
// the model's board says. Every test fails on any QML warning; with DIVOZIZ_GRAB_DIR set the
// screens are saved for a look.
#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "bump/BumpModelFixture.h"
#include "bump/MergeGameModel.h"
#include "bump/MergeTileCache.h"
#include "bump/rules/MergeMode.h"
#include "support/ViewTest.h"

using namespace bumptest;

namespace {

QUrl scene() {
    return QUrl::fromLocalFile(
        QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/bump/scenes/BumpBoardScene.qml"));
}

constexpr std::uint64_t kSeed = 20260614;

// Animation time that moves only when the test steps it, in frames of 10 ms, so that a view can
// be looked at partway through an animation however slowly this machine draws. Qt Quick's
// threaded render loop keeps its own driver, so these tests run on the basic loop.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    qint64 elapsed() const override { return m_ms; }
    void step(int ms) {
        QCoreApplication::processEvents();
        for (int done = 0; done < ms; done += 10) {
            m_ms += std::min(10, ms - done);
            advance();
        }
        QCoreApplication::processEvents();
    }

protected:
    void start() override {
        m_ms = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_ms = 0;
};

// Counts the key presses (modifier keys aside) that reach the window past the filters installed
// after it.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            presses += key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
                       key != Qt::Key_Meta;
        }
        return false;
    }
};

}  // namespace

class BumpBoardViewsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<ViewHarness> m_view;
    // Set while a test steps animation time itself.
    std::unique_ptr<SteppedAnimations> m_animations;
    QmlWarningRecorder m_warnings;
    MergeGameModel* m_game = nullptr;
    QQuickItem* m_board = nullptr;

    void noWarnings() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }

    QQuickWindow* window() const { return m_view->window(); }

    // The tile views standing on the board, those on their way out left aside.
    QList<QQuickItem*> liveTiles() const {
        QList<QQuickItem*> live;
        for (QQuickItem* tile : ViewHarness::items(m_board, QStringLiteral("boardTile"))) {
            if (!tile->property("leaving").toBool()) {
                live << tile;
            }
        }
        return live;
    }

    QPointF cellCenter(int index) const {
        const int n = m_game->n();
        const double pitch = m_board->width() / n;
        return {pitch * (index % n + 0.5), pitch * (index / n + 0.5)};
    }

    // Every occupied cell has one tile view of its level, centred on the cell, and there are
    // no others; the views' slides have ended.
    bool tilesMatchTheBoard(QString* why) const {
        const std::vector<std::int64_t>& cells = m_game->game().cells();
        const QList<QQuickItem*> tiles = liveTiles();
        int occupied = 0;
        for (std::int64_t level : cells) {
            occupied += level != 0;
        }
        if (tiles.size() != occupied) {
            *why = QStringLiteral("%1 tiles for %2 occupied cells").arg(tiles.size()).arg(occupied);
            return false;
        }
        QSet<int> seen;
        for (QQuickItem* tile : tiles) {
            const int cell = tile->property("cellIndex").toInt();
            const int level = tile->property("level").toInt();
            if (cell < 0 || cell >= static_cast<int>(cells.size()) || cells[cell] != level ||
                seen.contains(cell)) {
                *why = QStringLiteral("tile of level %1 on cell %2").arg(level).arg(cell);
                return false;
            }
            seen.insert(cell);
            const QPointF centre(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2);
            const QPointF expected = cellCenter(cell);
            if (std::abs(centre.x() - expected.x()) > 0.01 ||
                std::abs(centre.y() - expected.y()) > 0.01) {
                *why = QStringLiteral("tile on cell %1 stands at (%2, %3)")
                           .arg(cell)
                           .arg(centre.x())
                           .arg(centre.y());
                return false;
            }
            if (std::abs(tile->scale() - 1) > 1e-6 || std::abs(tile->opacity() - 1) > 1e-6) {
                *why = QStringLiteral("tile on cell %1 has not settled").arg(cell);
                return false;
            }
        }
        return true;
    }

    // No tile view is sliding, coming, going or popping any more.
    bool tilesAtRest() const {
        const QList<QQuickItem*> tiles = ViewHarness::items(m_board, QStringLiteral("boardTile"));
        return std::none_of(tiles.begin(), tiles.end(),
                            [](QQuickItem* tile) { return tile->property("animating").toBool(); });
    }

    // Once the views' animations have ended, every tile stands where the model's board says.
    // With animation time in the test's hands, it runs on past the longest of them (the 0.6 s
    // spring, the 0.43 s pop) rather than waiting for this machine's clock.
    void expectTilesMatchTheBoard() {
        if (m_animations) {
            m_animations->step(1000);
            QVERIFY(tilesAtRest());
        } else {
            QTRY_VERIFY(tilesAtRest());
        }
        QString why;
        QVERIFY2(tilesMatchTheBoard(&why), qPrintable(why));
    }

    // After a direction reached the model: the slide, the settlement, the views' animations.
    void settleMove() {
        m_env->clock().advance(MergeGameModel::kSlide);
        expectTilesMatchTheBoard();
    }

    QPoint onBoard(QPointF local) const { return m_board->mapToScene(local).toPoint(); }

    void drag(QPointF from, QPointF by, int steps = 6) {
        const QPoint start = onBoard(from);
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(window(), start + (by * i / steps).toPoint(), 5);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, start + by.toPoint(), 5);
    }

    std::unique_ptr<QWheelEvent> wheel(QPoint pixels, QPoint angle, Qt::ScrollPhase phase,
                                       quint64 timeMs) {
        const QPointF at = onBoard({200, 200});
        auto event = std::make_unique<QWheelEvent>(at, window()->mapToGlobal(at), pixels, angle,
                                                   Qt::NoButton, Qt::NoModifier, phase, true);
        event->setTimestamp(timeMs);
        return event;
    }

    // Whether the window's handling took the event (the catcher consumes what it uses).
    bool sendWheel(QPoint pixels, QPoint angle, Qt::ScrollPhase phase, quint64 timeMs) {
        auto event = wheel(pixels, angle, phase, timeMs);
        return QCoreApplication::sendEvent(window(), event.get());
    }

    QQuickItem* labButton(const QString& title) const {
        QQuickItem* lab = m_view->item(QStringLiteral("effectsLab"));
        for (QQuickItem* button : ViewHarness::items(lab, QStringLiteral("labButton"))) {
            if (button->property("title").toString() == title) {
                return button;
            }
        }
        return nullptr;
    }

    QQuickItem* tileOn(int cell) const {
        for (QQuickItem* tile : liveTiles()) {
            if (tile->property("cellIndex").toInt() == cell) {
                return tile;
            }
        }
        return nullptr;
    }

    QQuickItem* tileOfLevel(int level) const {
        for (QQuickItem* tile : liveTiles()) {
            if (tile->property("level").toInt() == level) {
                return tile;
            }
        }
        return nullptr;
    }

    // Grabs the screen once every tile picture on it has loaded and the hint line has faded in.
    void keep(const QString& name) {
        if (m_animations) {
            QVERIFY(m_view->waitPictures());
            m_animations->step(300);
            m_view->grabAndKeep(name);
        } else {
            m_view->keepSettled(name, 300);
        }
    }

    QString textOf(const QString& name) const {
        QQuickItem* item = m_view->item(name);
        return item ? item->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }

    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        m_view = std::make_unique<ViewHarness>();
        m_warnings.clear();
        QObject* root = m_view->load(scene());
        QVERIFY(root);
        QVERIFY(m_view->waitExposed());
        m_game = root->property("game").value<MergeGameModel*>();
        m_board = root->property("board").value<QQuickItem*>();
        QVERIFY(m_game && m_board);
        m_game->newGame(MergeMode::classic(4), kSeed);
        expectTilesMatchTheBoard();
    }

    void cleanup() {
        m_animations.reset();
        m_view.reset();
        m_env.reset();
    }

    // The board's geometry on a 4 x 4 board of side 400: cells, backdrops and tile heights.
    void boardGeometry() {
        QCOMPARE(m_board->width(), 400.0);
        const QList<QQuickItem*> cells =
            ViewHarness::items(m_board, QStringLiteral("cellBackdrop"));
        QCOMPARE(cells.size(), 16);
        QCOMPARE(cells.at(5)->width(), 94.0);
        QCOMPARE(QPointF(cells.at(5)->x() + 47, cells.at(5)->y() + 47), QPointF(150, 150));
        QVERIFY(m_game->loadPosition(position({1, 5, 9, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17})));
        expectTilesMatchTheBoard();
        QHash<int, double> heights;
        for (QQuickItem* tile : liveTiles()) {
            heights.insert(tile->property("level").toInt(), tile->height());
        }
        QCOMPARE(heights.value(1), 73.32);
        QVERIFY(std::abs(heights.value(5) - 83.66) < 1e-9);
        QCOMPARE(heights.value(9), 94.0);
        QCOMPARE(heights.value(17), 94.0);
        noWarnings();
    }

    // A seeded game played by the arrow keys and W A S D: after every move each tile stands on
    // its cell with its level.
    void playsASeededGameByKeys() {
        m_animations = std::make_unique<SteppedAnimations>();
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                                Qt::Key_A,    Qt::Key_W,  Qt::Key_D,     Qt::Key_S};
        int played = 0;
        for (int round = 0; round < 4; ++round) {
            for (Qt::Key key : keys) {
                const qint64 before = m_game->moves();
                QTest::keyClick(window(), key);
                if (m_game->moves() > before) {
                    ++played;
                }
                settleMove();
                if (m_game->outcome() != MergeOutcome::playing) {
                    break;
                }
            }
        }
        QVERIFY(played >= 20);
        QCOMPARE(m_game->moves(), played);
        keep(QStringLiteral("bump-board-keys"));
        noWarnings();
    }

    // The same by mouse drags: one drag is one move, whatever it does after it has fired.
    void playsASeededGameByMouseDrags() {
        m_animations = std::make_unique<SteppedAnimations>();
        const QPointF moves[] = {{-60, 0}, {0, -60}, {60, 0}, {0, 60}};
        int played = 0;
        for (int round = 0; round < 5; ++round) {
            for (QPointF by : moves) {
                const qint64 before = m_game->moves();
                drag({200, 200}, by);
                played += m_game->moves() > before;
                settleMove();
            }
        }
        QVERIFY(played >= 12);
        QCOMPARE(m_game->moves(), played);

        // A drag that fires and then turns back fires nothing more.
        QVERIFY(m_game->loadPosition(position({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
        expectTilesMatchTheBoard();
        const qint64 before = m_game->moves();
        const QPoint start = onBoard({120, 120});
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        for (int dx : {10, 20, 30, 40}) {
            QTest::mouseMove(window(), start + QPoint(dx, 0), 5);
        }
        QCOMPARE(m_game->moves(), before + 1);
        settleMove();
        for (int dy : {10, 40, 80, 120}) {
            QTest::mouseMove(window(), start + QPoint(40, dy), 5);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, start + QPoint(40, 120), 5);
        m_env->clock().advance(MergeGameModel::kSlide);
        QCOMPARE(m_game->moves(), before + 1);
        QVERIFY(!m_board->property("dragFired").toBool());

        // A drag of 20 points passes the 14-point threshold but not the 26 of a swipe.
        drag({200, 200}, {0, 20}, 4);
        m_env->clock().advance(MergeGameModel::kSlide);
        QCOMPARE(m_game->moves(), before + 1);
        expectTilesMatchTheBoard();
        noWarnings();
    }

    // A move slides each tile to its cell on an ease-out of 0.13 s, whether the move settles
    // as the slide ends or, with frames running late, before the slide has ended or even begun;
    // a merged tile then pops at 1.16 and a spawned one grows from 0.85, both settling 0.08 s
    // later over 0.35 s.
    void slidesEaseTilesToTheirCells_data() {
        QTest::addColumn<int>("settleAtMs");
        QTest::newRow("settled as the slide ends") << 130;
        QTest::newRow("settled mid-slide") << 60;
        QTest::newRow("settled before the slide's first frame") << 0;
    }
    void slidesEaseTilesToTheirCells() {
        QFETCH(int, settleAtMs);
        QVERIFY(m_game->loadPosition(position({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0})));
        expectTilesMatchTheBoard();
        m_animations = std::make_unique<SteppedAnimations>();
        int now = 0;
        auto stepTo = [&](int ms) {
            m_animations->step(ms - now);
            now = ms;
        };
        auto centreOf = [](QQuickItem* tile) {
            return QPointF(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2);
        };
        // The two 2 Bing of the bottom row meet on cell 15: the new 4 Bing appears at 1.16.
        QPointer<QQuickItem> merged;
        QPointer<QQuickItem> fresh;
        int settledAt = -1;
        auto settleAt = [&](int ms) {
            if (ms != settleAtMs) {
                return;
            }
            m_env->clock().advance(MergeGameModel::kSlide);
            settledAt = now;
            for (QQuickItem* tile : liveTiles()) {
                if (tile->property("merged").toBool()) {
                    merged = tile;
                }
                if (tile->property("fresh").toBool()) {
                    fresh = tile;
                }
            }
            QVERIFY(merged && fresh);
            QCOMPARE(merged->property("cellIndex").toInt(), 15);
            QCOMPARE(merged->property("level").toInt(), 3);
            QCOMPARE(merged->scale(), 1.16);
        };

        QPointer<QQuickItem> lone = tileOn(0);
        QTest::keyClick(window(), Qt::Key_Right);
        QCOMPARE(m_game->moves(), 1);
        QCOMPARE(lone->property("cellIndex").toInt(), 3);
        QCOMPARE(centreOf(lone), cellCenter(0));
        settleAt(0);
        // Partway: between the cells, ahead of an even pace, on its row.
        stepTo(60);
        const QPointF partway = centreOf(lone);
        QVERIFY2(partway.x() > 50 + 300 * 0.5 && partway.x() < 350 - 1,
                 qPrintable(QString::number(partway.x())));
        QCOMPARE(partway.y(), 50.0);
        settleAt(60);
        stepTo(130);
        QCOMPARE(centreOf(lone), cellCenter(3));
        settleAt(130);

        // The pops: held for 0.08 s, then easing back to full size.
        if (now <= settledAt + 70) {
            stepTo(settledAt + 70);
            QCOMPARE(merged->scale(), 1.16);
            QVERIFY(fresh->scale() < 1);
        }
        stepTo(settledAt + 250);
        QVERIFY(merged->scale() > 1 && merged->scale() < 1.16);
        stepTo(settledAt + 1250);
        QCOMPARE(merged->scale(), 1.0);
        QCOMPARE(fresh->scale(), 1.0);
        QVERIFY(tilesAtRest());
        QString why;
        QVERIFY2(tilesMatchTheBoard(&why), qPrintable(why));
        noWarnings();
    }

    // Known keys are consumed; held modifiers and other keys pass on to the window's controls.
    void keysAreTheBoardsOnlyWhenItListens() {
        QObject* root = m_view->root();
        auto moves = [&] { return m_game->moves(); };
        QVERIFY(m_game->loadPosition(position({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
        expectTilesMatchTheBoard();
        // What the catcher lets pass reaches a counter behind it.
        KeyCounter passed;
        window()->installEventFilter(&passed);
        auto* catcher = root->property("catcher").value<QQuickItem*>();
        QQuickItem* catcherParent = catcher->parentItem();
        catcher->setParentItem(nullptr);
        catcher->setParentItem(catcherParent);

        for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
            const int seen = passed.presses;
            QTest::keyClick(window(), Qt::Key_Left, held);
            QCOMPARE(moves(), 0);
            QCOMPARE(passed.presses, seen + 1);
        }
        for (Qt::Key other : {Qt::Key_Q, Qt::Key_E}) {
            const int seen = passed.presses;
            QTest::keyClick(window(), other);
            QCOMPARE(passed.presses, seen + 1);
        }
        const int seen = passed.presses;
        QTest::keyClick(window(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(moves(), 1);
        QCOMPARE(passed.presses, seen);
        settleMove();

        // A held key repeats: each repeat asks for one move; one slides, the newest waits.
        QTest::keyPress(window(), Qt::Key_Right);
        QCOMPARE(moves(), 2);
        QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_Right, QString(), Qt::NoModifier);
        QVERIFY(m_game->pending().has_value());
        QCOMPARE(moves(), 2);
        QTest::keyRelease(window(), Qt::Key_Right);
        m_env->clock().advance(MergeGameModel::kSlide);
        QVERIFY(!m_game->pending().has_value());
        settleMove();

        // An open sheet, a text field with the focus or a disabled catcher take nothing.
        auto* sheet = root->property("sheet").value<QObject*>();
        QVERIFY(QMetaObject::invokeMethod(sheet, "open"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        const qint64 before = moves();
        QTest::keyClick(window(), Qt::Key_W);
        m_env->clock().advance(MergeGameModel::kSlide);
        QCOMPARE(moves(), before);
        QVERIFY(QMetaObject::invokeMethod(sheet, "close"));
        QTRY_VERIFY(!sheet->property("visible").toBool());

        auto* field = root->property("field").value<QQuickItem*>();
        field->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key_W);
        QCOMPARE(moves(), before);
        QCOMPARE(field->property("text").toString(), QStringLiteral("w"));
        m_view->item(QStringLiteral("focusTarget"))->forceActiveFocus();

        catcher->setEnabled(false);
        QTest::keyClick(window(), Qt::Key_Down);
        QCOMPARE(moves(), before);
        catcher->setEnabled(true);
        QTest::keyClick(window(), Qt::Key_Down);
        QCOMPARE(moves(), before + 1);
        settleMove();
        window()->removeEventFilter(&passed);
        noWarnings();
    }

    // A trackpad swipe is one move; its coasting is swallowed; a mouse wheel passes on.
    void trackpadSwipesAreMoves() {
        QObject* root = m_view->root();
        QVERIFY(m_game->loadPosition(position({0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
        expectTilesMatchTheBoard();
        // Natural scrolling: the fingers go up, so do the tiles.
        QVERIFY(sendWheel({0, -20}, {0, -60}, Qt::ScrollBegin, 1000));
        QCOMPARE(m_game->moves(), 0);
        QVERIFY(sendWheel({0, -20}, {0, -60}, Qt::ScrollUpdate, 1016));
        QCOMPARE(m_game->moves(), 1);
        QVERIFY(sendWheel({0, -80}, {0, -240}, Qt::ScrollUpdate, 1032));
        QVERIFY(sendWheel({0, 0}, {0, 0}, Qt::ScrollEnd, 1048));
        QVERIFY(sendWheel({0, -30}, {0, -90}, Qt::ScrollMomentum, 1064));
        QCOMPARE(m_game->moves(), 1);
        settleMove();
        QCOMPARE(m_game->game().cells()[1], 2);

        const int wheels = root->property("wheelsSeen").toInt();
        auto notch = wheel({0, 0}, {0, 120}, Qt::NoScrollPhase, 2000);
        QCoreApplication::sendEvent(window(), notch.get());
        QCOMPARE(root->property("wheelsSeen").toInt(), wheels + 1);
        QCOMPARE(m_game->moves(), 1);
        noWarnings();
    }

    // Hovering a tile explains it on the hint line; leaving clears it; a tap shows it too.
    void hoverAndTapFeedTheHintLine() {
        QVERIFY(m_game->loadPosition(position({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5})));
        expectTilesMatchTheBoard();
        QVERIFY(m_view->item(QStringLiteral("hintPrompt"))->isVisible());
        QTest::mouseMove(window(), onBoard(cellCenter(0)));
        QTRY_COMPARE(m_board->property("hoverLevel").toInt(), 4);
        QCOMPARE(textOf(QStringLiteral("hintRecipe")), QStringLiteral("8 Bing makes 1 Bamboo"));
        QVERIFY(m_view->item(QStringLiteral("hintNewSuit"))->isVisible());
        QCOMPARE(textOf(QStringLiteral("hintNewSuit")), QStringLiteral("New suit: Bamboo"));
        QTest::mouseMove(window(), onBoard(cellCenter(10)));
        QTRY_VERIFY(m_board->property("hoverLevel").isNull());
        QVERIFY(m_view->item(QStringLiteral("hintPrompt"))->isVisible());

        // Entering the next tile before leaving the first: the late exit leaves the new level.
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(4), "hoverChanged", Q_ARG(QVariant, true)));
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(5), "hoverChanged", Q_ARG(QVariant, true)));
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(4), "hoverChanged", Q_ARG(QVariant, false)));
        QCOMPARE(m_board->property("hoverLevel").toInt(), 5);
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(5), "hoverChanged", Q_ARG(QVariant, false)));
        QVERIFY(m_board->property("hoverLevel").isNull());

        QTest::mouseClick(window(), Qt::LeftButton, {}, onBoard(cellCenter(15)));
        QCOMPARE(m_board->property("hoverLevel").toInt(), 5);
        QVERIFY(!m_view->item(QStringLiteral("hintNewSuit"))->isVisible());
        QTest::mouseMove(window(), onBoard(cellCenter(10)));
        QTRY_VERIFY(m_board->property("hoverLevel").isNull());

        // A tap away from the pointer shows the recipe for three seconds.
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(5), "tapped"));
        QCOMPARE(m_board->property("hoverLevel").toInt(), 5);
        m_env->clock().advance(Scheduler::Duration(2999));
        QCOMPARE(m_board->property("hoverLevel").toInt(), 5);
        m_env->clock().advance(Scheduler::Duration(1));
        QVERIFY(m_board->property("hoverLevel").isNull());
        // A later hover keeps its own level when an earlier tap's time runs out.
        QVERIFY(QMetaObject::invokeMethod(tileOfLevel(5), "tapped"));
        m_board->setProperty("hoverLevel", 4);
        m_env->clock().advance(Scheduler::Duration(3000));
        QCOMPARE(m_board->property("hoverLevel").toInt(), 4);

        // A tile that goes while the pointer rests on it takes its recipe with it; until the
        // event loop deletes it, the pointer passes through it.
        m_board->setProperty("hoverLevel", QVariant());
        QTest::mouseMove(window(), onBoard(cellCenter(0)));
        QTRY_COMPARE(m_board->property("hoverLevel").toInt(), 4);
        QVERIFY(m_game->loadPosition(position({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 5})));
        QVERIFY(m_board->property("hoverLevel").isNull());
        QTest::mouseMove(window(), onBoard(cellCenter(1)));
        QTest::mouseMove(window(), onBoard(cellCenter(0)));
        QVERIFY(m_board->property("hoverLevel").isNull());
        QTest::mouseClick(window(), Qt::LeftButton, {}, onBoard(cellCenter(0)));
        QVERIFY(m_board->property("hoverLevel").isNull());
        expectTilesMatchTheBoard();
        QVERIFY(m_board->property("hoverLevel").isNull());
        m_board->setProperty("hoverLevel", 4);
        keep(QStringLiteral("bump-hint-line-8-bing"));
        m_board->setProperty("hoverLevel", 19);
        keep(QStringLiteral("bump-hint-line-white-dragon"));
        noWarnings();
    }

    // The hint line's three forms.
    void hintLineForms_data() {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("newSuit");
        QTest::addColumn<QString>("top");
        QTest::newRow("8 Bing") << QVariant(4) << "8 Bing makes 1 Bamboo"
                                << "New suit: Bamboo"
                                << "";
        QTest::newRow("1 Bamboo") << QVariant(5) << "1 Bamboo makes 2 Bamboo"
                                  << ""
                                  << "";
        QTest::newRow("8 Wan") << QVariant(12) << "8 Wan makes East"
                               << "New suit: Winds"
                               << "";
        QTest::newRow("North") << QVariant(16) << "North makes Red Dragon"
                               << "New suit: Dragons"
                               << "";
        QTest::newRow("Green Dragon") << QVariant(18) << "Green Dragon makes White Dragon"
                                      << ""
                                      << "";
        QTest::newRow("White Dragon") << QVariant(19) << ""
                                      << ""
                                      << "White Dragon — the last tile on the ladder.";
    }
    void hintLineForms() {
        QFETCH(QVariant, level);
        QFETCH(QString, recipe);
        QFETCH(QString, newSuit);
        QFETCH(QString, top);
        m_board->setProperty("hoverLevel", level);
        auto shown = [&](const char* name) {
            return m_view->item(QString::fromLatin1(name))->isVisible();
        };
        QCOMPARE(shown("hintRecipe"), !recipe.isEmpty());
        if (!recipe.isEmpty()) {
            QCOMPARE(textOf(QStringLiteral("hintRecipe")), recipe);
        }
        QCOMPARE(shown("hintNewSuit"), !newSuit.isEmpty());
        if (!newSuit.isEmpty()) {
            QCOMPARE(textOf(QStringLiteral("hintNewSuit")), newSuit);
        }
        QCOMPARE(shown("hintTop"), !top.isEmpty());
        if (!top.isEmpty()) {
            QCOMPARE(textOf(QStringLiteral("hintTop")), top);
        }
        const QList<QQuickItem*> pictures = ViewHarness::items(
            m_view->item(QStringLiteral("hintLine")), QStringLiteral("hintTile"));
        const int tiles = static_cast<int>(std::count_if(
            pictures.begin(), pictures.end(), [](QQuickItem* item) { return item->isVisible(); }));
        QCOMPARE(tiles, top.isEmpty() ? 3 : 0);
        QVERIFY(!shown("hintPrompt"));
        noWarnings();
    }

    // The ladder panel and strip: lit up to the best tile, gold ring on it, white on the goal.
    void ladderViewsMarkTheBestAndTheGoal() {
        QObject* root = m_view->root();
        QQuickItem* panel = m_view->item(QStringLiteral("ladderPanel"));
        QQuickItem* strip = m_view->item(QStringLiteral("ladderStrip"));
        for (int best : {0, 5, 12}) {
            root->setProperty("ladderBest", best);
            for (QQuickItem* view : {panel, strip}) {
                const QList<QQuickItem*> tiles =
                    ViewHarness::items(view, QStringLiteral("ladderTile"));
                QCOMPARE(tiles.size(), 19);
                for (QQuickItem* tile : tiles) {
                    const int level = tile->property("level").toInt();
                    QCOMPARE(tile->property("isBest").toBool(), level == best);
                    // 8 Wan is the goal; when it is the best as well it carries the gold ring only.
                    QCOMPARE(tile->property("isGoal").toBool(), level == 12 && best != 12);
                    auto* face = tile->childItems().first();
                    QCOMPARE(face->property("dimmed").toBool(), level > best);
                    QCOMPARE(face->property("ringed").toBool(), level <= best);
                    if (view == panel) {
                        QCOMPARE(tile->opacity(), level > best && level >= 13 ? 0.55 : 1.0);
                    } else {
                        QCOMPARE(tile->opacity(), 1.0);
                    }
                }
            }
        }
        keep(QStringLiteral("bump-ladder-best-12"));
        root->setProperty("ladderBest", 0);
        keep(QStringLiteral("bump-ladder-best-0"));

        // The strip at 400 points: base 40, Bing 31.2 and Wan 40 high.
        QHash<int, double> stripHeights;
        for (QQuickItem* tile : ViewHarness::items(strip, QStringLiteral("ladderTile"))) {
            stripHeights.insert(tile->property("level").toInt(), tile->height());
        }
        QCOMPARE(stripHeights.value(1), 31.2);
        QCOMPARE(stripHeights.value(9), 40.0);
        // The panel at 190 points: 27.37 for Bing up to 45.08 for the dragons.
        panel->setWidth(190);
        QHash<int, double> panelHeights;
        for (QQuickItem* tile : ViewHarness::items(panel, QStringLiteral("ladderTile"))) {
            panelHeights.insert(tile->property("level").toInt(), tile->height());
        }
        QVERIFY(std::abs(panelHeights.value(1) - 27.37) < 0.01);
        QVERIFY(std::abs(panelHeights.value(17) - 45.08) < 0.01);
        const QStringList labels = [&] {
            QStringList out;
            for (QQuickItem* label : ViewHarness::items(panel, QStringLiteral("suitLabel"))) {
                out << label->property("text").toString();
            }
            return out;
        }();
        QCOMPARE(labels, (QStringList{"筒 BING", "条 BAMBOO", "万 WAN", "风 WINDS", "箭 DRAGONS"}));
        noWarnings();
    }

    // The lab opens by its key and by a long press on the title; its buttons drive the model's
    // effects as a move does, and nothing of the game changes.
    void effectsLabDrivesTheEffectsAndNothingElse() {
        QObject* root = m_view->root();
        QQuickItem* lab = m_view->item(QStringLiteral("effectsLab"));
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        QVERIFY(root->property("showLab").toBool());
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        QVERIFY(!root->property("showLab").toBool());

        // A press of 1 s on the title opens it; a shorter one does nothing.
        QQuickItem* title = m_view->item(QStringLiteral("title"));
        const QPoint onTitle =
            title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
        // A machine that stalls can stretch a short press past the second; such a try is made
        // again.
        bool heldShort = false;
        for (int tries = 0; tries < 3 && !heldShort; ++tries) {
            QElapsedTimer held;
            held.start();
            QTest::mousePress(window(), Qt::LeftButton, {}, onTitle);
            QTest::qWait(600);  // a press shorter than the second
            QTest::mouseRelease(window(), Qt::LeftButton, {}, onTitle);
            heldShort = held.elapsed() < 900;
            if (heldShort) {
                QVERIFY(!root->property("showLab").toBool());
            }
            root->setProperty("showLab", false);
        }
        QVERIFY(heldShort);
        QTest::mousePress(window(), Qt::LeftButton, {}, onTitle);
        QTRY_VERIFY(root->property("showLab").toBool());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, onTitle);
        QVERIFY(lab->isVisible());

        const std::vector<std::int64_t> cells = m_game->game().cells();
        const qint64 score = m_game->score();
        const qint64 moves = m_game->moves();

        // The note climb: 2 Bing up to 8 Wan, 0.22 s apart.
        MergeSound::shared().ensureEngine();
        m_env->engine().plays.clear();
        m_view->click(labButton(QStringLiteral("Notes: climb")));
        m_env->clock().advance(Scheduler::Duration(2200));
        QCOMPARE(m_env->engine().notes(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(m_env->engine().plays.back().atMs - m_env->engine().plays.front().atMs, 2200);

        m_view->click(labButton(QStringLiteral("Dragons")));
        QCOMPARE(static_cast<int>(m_game->sparks().size()), 1);
        QCOMPARE(m_game->sparks().front().intensity, 3);
        QCOMPARE(m_game->sparks().front().level, 17);
        QTRY_COMPARE(ViewHarness::items(m_board, QStringLiteral("sparkBurst")).size(), 1);
        {
            // Held at a third of its course, the burst shows its gold ring around its cell and
            // white particles further out.
            QQuickItem* burst = ViewHarness::items(m_board, QStringLiteral("sparkBurst")).first();
            burst->setProperty("running", false);
            burst->setProperty("progress", 1.0 / 3);
            const MergeSpark& spark = m_game->sparks().front();
            const QPointF centre = cellCenter(spark.index);
            const double m = 1.0 / 3;
            const double eased = 1 - std::pow(1 - m, 3);
            const double radius = 2.3 * 100 * 0.55 * eased;
            const QImage shot = m_view->grab();
            const double ratio = shot.devicePixelRatio();
            int goldish = 0;
            for (int i = 0; i < 36; ++i) {
                const double a = i * 2 * M_PI / 36;
                const QPointF p =
                    m_board->mapToScene(centre + radius * QPointF(std::cos(a), std::sin(a)));
                const QPoint px = (p * ratio).toPoint();
                if (!shot.rect().contains(px)) {
                    continue;
                }
                const QColor c = shot.pixelColor(px);
                goldish += c.red() > 120 && c.red() > c.blue() + 40;
            }
            QVERIFY2(goldish > 12, qPrintable(QString::number(goldish)));
            m_view->grabAndKeep(QStringLiteral("bump-spark-burst"));
            burst->setProperty("running", true);
        }
        m_view->click(labButton(QStringLiteral("Kong 杠")));
        QTRY_VERIFY(m_view->item(QStringLiteral("kongBanner"))->isVisible());
        m_view->click(labButton(QStringLiteral("Level-up toast")));
        QTRY_VERIFY(m_view->item(QStringLiteral("toastTitle"))->isVisible());
        QCOMPARE(textOf(QStringLiteral("toastTitle")), QStringLiteral("You reached Wan!"));
        QCOMPARE(textOf(QStringLiteral("toastNext")), QStringLiteral("Next: Winds"));
        m_view->click(labButton(QStringLiteral("◀")));
        m_view->click(labButton(QStringLiteral("▶")));
        QTRY_COMPARE(ViewHarness::items(m_board, QStringLiteral("moveArrow")).size(), 1);
        QQuickItem* arrow = ViewHarness::items(m_board, QStringLiteral("moveArrow")).first();
        QCOMPARE(arrow->property("direction").toInt(), 1);
        // The same direction again makes a new arrow, which starts over from 0.7.
        QPointer<QQuickItem> first(arrow);
        m_view->click(labButton(QStringLiteral("▶")));
        QTRY_VERIFY(first.isNull());
        arrow = ViewHarness::items(m_board, QStringLiteral("moveArrow")).first();
        QVERIFY(arrow->property("progress").toDouble() < 0.5);
        keep(QStringLiteral("bump-lab-effects"));

        m_view->click(labButton(QStringLiteral("Haptic 1")));
        m_view->click(labButton(QStringLiteral("4")));

        // The effects end on their own timers.
        m_env->clock().advance(Scheduler::Duration(2400));
        QVERIFY(m_game->sparks().empty());
        QVERIFY(!m_game->levelUp().has_value());
        QVERIFY(!m_game->kongFlash().has_value());
        QTRY_COMPARE(ViewHarness::items(m_board, QStringLiteral("sparkBurst")).size(), 0);
        QTRY_VERIFY(!m_view->item(QStringLiteral("kongBanner"))->isVisible());

        QCOMPARE(m_game->game().cells(), cells);
        QCOMPARE(m_game->score(), score);
        QCOMPARE(m_game->moves(), moves);

        m_view->click(m_view->item(QStringLiteral("labClose")));
        QVERIFY(!root->property("showLab").toBool());
        noWarnings();
    }

    // A tile's value sits in its bottom-trailing corner and grows with the tile; where its
    // 9-point floor would make it wider than three quarters of a small tile it is left out
    // rather than drawn across the picture.
    void valueLabelsFitTheirTiles_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("shown");
        QTest::newRow("8 Wan on the goal card") << 12 << 34.0 << false;
        QTest::newRow("8 Bamboo on the goal card") << 8 << 34.0 << true;
        QTest::newRow("8 Bing on the goal card") << 4 << 34.0 << true;
        QTest::newRow("8 Wan on the control panel") << 12 << 78.0 << true;
        QTest::newRow("8 Wan at the smallest board tile") << 12 << 20.0 << false;
        QTest::newRow("White Dragon at 40") << 19 << 40.0 << false;
        QTest::newRow("White Dragon at 60") << 19 << 60.0 << true;
        QTest::newRow("White Dragon on a 4x4 board") << 19 << 94.0 << true;
    }
    void valueLabelsFitTheirTiles() {
        QFETCH(int, level);
        QFETCH(double, height);
        QFETCH(bool, shown);
        QQmlComponent component(&m_view->engine());
        component.setData("import Divoziz.Bump\nMergeTileFace { showValue: true; ringed: true }",
                          QUrl());
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{"level", level}, {"height", height}}));
        auto* face = qobject_cast<QQuickItem*>(made.get());
        QVERIFY2(face, qPrintable(component.errorString()));
        face->setParentItem(window()->contentItem());
        QQuickItem* value = ViewHarness::item(face, QStringLiteral("tileValue"));
        QVERIFY(value);
        QCOMPARE(value->property("text").toString(), QString::number(1 << (level - 1)));
        QCOMPARE(value->isVisible(), shown);
        if (shown) {
            const QRectF at = value->mapRectToItem(face, value->boundingRect());
            QVERIFY2(at.left() >= 0, qPrintable(QString::number(at.left())));
            QCOMPARE(at.right(), 0.92 * face->width());
            QCOMPARE(at.bottom(), 0.95 * height);
        }
        noWarnings();
    }

    // The board while its effects play, the hint arrow and the numbers on the tiles.
    void boardLooks() {
        m_view->root()->setProperty("showValues", true);
        QVERIFY(m_game->loadPosition(
            position({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 19})));
        expectTilesMatchTheBoard();
        keep(QStringLiteral("bump-board-ladder"));
        const QStringList values = [&] {
            QStringList out;
            for (QQuickItem* label : ViewHarness::items(m_board, QStringLiteral("tileValue"))) {
                out << label->property("text").toString();
            }
            return out;
        }();
        QVERIFY(values.contains(QStringLiteral("2048")));
        QVERIFY(values.contains(QStringLiteral("1")));
        QVERIFY(values.contains(QStringLiteral("262144")));
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(BumpBoardViewsTest)
#include "tst_BumpBoardViews.moc"
