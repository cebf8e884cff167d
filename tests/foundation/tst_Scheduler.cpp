// Delays and loops on the virtual clock: order, cancellation, owners that go away.
#include <QTest>

#include "foundation/Scheduler.h"
#include "support/TestSupport.h"

// Runs delayed and repeating tasks through the shared Scheduler and checks when, in what order and
// whether they fire. All tests but the last create a VirtualClock before they schedule anything,
// then move time only by advancing it, so results are exact to the millisecond. Callbacks write to
// locals captured by reference, which are compared after the advance. The last test has no virtual
// clock and waits on the real event loop.
class SchedulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsInTimeOrderThenInSchedulingOrder() {
        VirtualClock clock;
        QStringList ran;
        Scheduler& s = Scheduler::shared();
        s.after(std::chrono::milliseconds(500), nullptr, [&] { ran << "b"; });
        s.after(std::chrono::milliseconds(100), nullptr, [&] { ran << "a"; });
        s.after(std::chrono::milliseconds(500), nullptr, [&] { ran << "c"; });
        // Stops one millisecond short of the tie, so only "a" has run; the next step lands exactly
        // on 500, which already counts as due.
        clock.advance(std::chrono::milliseconds(499));
        QCOMPARE(ran, QStringList{"a"});
        clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(ran, (QStringList{"a", "b", "c"}));
        QCOMPARE(clock.scheduler().nowMs(), 500);
    }

    void taskScheduledFromATaskRunsWithinTheSameAdvance() {
        VirtualClock clock;
        std::int64_t innerAt = -1;
        Scheduler::shared().after(std::chrono::milliseconds(100), nullptr, [&] {
            // The inner delay counts from the outer task's due time, not from the end of the
            // advance: 100 + 100 = 200, although the clock goes on to 1000.
            Scheduler::shared().after(std::chrono::milliseconds(100), nullptr,
                                      [&] { innerAt = Scheduler::shared().nowMs(); });
        });
        clock.advanceSeconds(1);
        QCOMPARE(innerAt, std::int64_t(200));
    }

    void cancelledAndOrphanedTasksDoNotRun() {
        VirtualClock clock;
        int runs = 0;
        TaskHandle cancelled =
            Scheduler::shared().after(std::chrono::seconds(1), nullptr, [&] { ++runs; });
        cancelled.cancel();
        auto owner = std::make_unique<QObject>();
        Scheduler::shared().after(std::chrono::seconds(1), owner.get(), [&] { ++runs; });
        owner.reset();
        clock.advanceSeconds(2);
        QCOMPARE(runs, 0);
        // Neither a cancelled nor an ownerless task may leave an entry behind once its time has
        // passed.
        QCOMPARE(clock.scheduler().pendingCount(), std::size_t(0));
    }

    void aSlotCancelsTheTaskItReplacesAndDiesWithItsOwner() {
        VirtualClock clock;
        QStringList ran;
        {
            TaskSlot slot;
            slot =
                Scheduler::shared().after(std::chrono::seconds(1), nullptr, [&] { ran << "old"; });
            slot =
                Scheduler::shared().after(std::chrono::seconds(1), nullptr, [&] { ran << "new"; });
            clock.advanceSeconds(1);
            QCOMPARE(ran, QStringList{"new"});
            // Due at 2 s, but the slot leaves scope at 1 s, so the later advance to 6 s must not
            // add "late".
            slot =
                Scheduler::shared().after(std::chrono::seconds(1), nullptr, [&] { ran << "late"; });
        }
        clock.advanceSeconds(5);
        QCOMPARE(ran, QStringList{"new"});
    }

    void repeatingTaskRunsEveryIntervalUntilItCancelsItself() {
        VirtualClock clock;
        int ticks = 0;
        TaskSlot loop;
        // The callback holds the slot by reference, so it can cancel the very task that is
        // running.
        loop = Scheduler::shared().every(std::chrono::milliseconds(500), nullptr, [&] {
            if (++ticks == 3) {
                loop.cancel();
            }
        });
        // Ticks fall at 500 and 1000 ms, so 1.2 s gives two. The third, at 1500, cancels the loop,
        // and the rest of the ten seconds adds none.
        clock.advanceSeconds(1.2);
        QCOMPARE(ticks, 2);
        clock.advanceSeconds(10);
        QCOMPARE(ticks, 3);
        QVERIFY(!loop.isActive());
    }

    void realTimersRunOnTheEventLoop() {
        bool ran = false;
        Scheduler::shared().after(std::chrono::milliseconds(1), this, [&] { ran = true; });
        QTRY_VERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_Scheduler.moc"
