// The review counters: when the thanks bonus comes, when rating prompts fall due, and what the
// stored counters mean when they are damaged.
#include <QSignalSpy>
#include <QTest>

#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"
#include "platform/WallClock.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

using Logic = ReviewPromptLogic;

// The tests work on two levels. Those on logic() check the stored counters and the verdict of a
// win; those on ReviewPrompter check what follows from it, namely orbs, sound, the thanks dialog
// and the delayed prompt step, with a virtual clock in place of waiting.
class ReviewPrompterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<FakeSound> m_sound;

    Defaults& defaults() { return Defaults::shared(); }
    // A new object for each call, so counting can only continue through what is stored in
    // Defaults.
    Logic logic() { return Logic{defaults()}; }

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase() { qputenv("HOME", m_home.path().toUtf8()); }

    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_clock = std::make_unique<VirtualClock>();
        m_sound = std::make_unique<FakeSound>();
    }
    // Takes things down in the reverse order of init(), so the next test does not build its clock
    // and sound while the old ones still exist.
    void cleanup() {
        m_sound.reset();
        m_clock.reset();
        m_defaults.reset();
    }

    // The gaps after the first prompt at win 5 are 25, 50 and then 100 each time, which puts the
    // prompt after win 380 at 480.
    void promptsFallDueOnTheSchedule() {
        QList<qint64> due;
        for (qint64 win = 1; win <= 400; ++win) {
            if (logic().recordWin(true).promptDue) {
                due << win;
            }
        }
        QCOMPARE(due, (QList<qint64>{5, 30, 80, 180, 280, 380}));
        QCOMPARE(defaults().integer(Logic::kWinsKey, 0), qint64(400));
        QCOMPARE(defaults().integer(Logic::kPromptCountKey, 0), qint64(6));
        QCOMPARE(logic().nextPromptWin(), qint64(480));
    }

    void theScheduleAdvancesAtEachDueWin_data() {
        QTest::addColumn<qint64>("win");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("next");
        QTest::newRow("win 5") << qint64(5) << qint64(1) << qint64(30);
        QTest::newRow("win 30") << qint64(30) << qint64(2) << qint64(80);
        QTest::newRow("win 80") << qint64(80) << qint64(3) << qint64(180);
        QTest::newRow("win 180") << qint64(180) << qint64(4) << qint64(280);
    }
    void theScheduleAdvancesAtEachDueWin() {
        QFETCH(qint64, win);
        QFETCH(qint64, count);
        QFETCH(qint64, next);
        for (qint64 i = 1; i <= win; ++i) {
            logic().recordWin(true);
        }
        // The fallback of -1 is no possible result, so a counter that was never written fails the
        // comparison.
        QCOMPARE(defaults().integer(Logic::kPromptCountKey, -1), count);
        QCOMPARE(defaults().integer(Logic::kNextPromptWinKey, -1), next);
    }

    void theFirstTwoWinsOnlyCountAndTheThirdPaysTheBonus() {
        const QDateTime now(QDate(2025, 5, 1), QTime(12, 0));
        WallClock::replaceForTests([now] { return now; });
        defaults().setDate(EconomyManager::kLoginDateKey, now);  // no daily bonus in between
        ReviewPrompter prompter;
        EconomyManager::shared().initialize();
        // Lets the ledger finish its start before the balance is noted and the spy is attached, so
        // neither picks up the effects of initialize().
        m_clock->advance(Scheduler::Duration(0));
        const qint64 balance = EconomyManager::shared().orbBalance();
        QSignalSpy writes(&defaults(), &Defaults::changed);
        prompter.recordHumanWin();
        prompter.recordHumanWin();
        // Two wins make exactly two writes, both for the win counter: neither the thanks flag nor
        // the schedule is touched yet. The first signal argument is the key.
        QCOMPARE(writes.count(), 2);
        QCOMPARE(writes.at(1).at(0).toString(), Logic::kWinsKey);
        QCOMPARE(defaults().integer(Logic::kWinsKey, 0), qint64(2));
        // Forgets earlier sounds, so the "play win" below belongs to the third win.
        m_sound->output().clear();

        QSignalSpy shown(&prompter, &ReviewPrompter::showThanksChanged);
        prompter.recordHumanWin();
        QVERIFY(defaults().boolValue(Logic::kThanksGrantedKey, false));
        QCOMPARE(EconomyManager::shared().orbBalance(), balance + 10);
        QCOMPARE(m_sound->output().eventsStartingWith(QStringLiteral("play")),
                 QStringList{QStringLiteral("play win")});
        // The orbs and the sound come at once, but the dialog waits: still closed after 999 ms,
        // open at exactly 1000 ms.
        m_clock->advance(std::chrono::milliseconds(999));
        QVERIFY(!prompter.showThanks());
        m_clock->advance(std::chrono::milliseconds(1));
        QVERIFY(prompter.showThanks());
        QCOMPARE(shown.count(), 1);

        // Once per installation.
        prompter.setShowThanks(false);
        // Wins 4 to 13. Win 5 also makes a rating prompt due, and that must not bring back the
        // dialog or pay again.
        for (int i = 0; i < 10; ++i) {
            prompter.recordHumanWin();
        }
        m_clock->advanceSeconds(5);
        QVERIFY(!prompter.showThanks());
        QCOMPARE(EconomyManager::shared().orbBalance(), balance + 10);
        WallClock::replaceForTests({});
    }

    // The bonus asks for at least three wins, not exactly three. Win 42 pays it because the
    // granted flag is missing, win 43 no longer does, and neither reaches the prompt at 80.
    void anOlderInstallationPastThreeWinsGetsTheBonusAtItsNextWin() {
        defaults().set(Logic::kWinsKey, qint64(41));
        defaults().set(Logic::kNextPromptWinKey, qint64(80));
        QCOMPARE(logic().recordWin(true), (Logic::Verdict{true, false}));
        QCOMPARE(logic().recordWin(true), (Logic::Verdict{false, false}));
    }

    // Win 3 is made to earn the bonus and a prompt together. The dialog opens after 1000 ms and
    // the prompt step follows at 1500 ms, so they do not coincide.
    void aDueWinRunsThePromptStepAfterTheDialog() {
        defaults().set(Logic::kNextPromptWinKey, qint64(3));
        defaults().set(Logic::kWinsKey, qint64(2));
        ReviewPrompter prompter;
        QSignalSpy step(&prompter, &ReviewPrompter::ratingPromptStepReached);
        prompter.recordHumanWin();
        m_clock->advance(std::chrono::milliseconds(1000));
        QVERIFY(prompter.showThanks());
        QCOMPARE(step.count(), 0);
        m_clock->advance(std::chrono::milliseconds(500));
        QCOMPARE(step.count(), 1);
        QVERIFY(!prompter.systemPromptActive());
        // The gap is added to the win that was due: 3 + 25 = 28, not the usual 30.
        QCOMPARE(defaults().integer(Logic::kNextPromptWinKey, -1), qint64(28));
    }

    // Wins 5 and 30 both fall due and move the schedule on to 80, with a prompt count of 2, yet
    // the step is not reached once.
    void anOpenedReviewPageEndsThePromptsButNotTheSchedule() {
        defaults().set(Logic::kReviewPageOpenedKey, true);
        ReviewPrompter prompter;
        QSignalSpy step(&prompter, &ReviewPrompter::ratingPromptStepReached);
        for (int i = 0; i < 30; ++i) {
            prompter.recordHumanWin();
        }
        m_clock->advanceSeconds(5);
        QCOMPARE(step.count(), 0);
        QCOMPARE(defaults().integer(Logic::kPromptCountKey, -1), qint64(2));
        QCOMPARE(logic().nextPromptWin(), qint64(80));
    }

    void aBotWinChangesNothing() {
        QCOMPARE(logic().recordWin(false), (Logic::Verdict{false, false}));
        // Not even a zero is stored for a win that does not count.
        QVERIFY(defaults().keys().isEmpty());
    }

    // Text and negative numbers count as if nothing were stored: wins restart from 0, so one win
    // gives 1, and the next prompt is back at 5.
    void damagedCounters_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("wins");        // after one win
        QTest::addColumn<qint64>("nextPrompt");  // after one win
        QTest::newRow("next prompt not a number")
            << Logic::kNextPromptWinKey << QStringLiteral("soon") << qint64(1) << qint64(5);
        QTest::newRow("wins not a number")
            << Logic::kWinsKey << QStringLiteral("many") << qint64(1) << qint64(5);
        QTest::newRow("negative wins")
            << Logic::kWinsKey << QStringLiteral("-8") << qint64(1) << qint64(5);
        // Adding to the largest value would overflow, so the win count stays where it is. That win
        // is also due, and the next prompt stops at the same largest value.
        QTest::newRow("wins at the largest count")
            << Logic::kWinsKey << QString::number(std::numeric_limits<qint64>::max())
            << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
    }
    void damagedCounters() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(qint64, wins);
        QFETCH(qint64, nextPrompt);
        defaults().set(key, stored);
        // Marks the bonus as already paid, leaving only the counters to be tested.
        defaults().set(Logic::kThanksGrantedKey, true);
        logic().recordWin(true);
        QCOMPARE(defaults().integer(Logic::kWinsKey, -1), wins);
        QCOMPARE(logic().nextPromptWin(), nextPrompt);
    }

    // A count of -3 is treated as 0. Win 5 is due, the first gap of 25 leads to 30, and the stored
    // count becomes 1 instead of -2.
    void aNegativePromptCountUsesTheFirstStep() {
        defaults().set(Logic::kPromptCountKey, qint64(-3));
        defaults().set(Logic::kWinsKey, qint64(4));
        QVERIFY(logic().recordWin(true).promptDue);
        QCOMPARE(logic().nextPromptWin(), qint64(30));
        QCOMPARE(defaults().integer(Logic::kPromptCountKey, -1), qint64(1));
    }

    // Win 5 earns both the bonus and a prompt, so the dialog and the prompt step are still waiting
    // when the prompter is destroyed. Two seconds go past both delays; the steps must neither use
    // the destroyed object nor stay in the queue.
    void aPrompterGoneBeforeItsDelayedStepsDoesNothing() {
        defaults().set(Logic::kWinsKey, qint64(4));
        auto prompter = std::make_unique<ReviewPrompter>();
        prompter->recordHumanWin();  // the bonus and a due prompt
        prompter.reset();
        m_clock->advanceSeconds(2);
        QCOMPARE(m_clock->scheduler().pendingCount(), std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(ReviewPrompterTest)
#include "tst_ReviewPrompter.moc"
