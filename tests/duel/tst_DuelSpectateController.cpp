// Watch Bot Play of the Connect Duel on the virtual clock: matches one after another with a pause
// and a caption, a stalled race abandoned after 45 s, starting and stopping, live speed changes,
// and a long series that never stalls.
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <tuple>

#include "duel/DuelFixture.h"
#include "duel/DuelManager.h"
#include "duel/DuelSpectateController.h"
#include "duel/rules/WatchBotRules.h"
#include "foundation/AutoPlaySettings.h"

using namespace duel::testing;
using duel::DuelState;
using duel::DuelWinner;
using duel::SecondsRange;
using Speed = AutoPlaySettings::Speed;

class DuelSpectateControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<DivozizViewModel> m_source;
    std::unique_ptr<DuelManager> m_duel;
    VirtualClock& clock() { return m_env->clock(); }
    AutoPlaySettings& settings() { return AutoPlaySettings::shared(); }

    // Holds both bots of the match in play: nothing moves any more.
    void holdBothBots() {
        m_duel->spectatorBot()->setThinkTimeOverride(SecondsRange{10000, 10000});
        opponentBot(*m_duel)->setThinkTimeOverride(SecondsRange{10000, 10000});
    }
    static void expectPacing(BotPlayer& bot, const duel::BotPacing& pacing) {
        QCOMPARE(bot.thinkTimeOverride(), pacing.think);
        QCOMPARE(bot.moveSpeedOverride(), pacing.move);
        QCOMPARE(bot.pairDwellOverride(), pacing.pairHold);
        QVERIFY(bot.avoidsDeadEnds());
        QVERIFY(bot.holdsPairBeforeMatch());
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        seedSystemRandom(44);
        settings().setSpeed(Speed::fast);
        settings().setRotateVariety(false);
        m_source = mainBoard();
        m_duel = std::make_unique<DuelManager>();
    }
    void cleanup() {
        m_duel.reset();
        m_source.reset();
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    void startBeginsTheFirstMatchAtOnce() {
        DuelSpectateController watch;
        QCOMPARE(watch.statusText(), QStringLiteral("BOT DUEL"));
        QVERIFY(watch.start(m_duel.get(), m_source.get()));
        QVERIFY(watch.isActive());
        clock().advance(Scheduler::Duration(0));
        QVERIFY(m_duel->isSpectating());
        QCOMPARE(m_duel->state(), DuelState::countdown(3));
        const int levelA = m_duel->spectatorBot()->difficulty();
        const int levelB = opponentBot(*m_duel)->difficulty();
        QVERIFY(levelA >= 8 && levelA <= 10);
        QVERIFY(levelB >= 8 && levelB <= 10);
        expectPacing(*m_duel->spectatorBot(), duel::watchPacing(duel::WatchSpeed::fast));
        // The boards vary off: the main board's settings unchanged.
        QCOMPARE(m_duel->playerVM()->difficulty(), m_source->difficulty());
        QCOMPARE(m_duel->playerVM()->layoutType(), m_source->layoutType());
    }

    // A decided match: its caption and count, "NEXT DUEL…" for 4 s, then the next match.
    void aDecidedMatchIsCountedCaptionedAndFollowedByAPause() {
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        clock().advanceSeconds(3);
        holdBothBots();
        const QPointer<BotPlayer> firstBotB = opponentBot(*m_duel);
        m_duel->finishDuel(DuelWinner::opponent);
        clock().advanceSeconds(0.3);
        QCOMPARE(watch.winnerText(), QStringLiteral("BOT B WINS"));
        QCOMPARE(watch.matchesPlayed(), 1);
        QVERIFY(watch.isBetweenMatches());
        QCOMPARE(watch.statusText(), QStringLiteral("NEXT DUEL…"));
        clock().advanceSeconds(3.9);
        QVERIFY(watch.isBetweenMatches());
        QVERIFY(firstBotB);
        clock().advanceSeconds(0.1);
        QVERIFY(!watch.isBetweenMatches());
        QCOMPARE(watch.statusText(), QStringLiteral("BOT DUEL"));
        QVERIFY(watch.winnerText().isEmpty());
        QVERIFY(!firstBotB);  // a new match, with new bots
        QCOMPARE(m_duel->state(), DuelState::countdown(3));
        QCOMPARE(watch.matchesPlayed(), 1);
    }

    void captions() {
        QCOMPARE(DuelSpectateController::winnerCaption(DuelWinner::localPlayer),
                 QStringLiteral("BOT A WINS"));
        QCOMPARE(DuelSpectateController::winnerCaption(DuelWinner::opponent),
                 QStringLiteral("BOT B WINS"));
        QCOMPARE(DuelSpectateController::winnerCaption(DuelWinner::tie),
                 QStringLiteral("DEAD HEAT"));
    }

    // Both boards stand still: the next match begins at the first poll more than 45 s after the
    // start of the match (the countdown included), with no count and no caption.
    void aStalledRaceIsAbandoned() {
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        const std::int64_t matchStart = clock().scheduler().nowMs();
        holdBothBots();
        clock().advanceSeconds(3);
        const QPointer<BotPlayer> stalled = opponentBot(*m_duel);
        // Polls come at 0.3 s steps from the start: 45.0 s is not more than 45 s, 45.3 s is.
        clock().advance(Scheduler::Duration(matchStart + 45000 - clock().scheduler().nowMs()));
        QVERIFY(stalled);
        QCOMPARE(m_duel->state(), DuelState::racing());
        clock().advance(Scheduler::Duration(300));
        QVERIFY(!stalled);
        QCOMPARE(m_duel->state(), DuelState::countdown(3));
        QCOMPARE(watch.matchesPlayed(), 0);
        QVERIFY(watch.winnerText().isEmpty());
        QVERIFY(!watch.isBetweenMatches());
    }

    void startWhileWatchingStartsAfresh() {
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        clock().advanceSeconds(3);
        m_duel->finishDuel(DuelWinner::localPlayer);
        clock().advanceSeconds(0.3);
        QCOMPARE(watch.matchesPlayed(), 1);
        QSignalSpy leaves(m_duel.get(), &DuelManager::stateChanged);
        watch.start(m_duel.get(), m_source.get());
        QCOMPARE(m_duel->state(), DuelState::lobby());  // the running duel was left
        QCOMPARE(watch.matchesPlayed(), 0);
        QVERIFY(watch.winnerText().isEmpty());
        QVERIFY(!watch.isBetweenMatches());
        clock().advance(Scheduler::Duration(0));
        QCOMPARE(m_duel->state(), DuelState::countdown(3));
    }

    void stopEndsTheWatchedDuel() {
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        clock().advanceSeconds(5);
        watch.stop();
        QVERIFY(!watch.isActive());
        QCOMPARE(m_duel->state(), DuelState::lobby());
        QVERIFY(!m_duel->isSpectating());
        clock().advanceSeconds(60);
        QCOMPARE(m_duel->state(), DuelState::lobby());
    }

    // Stopping a controller that is not watching leaves the duel manager alone.
    void stopWhileIdleLeavesTheDuelAlone() {
        DuelSpectateController watch;
        m_duel->startBotDuel(m_source.get(), 5);
        watch.stop();
        QCOMPARE(m_duel->state(), DuelState::countdown(3));
    }

    void theLoopEndsQuietlyWithoutItsManager() {
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        m_duel.reset();
        clock().advanceSeconds(10);
        QVERIFY(watch.isActive());  // orphaned: the published values stay
        watch.stop();
        QVERIFY(!watch.isActive());
    }

    // A new speed re-paces both bots at once; while nothing is watched it changes nothing here.
    void speedChangesRepaceBothBots() {
        settings().setSpeed(Speed::medium);
        DuelSpectateController watch;
        watch.start(m_duel.get(), m_source.get());
        clock().advance(Scheduler::Duration(0));
        expectPacing(*m_duel->spectatorBot(), duel::watchPacing(duel::WatchSpeed::medium));
        settings().setSpeed(Speed::fast);
        expectPacing(*m_duel->spectatorBot(), duel::watchPacing(duel::WatchSpeed::fast));
        expectPacing(*opponentBot(*m_duel), duel::watchPacing(duel::WatchSpeed::fast));
        QVERIFY(m_duel->spectatorBot()->thinkTimeOverride() == (SecondsRange{0.18, 0.30}));

        watch.stop();
        m_duel->startBotDuel(m_source.get(), 5);
        settings().setSpeed(Speed::slow);
        QVERIFY(!opponentBot(*m_duel)->thinkTimeOverride());
    }

    void variedBoardsAreRandomised() {
        settings().setRotateVariety(true);
        DuelSpectateController watch;
        std::set<std::tuple<int, int, bool>> boards;
        watch.start(m_duel.get(), m_source.get());
        for (int match = 0; match < 8; ++match) {
            clock().advance(Scheduler::Duration(0));
            const DivozizViewModel& board = *m_duel->playerVM();
            boards.emplace(int(board.difficulty()), int(board.layoutType()), board.is3DMode());
            QCOMPARE(withoutIds(board.allTiles()), withoutIds(m_duel->botVM()->allTiles()));
            watch.start(m_duel.get(), m_source.get());
        }
        QVERIFY(boards.size() > 1);
        QCOMPARE(m_source->difficulty(), Difficulty::easy);  // the main board keeps its own
    }

    // A long series at the fast speed runs on headless, match after match.
    void aSeriesOfAHundredDuelsNeverStalls() {
        DuelSpectateController watch;
        QSignalSpy starts(m_duel.get(), &DuelManager::spectatorBotChanged);
        watch.start(m_duel.get(), m_source.get());
        double elapsed = 0;
        while (watch.matchesPlayed() < 100 && elapsed < 100 * 600.0) {
            clock().advanceSeconds(5);
            elapsed += 5;
        }
        QCOMPARE(watch.matchesPlayed(), 100);
        QVERIFY(watch.isActive());
        // Every match started was decided, none abandoned (a start and a stop per match).
        QVERIFY(starts.count() <= 2 * 101);
    }
};

QTEST_GUILESS_MAIN(DuelSpectateControllerTest)
#include "tst_DuelSpectateController.moc"
