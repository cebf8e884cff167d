// Watch Bot Play of the two-player table on the virtual clock: the win counters, chaining hands
// with the 4 s pause, stopping after one hand, starting again, stopping a table that is no longer
// watched, and the Solo model's settings taken at each new hand.
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "TableManagerFixture.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelSpectateController.h"

using namespace tables::testing;
using duel::DuelState;
using duel::DuelWinner;

class SoloDuelSpectateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TableEnvironment> m_env;
    std::unique_ptr<SoloGameModel> m_solo;
    std::unique_ptr<SoloDuelManager> m_table;
    std::unique_ptr<SoloDuelSpectateController> m_watch;
    VirtualClock& clock() { return m_env->clock(); }

    bool untilFinished() {
        return advanceUntil(
            clock(), [this] { return m_table->state().winner().has_value(); }, 3600, 0.1);
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<TableEnvironment>();
        m_solo = std::make_unique<SoloGameModel>();
        m_solo->setMode(SoloHandMode::quick);
        m_solo->setDifficulty(SoloDifficulty::hard);
        m_table = std::make_unique<SoloDuelManager>();
        m_watch = std::make_unique<SoloDuelSpectateController>();
    }
    void cleanup() {
        m_watch.reset();
        m_table.reset();
        m_solo.reset();
        m_env.reset();
    }

    // Each finished hand counts for its winner (none for a drawn one), stays on the table for
    // 4 s, and is followed by a new hand.
    void chainedHandsAreCountedAndFollowedAfterAPause() {
        m_solo->setMode(SoloHandMode::classic);  // drawn hands come sooner
        QVERIFY(m_watch->start(m_table.get(), m_solo.get()));
        QVERIFY(m_watch->isActive());
        QCOMPARE(m_table->state(), DuelState::racing());
        QVERIFY(m_table->spectating());
        std::set<DuelWinner> seen;
        for (int hand = 1; hand <= 100 && seen.size() < 3; ++hand) {
            const int winsA = m_watch->winsA();
            const int winsB = m_watch->winsB();
            QVERIFY(untilFinished());
            const DuelWinner winner = *m_table->state().winner();
            const SoloDuelMatch finished = *m_table->match();
            clock().advanceSeconds(SoloDuelSpectateController::kPollSeconds);
            QCOMPARE(m_watch->matchesPlayed(), hand);
            QCOMPARE(m_watch->winsA(), winsA + (winner == DuelWinner::localPlayer ? 1 : 0));
            QCOMPARE(m_watch->winsB(), winsB + (winner == DuelWinner::opponent ? 1 : 0));
            seen.insert(winner);
            clock().advanceSeconds(3.7);
            QCOMPARE(m_table->state(), DuelState::finished(winner));
            QVERIFY(*m_table->match() == finished);
            clock().advanceSeconds(0.3);
            QCOMPARE(m_table->state(), DuelState::racing());
            QVERIFY(!(*m_table->match() == finished));
        }
        QCOMPARE(seen.size(), std::size_t{3});
        QVERIFY(m_watch->isActive());
    }

    // Without chaining, watching ends with the first hand, which stays on the table until the
    // user leaves it; leaving then still resets the table.
    void oneHandWhenBoardsAreNotChained() {
        AutoPlaySettings::shared().setChainBoards(false);
        m_watch->start(m_table.get(), m_solo.get());
        QVERIFY(untilFinished());
        clock().advanceSeconds(0.2);
        QVERIFY(!m_watch->isActive());
        QCOMPARE(m_watch->matchesPlayed(), 1);
        clock().advanceSeconds(10);
        QVERIFY(m_table->state().winner().has_value());
        QVERIFY(m_table->spectating());
        m_watch->stop();
        QCOMPARE(m_table->state(), DuelState::lobby());
        QVERIFY(!m_table->spectating());
        QCOMPARE(m_watch->matchesPlayed(), 1);  // the counters keep their values
    }

    // Starting again while watching: the old loop ends, the table is reset and a new first hand
    // starts at once with every counter at 0.
    void startingAgainBeginsAFreshSeries() {
        m_watch->start(m_table.get(), m_solo.get());
        QVERIFY(untilFinished());
        clock().advanceSeconds(0.2);
        QCOMPARE(m_watch->matchesPlayed(), 1);
        QSignalSpy dealt(m_table.get(), &SoloDuelManager::handDealt);
        m_watch->start(m_table.get(), m_solo.get());
        QCOMPARE(dealt.count(), 1);
        QCOMPARE(m_table->state(), DuelState::racing());
        QCOMPARE(m_watch->matchesPlayed(), 0);
        QCOMPARE(m_watch->winsA() + m_watch->winsB(), 0);
        clock().advanceSeconds(5);  // the old pause deals nothing
        QCOMPARE(dealt.count(), 1);
    }

    // Stopping touches the table only while it is still watched.
    void stoppingLeavesAnUnwatchedTableAlone() {
        m_watch->stop();  // no table bound
        QVERIFY(!m_watch->isActive());
        m_watch->start(m_table.get(), m_solo.get());
        m_table->startBotMatch(m_solo.get());  // the player took the table over
        const SoloDuelMatch hand = *m_table->match();
        m_watch->stop();
        QVERIFY(!m_watch->isActive());
        QCOMPARE(m_table->state(), DuelState::racing());
        QVERIFY(*m_table->match() == hand);
    }

    // A table manager that goes away is looked for again; nothing is counted.
    void aTableThatIsGoneCountsNothing() {
        m_watch->start(m_table.get(), m_solo.get());
        m_table.reset();
        clock().advanceSeconds(30);
        QVERIFY(m_watch->isActive());
        QCOMPARE(m_watch->matchesPlayed(), 0);
        m_watch->stop();
        m_table = std::make_unique<SoloDuelManager>();
    }

    // The hand mode and difficulty are read at each new hand; the running hand keeps its own.
    void theSoloSettingsApplyFromTheNextHand() {
        m_watch->start(m_table.get(), m_solo.get());
        QCOMPARE(m_table->match()->groups, 3);
        m_solo->setMode(SoloHandMode::classic);
        m_solo->setDifficulty(SoloDifficulty::easy);
        QCOMPARE(m_table->match()->groups, 3);
        QVERIFY(untilFinished());
        clock().advanceSeconds(4.2);
        QCOMPARE(m_table->state(), DuelState::racing());
        QCOMPARE(m_table->match()->groups, 4);
        QCOMPARE(m_table->settingsDifficulty(), SoloDifficulty::easy);
    }
};

QTEST_GUILESS_MAIN(SoloDuelSpectateTest)
#include "tst_SoloDuelSpectate.moc"
