// The idle flag for recording mode: 3.5 s without counted pointer activity, checked every 0.5 s.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "shell/MouseIdleWatcher.h"
#include "support/TestSupport.h"

// Each test drives a fresh watcher by hand: a VirtualClock moves time so the periodic checks run
// without real waiting, and synthetic events go through QCoreApplication to plain windows. The
// watcher is never handed those windows, so it has to notice input application-wide. Idle can
// change only at a check or on stop(), so the tests advance time after input before reading the
// flag.
class MouseIdleWatcherTest : public QObject {
    Q_OBJECT

    static void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWindow window;
        QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

private Q_SLOTS:
    void becomesIdleStrictlyAfterTheThreshold() {
        // Declared before the watcher, so it is destroyed after it.
        VirtualClock clock;
        MouseIdleWatcher watcher;
        watcher.start();
        clock.advance(std::chrono::milliseconds(3500));  // exactly 3.5 s: not yet idle
        QVERIFY(!watcher.isIdle());
        // The next check, at 4.0 s, is the first to see more than 3.5 s of rest.
        clock.advance(std::chrono::milliseconds(500));
        QVERIFY(watcher.isIdle());
    }

    void countedActivityWakesItWithinOneCheck() {
        VirtualClock clock;
        MouseIdleWatcher watcher;
        watcher.start();
        clock.advanceSeconds(4);
        QVERIFY(watcher.isIdle());
        // Attached once the watcher is already idle, so the count covers only the wake-up.
        QSignalSpy changes(&watcher, &MouseIdleWatcher::isIdleChanged);

        // Right clicks and keys are not counted.
        send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QWindow window;
        QCoreApplication::sendEvent(&window, &key);
        clock.advanceSeconds(0.5);
        QVERIFY(watcher.isIdle());

        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        clock.advanceSeconds(0.5);
        QVERIFY(!watcher.isIdle());
        QCOMPARE(changes.count(), 1);  // only real transitions are published

        clock.advanceSeconds(3.4);
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        // The left press came at 4.5 s and the wheel turn at 8.4 s. Without the wheel, the check
        // at 8.5 s would see 4.0 s of rest and report idle; with it, the last check, at 11.5 s,
        // sees only 3.1 s.
        clock.advanceSeconds(3.4);
        QVERIFY(!watcher.isIdle());
    }

    void startTwiceRunsOneCheckAndStopClears() {
        VirtualClock clock;
        MouseIdleWatcher watcher;
        watcher.stop();  // without a start: not watching, not idle
        QVERIFY(!watcher.isWatching() && !watcher.isIdle());
        watcher.start();
        watcher.start();
        QCOMPARE(clock.scheduler().pendingCount(), std::size_t(1));
        clock.advanceSeconds(4);
        QVERIFY(watcher.isIdle());
        watcher.stop();
        QVERIFY(!watcher.isIdle());
        QCOMPARE(clock.scheduler().pendingCount(), std::size_t(0));
        // The last activity is kept across a restart: idle at the first check.
        watcher.start();
        // This check sees 4.5 s of rest; had start() reset the activity time, it would see 0.5 s
        // and stay not idle.
        clock.advanceSeconds(0.5);
        QVERIFY(watcher.isIdle());
    }
};

QTEST_MAIN(MouseIdleWatcherTest)
#include "tst_MouseIdleWatcher.moc"
