// The Connect Duel on the virtual clock: the countdown, identical boards from any seed, the finish
// rule and its sounds, leaving, Play Again, the bot's board kept out of the player's records, and
// a lost connection's grace that never reaches a later duel.
#include <QSignalSpy>
#include <QTest>

#include "duel/DuelFixture.h"
#include "duel/DuelManager.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"

using namespace duel::testing;
using duel::DuelState;
using duel::DuelWinner;

// Drives whole duels by advancing a virtual clock and checks the state, boards, sounds and saved
// values after each stretch of time. A typical test makes a main board, starts a bot duel from its
// settings and lets three seconds of countdown pass; racingDuel does this with the bot held still,
// so that only the test moves the boards. A race then ends by a cleared board, a direct call to
// finishDuel or the grace after a lost connection. Each test gets a fresh environment and the same
// random seed, and sound effects are cleared just before the part being checked.
class DuelManagerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    VirtualClock& clock() { return m_env->clock(); }
    // Reads the saved counter, with 0 when nothing is stored. The tests compare it before and
    // after a finish, so its starting value does not matter.
    static qint64 humanWins() { return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0); }

    // A bot duel in its race, the bot never moving.
    std::unique_ptr<DuelManager> racingDuel(DivozizViewModel& source, int level = 5) {
        auto duel = std::make_unique<DuelManager>();
        duel->startBotDuel(&source, level);
        // The bot is held before the countdown runs out, so it has no chance to make a move once
        // the race begins.
        holdOpponent(*duel);
        clock().advanceSeconds(3);
        return duel;
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        seedSystemRandom(21);
    }
    void cleanup() {
        // Done before the environment goes, so that the seeded random source of one test does not
        // carry over into the next.
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    void startsInTheLobbyWithTheSavedLayout() {
        // The value has to be stored before the manager is constructed, because the test expects
        // the new manager to start with it.
        Defaults::shared().set(DuelManager::kPiPLayoutKey, true);
        DuelManager duel;
        QCOMPARE(duel.state(), DuelState::lobby());
        QCOMPARE(duel.duelMode(), duel::DuelMode::bot);
        QCOMPARE(duel.botDifficulty(), 5);
        QVERIFY(duel.usePiPLayout());
        QCOMPARE(duel.playerLabel(), QStringLiteral("YOU"));
        QCOMPARE(duel.opponentLabel(), QStringLiteral("OPPONENT"));
        QCOMPARE(duel.playerVM()->boardShape(), BoardShape::classicSquare);
        QVERIFY(duel.playerVM()->isDuelBoard() && duel.botVM()->isDuelBoard());

        // The first manager is still alive when the second one reads the value, so the setter
        // itself must save it; saving on destruction would be too late for this check.
        duel.setUsePiPLayout(false);
        QCOMPARE(DuelManager().usePiPLayout(), false);  // survives a restart
    }

    // 3, 2, 1 a second apart with a click each, then the race: clocks and the bot start together.
    void countdownThenRace() {
        auto source = mainBoard();
        DuelManager duel;
        // Cleared before the start and not after it, because the first click belongs to the 3 and
        // sounds as soon as the duel starts.
        m_env->clearEffects();
        duel.startBotDuel(source.get(), 4);
        QCOMPARE(duel.opponentLabel(), QStringLiteral("BOT Lv.4"));
        struct Step {
            int atMs;
            DuelState state;
            bool racing;
            int clicks;
        };
        // Times count from the start of the duel and clicks add up. The rows at 999 and 2999 ms
        // pin the last millisecond before a change, and the row at 3000 ms shows that the race
        // itself begins without a fourth click.
        const Step steps[] = {
            {0, DuelState::countdown(3), false, 1},    {999, DuelState::countdown(3), false, 1},
            {1000, DuelState::countdown(2), false, 2}, {2000, DuelState::countdown(1), false, 3},
            {2999, DuelState::countdown(1), false, 3}, {3000, DuelState::racing(), true, 3}};
        std::int64_t start = clock().scheduler().nowMs();
        for (const Step& step : steps) {
            // Advances by what is left to the absolute time of the row, so the steps cannot drift:
            // from 999 to 1000 ms it moves 1 ms, from 1000 to 2000 ms a full second.
            clock().advance(Scheduler::Duration(start + step.atMs - clock().scheduler().nowMs()));
            QCOMPARE(duel.state(), step.state);
            QCOMPARE(duel.playerVM()->isClockRunning(), step.racing);
            QCOMPARE(duel.botVM()->isClockRunning(), step.racing);
            QCOMPARE(opponentBot(duel)->isPlaying(), step.racing);
            QCOMPARE(m_env->effects().count(QStringLiteral("click")), step.clicks);
        }
        QCOMPARE(duel.playerVM()->gameState(), GameState::playing);
        QCOMPARE(duel.botVM()->gameState(), GameState::playing);
    }

    // Both boards come from the one seed, all 64 bits of it, and nothing moves them before the
    // race.
    void boardsStayIdenticalThroughTheCountdown_data() {
        // The seeds sit at the ends of the unsigned range and at the top bit, where a detour
        // through a signed or narrower type would change the value and so the board.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("0") << quint64(0) << false;
        QTest::newRow("1, stacked") << quint64(1) << true;
        QTest::newRow("2^63") << quint64(0x8000000000000000ULL) << false;
        QTest::newRow("2^64 - 1") << quint64(0xFFFFFFFFFFFFFFFFULL) << false;
        QTest::newRow("2^64 - 1, stacked") << quint64(0xFFFFFFFFFFFFFFFFULL) << true;
    }
    void boardsStayIdenticalThroughTheCountdown() {
        QFETCH(quint64, seed);
        QFETCH(bool, stacked);
        auto source = mainBoard(Difficulty::medium, LayoutType::turtle, stacked);
        // An independent board with the same shape, settings and seed serves as the expected
        // result. Comparing the two duel boards only with each other would not show that the
        // requested seed was used.
        DivozizViewModel reference(BoardShape::classicSquare);
        reference.copyBoardSettings(*source);
        reference.startNewGame(seed, false, false);

        DuelManager duel;
        // Has to come before the start, since that is when the duel draws the seed for its boards.
        nextSeedIs(seed);
        duel.startBotDuel(source.get(), 10);
        for (int step = 0; step < 3; ++step) {
            QVERIFY(!duel.playerVM()->allTiles().empty());
            QCOMPARE(withoutIds(duel.playerVM()->allTiles()), withoutIds(reference.allTiles()));
            QCOMPARE(withoutIds(duel.botVM()->allTiles()), withoutIds(reference.allTiles()));
            // Equal tiles alone would not reveal that one side had drawn extra numbers. With equal
            // generators too, later draws on the two boards also begin from the same point.
            QCOMPARE(duel.playerVM()->seededRNG(), reference.seededRNG());
            QCOMPARE(duel.botVM()->seededRNG(), reference.seededRNG());
            // Splits each second into 999 ms and 1 ms, so the countdown phase is checked right up
            // to each change. In the last round the checks fall at 2999 ms, still counting, and at
            // 3000 ms, racing.
            clock().advance(Scheduler::Duration(999));
            QVERIFY(duel.state().is(DuelState::Phase::countdown));
            clock().advance(Scheduler::Duration(1));
        }
        QCOMPARE(duel.state(), DuelState::racing());
    }

    void aWinDuringTheCountdownChangesNothing() {
        auto source = mainBoard();
        DuelManager duel;
        duel.startBotDuel(source.get(), 3);
        // Halfway through the second count, so the player's board is cleared while the race has
        // not begun. The duel must neither finish nor record a winner.
        clock().advanceSeconds(1.5);
        QVERIFY(clearAtOnce(*duel.playerVM()));
        QCOMPARE(duel.state().phase(), DuelState::Phase::countdown);
        QVERIFY(!duel.lastWinner());
    }

    // The first finish counts: the win effect, the haptic and a human win for the player's own
    // clear; a later finish of the other side is ignored.
    void theLocalClearWinsAndASecondFinishIsIgnored() {
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        const qint64 winsBefore = humanWins();
        m_env->clearEffects();
        QVERIFY(playToWin(*duel->playerVM(), clock()));
        QCOMPARE(duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(duel->lastWinner(), DuelWinner::localPlayer);
        QCOMPARE(humanWins(), winsBefore + 1);
        // Looks for the effect among others, because the matches that led to the win may have made
        // sounds of their own.
        QVERIFY(m_env->effects().contains(QStringLiteral("win")));
        QVERIFY(!duel->playerVM()->isClockRunning());
        QVERIFY(!duel->botVM()->isClockRunning());
        QVERIFY(!opponentBot(*duel)->isPlaying());

        m_env->clearEffects();
        // Reports the other side after the duel is decided. The second that follows gives any
        // delayed reaction time to show, and neither the winner nor the list of effects may
        // change.
        duel->finishDuel(DuelWinner::opponent);
        clock().advanceSeconds(1);
        QCOMPARE(duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QVERIFY(m_env->effects().isEmpty());
    }

    void finishSoundsBySide_data() {
        // The winner travels through the data table as an int and is cast back to the enum in the
        // test.
        QTest::addColumn<int>("winner");
        QTest::addColumn<QString>("effect");
        QTest::newRow("local player") << int(DuelWinner::localPlayer) << QStringLiteral("win");
        QTest::newRow("opponent") << int(DuelWinner::opponent) << QStringLiteral("error");
        QTest::newRow("tie") << int(DuelWinner::tie) << QStringLiteral("click");
    }
    void finishSoundsBySide() {
        QFETCH(int, winner);
        QFETCH(QString, effect);
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        const qint64 winsBefore = humanWins();
        m_env->clearEffects();
        duel->finishDuel(static_cast<DuelWinner>(winner));
        QCOMPARE(duel->state(), DuelState::finished(static_cast<DuelWinner>(winner)));
        // Compares the whole list, so the finish must make exactly one sound. Calling finishDuel
        // directly keeps the sounds of matches out of it.
        QCOMPARE(m_env->effects(), QStringList{effect});
        QCOMPARE(humanWins(), winsBefore + (winner == int(DuelWinner::localPlayer) ? 1 : 0));
    }

    // The bot clears its board first: the opponent wins, one turn of the event loop later.
    // Its board is bot-played: no best time, no record reward, no experience, no leaderboard.
    void theBotsClearIsTheOpponentsWinAndNotThePlayers() {
        auto source = mainBoard();
        DuelManager duel;
        duel.startBotDuel(source.get(), 10);
        // The pace is set while the countdown is still running, so it already applies to the bot's
        // first turn of the race.
        paceQuickly(*opponentBot(duel));
        const qint64 xpBefore = Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0);
        const qint64 winsBefore = humanWins();
        m_env->clearEffects();
        QVERIFY(runToFinish(duel, clock()));
        QCOMPARE(duel.state(), DuelState::finished(DuelWinner::opponent));
        QCOMPARE(duel.botVM()->gameState(), GameState::won);
        QVERIFY(m_env->effects().contains(QStringLiteral("error")));

        QVERIFY(duel.botVM()->isAutoPlaying());
        QVERIFY(!duel.botVM()->isNewRecord());
        // The key must stay absent, not merely keep its value. The next test expects this same key
        // after the player's own clear, which shows that it is the one a clear on this board would
        // write.
        const QString bestTime = connect::qtText(connect::bestTimeKey(false, Difficulty::easy));
        QVERIFY(!Defaults::shared().contains(bestTime));
        QCOMPARE(ModelEnvironment::orbs(), 0);
        QCOMPARE(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0), xpBefore);
        QVERIFY(GameCenterManager::shared().submissions().empty());
        QCOMPARE(humanWins(), winsBefore);
    }

    // The player's own clear of a duel board still keeps its best time and experience.
    void thePlayersClearEarnsItsRecords() {
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        clock().advanceSeconds(2);
        QVERIFY(playToWin(*duel->playerVM(), clock()));
        QVERIFY(!duel->playerVM()->isAutoPlaying());
        QVERIFY(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0) > 0);
        QVERIFY(Defaults::shared().contains(
            connect::qtText(connect::bestTimeKey(false, Difficulty::easy))));
    }

    void leavingDuringTheCountdownStopsEverything() {
        auto source = mainBoard();
        DuelManager duel;
        duel.startBotDuel(source.get(), 5);
        clock().advanceSeconds(1.5);
        m_env->clearEffects();
        duel.leaveDuel();
        QCOMPARE(duel.state(), DuelState::lobby());
        // Only 1.5 s of the countdown were left, so five seconds would be enough for a surviving
        // countdown to reach the race, start the clocks and the bot, and click on the way.
        clock().advanceSeconds(5);
        QCOMPARE(duel.state(), DuelState::lobby());
        QVERIFY(!duel.playerVM()->isClockRunning());
        QVERIFY(!duel.botVM()->isClockRunning());
        QVERIFY(!opponentBot(duel)->isPlaying());
        QVERIFY(m_env->effects().isEmpty());
        QCOMPARE(duel.opponentLabel(), QStringLiteral("BOT Lv.5"));  // the last opponent's name
    }

    void leavingARaceLiftsTheEffectsAndStopsTheClocks() {
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        // The flag names the side that is hit: false fogs the player's board, true freezes the
        // bot's. One effect on each side shows that leaving lifts both.
        duel->applyPowerUp(duel::DuelPowerUpType::fogOfWar, false);
        duel->applyPowerUp(duel::DuelPowerUpType::tileFreeze, true);
        QVERIFY(duel->playerVM()->isFogged() && duel->botVM()->isFrozen());
        duel->leaveDuel();
        QCOMPARE(duel->state(), DuelState::lobby());
        QVERIFY(!duel->playerVM()->isFogged() && !duel->botVM()->isFrozen());
        QVERIFY(!duel->playerVM()->isClockRunning() && !duel->botVM()->isClockRunning());
        QVERIFY(!opponentBot(*duel)->isPlaying());
    }

    // Play Again races the same level on the last duel's board settings, whatever the main
    // board's settings are now.
    void playAgainKeepsTheLevelAndTheBoard() {
        auto source = mainBoard(Difficulty::medium, LayoutType::turtle);
        DuelManager duel;
        duel.setBotDifficulty(7);
        duel.startBotDuel(source.get(), 7);
        clock().advanceSeconds(3);
        duel.finishDuel(DuelWinner::tie);
        // Changed after the duel is over, so a rematch that read the main board again would come
        // up as hard and cross and not as medium and turtle.
        source->setDifficulty(Difficulty::hard);
        source->setLayoutType(LayoutType::cross);

        duel.playAgain();
        QCOMPARE(duel.state(), DuelState::countdown(3));
        QCOMPARE(opponentBot(duel)->difficulty(), 7);
        for (DivozizViewModel* board : {duel.playerVM(), duel.botVM()}) {
            QCOMPARE(board->difficulty(), Difficulty::medium);
            QCOMPARE(board->layoutType(), LayoutType::turtle);
            QCOMPARE(board->gameState(), GameState::playing);
        }
        QCOMPARE(withoutIds(duel.playerVM()->allTiles()), withoutIds(duel.botVM()->allTiles()));
        // The tie of the previous duel must be gone as soon as the rematch starts counting down.
        QVERIFY(!duel.lastWinner());
    }

    // A lost connection during the race: 5 s of grace, then the side further on wins.
    void theGraceJudgesByProgress_data() {
        QTest::addColumn<int>("playerMatches");
        QTest::addColumn<int>("opponentMatches");
        QTest::addColumn<int>("winner");
        QTest::newRow("ahead") << 2 << 1 << int(DuelWinner::localPlayer);
        QTest::newRow("behind") << 0 << 1 << int(DuelWinner::opponent);
        QTest::newRow("level") << 1 << 1 << int(DuelWinner::tie);
    }
    void theGraceJudgesByProgress() {
        QFETCH(int, playerMatches);
        QFETCH(int, opponentMatches);
        QFETCH(int, winner);
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        // The connection is lost before any match is made. The matches below therefore fall within
        // the grace, which shows that the boards still take moves then and that progress is judged
        // at its end.
        duel->handleOpponentDisconnected();
        QCOMPARE(duel->state(), DuelState::disconnected());
        for (int i = 0; i < playerMatches; ++i) {
            const auto pair = firstPair(*duel->playerVM());
            QVERIFY(matchPair(*duel->playerVM(), pair->first, pair->second));
        }
        for (int i = 0; i < opponentMatches; ++i) {
            const auto pair = firstPair(*duel->botVM());
            QVERIFY(matchPair(*duel->botVM(), pair->first, pair->second));
        }
        // The two advances add up to 5.0 s: after 4.9 s the duel is still undecided, and the last
        // tenth brings the verdict. In the row with 2 matches against 1 it goes to the local
        // player, and with 1 against 1 it is a tie.
        clock().advanceSeconds(4.9);
        QCOMPARE(duel->state(), DuelState::disconnected());
        clock().advanceSeconds(0.1);
        QCOMPARE(duel->state(), DuelState::finished(static_cast<DuelWinner>(winner)));
    }

    void disconnectOutsideTheRaceIsIgnored() {
        auto source = mainBoard();
        DuelManager duel;
        duel.handleOpponentDisconnected();
        QCOMPARE(duel.state(), DuelState::lobby());
        duel.startBotDuel(source.get(), 5);
        // No time has passed since the start, so the countdown must still stand at 3. The same
        // call is tried in the lobby before this and after a finish below, and it leaves the state
        // alone there too.
        duel.handleOpponentDisconnected();
        QCOMPARE(duel.state(), DuelState::countdown(3));
        clock().advanceSeconds(3);
        duel.finishDuel(DuelWinner::opponent);
        duel.handleOpponentDisconnected();
        QCOMPARE(duel.state(), DuelState::finished(DuelWinner::opponent));
    }

    // A grace that was running when its duel ended never ends a later one.
    void aLostConnectionsGraceDiesWithItsDuel_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("leave") << QStringLiteral("leave");
        QTest::newRow("finish") << QStringLiteral("finish");
        QTest::newRow("start") << QStringLiteral("start");
    }
    void aLostConnectionsGraceDiesWithItsDuel() {
        QFETCH(QString, end);
        auto source = mainBoard();
        auto duel = racingDuel(*source);
        duel->handleOpponentDisconnected();
        // One second of the five is used up, so the old grace would run out four seconds from now,
        // which is after the next race has begun.
        clock().advanceSeconds(1);
        // The start row matches neither branch, so there the new duel begins directly on top of
        // the disconnected one.
        if (end == u"leave") {
            duel->leaveDuel();
        } else if (end == u"finish") {
            duel->finishDuel(DuelWinner::localPlayer);
        }
        duel->startBotDuel(source.get(), 5);
        holdOpponent(*duel);
        clock().advanceSeconds(3);
        QCOMPARE(duel->state(), DuelState::racing());
        // The next race loses its connection too, but the old grace must not decide it early.
        duel->handleOpponentDisconnected();
        // The new connection is lost 3 s after the restart, so a leftover grace would fire 1 s
        // into this wait. Still being undecided after 4.5 s rules that out, and the last half
        // second completes the new grace of 5 s.
        clock().advanceSeconds(4.5);
        QCOMPARE(duel->state(), DuelState::disconnected());
        clock().advanceSeconds(0.5);
        // Any winner will do, since this test is about when the duel is decided and not who wins
        // it.
        QVERIFY(duel->state().winner().has_value());
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DuelManagerTest)
#include "tst_DuelManager.moc"
