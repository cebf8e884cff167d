// Watch Bot Play on the Connect board: starting and stopping, the user's settings put back,
// boards in a chain with the pause between them, abandoned boards, live re-pacing, the status
// text and the statistics it writes.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "duel/AutoPlayController.h"
#include "duel/BotFixture.h"
#include "duel/GameStats.h"
#include "duel/StatsFolder.h"
#include "foundation/AppLanguageStore.h"

using namespace duel::testing;

namespace {

const PendingBoardSettings kUserSettings{
    Difficulty::medium,           LayoutType::cross, true, false,
    GameEnvironment::neonDynasty, TileSet::dynasties};
const PendingBoardSettings kQueuedSettings{
    Difficulty::hard,      LayoutType::butterfly, false, true, GameEnvironment::jadePavilion,
    TileSet::legendPosters};

// Advances the clock until the condition holds, at most the given virtual seconds.
bool advanceUntil(VirtualClock& clock, double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds; t += 0.05) {
        if (done()) {
            return true;
        }
        clock.advanceSeconds(0.05);
    }
    return done();
}

}  // namespace

class AutoPlayControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<StatsFolder> m_stats;
    std::unique_ptr<DivozizViewModel> m_vm;
    std::unique_ptr<AutoPlayController> m_autoPlay;

    VirtualClock& clock() { return m_env->clock(); }
    AutoPlaySettings& settings() { return AutoPlaySettings::shared(); }
    DivozizViewModel& vm() { return *m_vm; }
    AutoPlayController& autoPlay() { return *m_autoPlay; }

    // A board of the user's settings, in play.
    void dealUserBoard() {
        vm().applyBoardSettings(kUserSettings);
        vm().startNewGame(std::nullopt, false, true);
        vm().enterPlaying();
    }
    bool playUntilBoardEnds(double seconds = 600) {
        const int before = autoPlay().boardsCleared() + autoPlay().boardsAbandoned();
        return advanceUntil(clock(), seconds, [&] {
            return autoPlay().boardsCleared() + autoPlay().boardsAbandoned() > before;
        });
    }
    QByteArray statsFile() const { return m_stats->read(m_stats->records()); }
    static void enableStats() { StatsFolder::enable(true); }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        m_stats = std::make_unique<StatsFolder>();
        seedSystemRandom(77);
        settings().setSpeed(AutoPlaySettings::Speed::fast);
        settings().setChainBoards(true);
        settings().setRotateVariety(true);
        m_vm = std::make_unique<DivozizViewModel>();
        m_autoPlay = std::make_unique<AutoPlayController>();
    }
    void cleanup() {
        m_autoPlay.reset();
        m_vm.reset();
        m_stats.reset();
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    void startsOnTheBoardInPlay() {
        dealUserBoard();
        const auto tiles = vm().allTiles();
        QSignalSpy active(&autoPlay(), &AutoPlayController::isActiveChanged);
        autoPlay().start(&vm(), false, false);
        QVERIFY(autoPlay().isActive());
        QVERIFY(vm().isAutoPlaying());
        QCOMPARE(active.count(), 1);
        QCOMPARE(vm().allTiles(), tiles);
        QCOMPARE(autoPlay().statusText(), QStringLiteral("BOT PLAYING"));
        clock().advanceSeconds(0.1);
        QVERIFY(autoPlay().bot());
        QCOMPARE(autoPlay().bot()->difficulty(), 10);
        QVERIFY(autoPlay().bot()->avoidsDeadEnds());
        QVERIFY(autoPlay().bot()->holdsPairBeforeMatch());
        QCOMPARE(autoPlay().bot()->pairDwellOverride(), std::optional(0.35));
        clock().advanceSeconds(5);
        QVERIFY(vm().remainingTileCount() < static_cast<int>(tiles.size()));
    }

    // An unchained run plays its one board and ends itself; the counters keep their values.
    void anUnchainedRunEndsWithItsBoard_data() {
        QTest::addColumn<bool>("chain");
        QTest::addColumn<bool>("chainBoards");
        QTest::newRow("chain not asked") << false << true;
        QTest::newRow("chain asked, chaining switched off") << true << false;
    }
    void anUnchainedRunEndsWithItsBoard() {
        QFETCH(bool, chain);
        QFETCH(bool, chainBoards);
        settings().setChainBoards(chainBoards);
        dealUserBoard();
        autoPlay().start(&vm(), chain, false);
        QVERIFY(advanceUntil(clock(), 600, [&] { return !autoPlay().isActive(); }));
        QCOMPARE(vm().gameState(), GameState::won);
        QCOMPARE(autoPlay().boardsCleared(), 1);
        QCOMPARE(autoPlay().boardsAbandoned(), 0);
        QVERIFY(!vm().isAutoPlaying());
        QVERIFY(!autoPlay().bot());
        // The board is not in play, so the saved settings apply at once.
        QCOMPARE(vm().boardSettings(), kUserSettings);
        QVERIFY(!vm().pendingBoardSettings());
    }

    // Settings queued on the board are saved, not applied, and queued again at the stop; with a
    // fresh board they shape the first board.
    void queuedSettingsOnTheBoardInPlay() {
        dealUserBoard();
        vm().setPendingBoardSettings(kQueuedSettings);
        autoPlay().start(&vm(), true, false);
        QVERIFY(!vm().pendingBoardSettings());
        QCOMPARE(vm().boardSettings(), kUserSettings);
        clock().advanceSeconds(3);
        autoPlay().stop(true);
        QCOMPARE(vm().pendingBoardSettings(), std::optional(kQueuedSettings));
        QCOMPARE(vm().boardSettings(), kUserSettings);
    }
    void queuedSettingsShapeAFreshBoard() {
        settings().setRotateVariety(false);
        dealUserBoard();
        vm().setPendingBoardSettings(kQueuedSettings);
        autoPlay().start(&vm(), true, true);
        QCOMPARE(vm().boardSettings(), kQueuedSettings);
        QCOMPARE(vm().gameState(), GameState::playing);
        QVERIFY(vm().isClockRunning());
        QVERIFY(!vm().pendingBoardSettings());
    }

    // With variety, stopping while a board is in play keeps that board and queues the user's own
    // settings for the next; stopping between boards applies them at once.
    void stoppingPutsTheUsersSettingsBack_data() {
        QTest::addColumn<bool>("betweenBoards");
        QTest::newRow("board in play") << false;
        QTest::newRow("between boards") << true;
    }
    void stoppingPutsTheUsersSettingsBack() {
        QFETCH(bool, betweenBoards);
        dealUserBoard();
        autoPlay().start(&vm(), true, true);
        const auto played = vm().boardSettings();
        if (betweenBoards) {
            QVERIFY(playUntilBoardEnds());
            QVERIFY(autoPlay().isBetweenBoards());
        } else {
            clock().advanceSeconds(2);
        }
        autoPlay().stop(true);
        QVERIFY(!autoPlay().isActive());
        QVERIFY(!autoPlay().isBetweenBoards());
        QVERIFY(!vm().isAutoPlaying());
        QVERIFY(vm().selectedTileID().isEmpty());
        QVERIFY(vm().botFocusTileIDs().isEmpty());
        if (betweenBoards) {
            QCOMPARE(vm().boardSettings(), kUserSettings);
            QVERIFY(!vm().pendingBoardSettings());
        } else {
            QCOMPARE(vm().boardSettings(), played);
            QCOMPARE(vm().pendingBoardSettings(), std::optional(kUserSettings));
        }
        // Nothing of the run goes on.
        const auto tiles = vm().allTiles();
        clock().advanceSeconds(10);
        QCOMPARE(vm().allTiles(), tiles);
    }

    // A chained run pauses 2.6 s between boards, reading "NEXT BOARD…", then deals the next.
    void boardsFollowOneAnother() {
        settings().setRotateVariety(false);
        dealUserBoard();
        QSignalSpy status(&autoPlay(), &AutoPlayController::statusTextChanged);
        autoPlay().start(&vm(), true, true);
        QVERIFY(playUntilBoardEnds());
        QCOMPARE(autoPlay().boardsCleared(), 1);
        QVERIFY(autoPlay().isBetweenBoards());
        QCOMPARE(autoPlay().statusText(), QStringLiteral("NEXT BOARD…"));
        QCOMPARE(status.count(), 1);
        const std::int64_t pauseStart = clock().scheduler().nowMs();
        QVERIFY(advanceUntil(clock(), 5, [&] { return !autoPlay().isBetweenBoards(); }));
        QVERIFY(clock().scheduler().nowMs() - pauseStart >= 2600);
        QVERIFY(clock().scheduler().nowMs() - pauseStart < 2600 + 50);
        QCOMPARE(autoPlay().statusText(), QStringLiteral("BOT PLAYING"));
        QCOMPARE(vm().gameState(), GameState::playing);
        QCOMPARE(vm().remainingTileCount(), static_cast<int>(vm().allTiles().size()));
        QCOMPARE(vm().boardSettings(), kUserSettings);
        QVERIFY(playUntilBoardEnds());
        QCOMPARE(autoPlay().boardsCleared(), 2);
        autoPlay().stop(true);
        QCOMPARE(autoPlay().boardsCleared(), 2);
    }

    void statusTextFollowsTheLanguage() {
        QSignalSpy status(&autoPlay(), &AutoPlayController::statusTextChanged);
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        QCOMPARE(autoPlay().statusText(), QStringLiteral("CPU プレイ中"));
        QVERIFY(status.count() >= 1);
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }

    // Going back to the menu during the pause ends the run instead of dealing a new board.
    void theMenuDuringThePauseEndsTheRun() {
        dealUserBoard();
        autoPlay().start(&vm(), true, true);
        QVERIFY(playUntilBoardEnds());
        QVERIFY(autoPlay().isBetweenBoards());
        vm().returnToMenu();
        clock().advanceSeconds(3);
        QVERIFY(!autoPlay().isActive());
        QCOMPARE(vm().gameState(), GameState::menu);
        QCOMPARE(vm().boardSettings(), kUserSettings);
    }

    // A board that needed 19 reshuffles is given up within one poll; a chained run moves on.
    void aBoardPastEighteenReshufflesIsAbandoned() {
        enableStats();
        dealUserBoard();
        autoPlay().start(&vm(), true, false);
        clock().advanceSeconds(1);
        while (vm().autoShuffleCount() < 19) {
            vm().countAutoShuffle();
        }
        const int left = vm().remainingTileCount();
        clock().advanceSeconds(0.15);
        QCOMPARE(autoPlay().boardsAbandoned(), 1);
        QCOMPARE(autoPlay().boardsCleared(), 0);
        QVERIFY(autoPlay().isBetweenBoards());
        QCOMPARE(autoPlay().statusText(), QStringLiteral("NEXT BOARD…"));
        GameStats::drain();
        const auto records = GameStats::decode(statsFile());
        QVERIFY(records && records->size() == 1);
        const auto& record = records->front();
        QCOMPARE(record.outcome, std::string("abandoned"));
        QCOMPARE(record.tilesLeft, left);
        QCOMPARE(record.reshuffles, 19);
        QCOMPARE(record.dimension, std::string("3D"));
        QCOMPARE(record.difficulty, std::string("Medium"));
        QCOMPARE(record.layout, std::string("Cross"));
    }

    // The bot gives a board up after 15 reshuffles of its own; the run does not wait for 19.
    void aBoardTheBotGaveUpIsAbandoned() {
        auto board = boardWithoutMoves();
        QVERIFY(board);
        while (board->autoShuffleCount() < 15) {
            board->countAutoShuffle();
        }
        autoPlay().start(board.get(), false, false);
        QVERIFY(advanceUntil(clock(), 5, [&] { return !autoPlay().isActive(); }));
        QCOMPARE(autoPlay().boardsAbandoned(), 1);
        QCOMPARE(board->autoShuffleCount(), 16);
        QCOMPARE(board->gameState(), GameState::playing);
    }

    // A board made stuck by a removal gets its own rescue (0.6 s later) before it counts as given
    // up; one that stays stuck is abandoned one poll after the rescue was due.
    void aStuckBoardGetsItsRescueFirst_data() {
        QTest::addColumn<bool>("rescued");
        QTest::newRow("rescued by the board") << true;
        QTest::newRow("no rescue") << false;
    }
    void aStuckBoardGetsItsRescueFirst() {
        QFETCH(bool, rescued);
        auto board = stuckStackedBoard(clock(), !rescued);
        QVERIFY(board);
        autoPlay().start(board.get(), false, false);
        clock().advanceSeconds(0.7);
        QCOMPARE(autoPlay().boardsAbandoned(), 0);
        QCOMPARE(board->isStuck(), !rescued);
        clock().advanceSeconds(0.25);
        QCOMPARE(autoPlay().boardsAbandoned(), rescued ? 0 : 1);
        QCOMPARE(autoPlay().isActive(), rescued);
    }

    void aClearedBoardIsRecordedWithItsClock() {
        enableStats();
        settings().setChainBoards(false);
        dealUserBoard();
        autoPlay().start(&vm(), false, false);
        QVERIFY(playUntilBoardEnds());
        GameStats::drain();
        const auto records = GameStats::decode(statsFile());
        QVERIFY(records && records->size() == 1);
        QCOMPARE(records->front().outcome, std::string("cleared"));
        QCOMPARE(records->front().tilesLeft, 0);
        QCOMPARE(records->front().seconds, vm().timeElapsed());
        QVERIFY(vm().timeElapsed() > 0);
        QCOMPARE(records->front().reshuffles, vm().autoShuffleCount());
        QCOMPARE(records->front().appVersion, GameStats::appVersion().toStdString());
        // The report was written at the start and after the stop.
        QVERIFY(QFileInfo::exists(m_stats->report()));
    }

    void withoutStatisticsNothingIsWritten() {
        dealUserBoard();
        autoPlay().start(&vm(), false, false);
        QVERIFY(playUntilBoardEnds());
        GameStats::drain();
        QCOMPARE(autoPlay().boardsCleared(), 1);
        QVERIFY(!m_stats->folderExists());
    }

    // A new speed re-paces the bot in play from its next wait, without a new bot.
    void aNewSpeedRepacesTheBotInPlay() {
        settings().setSpeed(AutoPlaySettings::Speed::slow);
        dealUserBoard();
        autoPlay().start(&vm(), false, false);
        clock().advanceSeconds(0.05);
        BotPlayer* bot = autoPlay().bot();
        QVERIFY(bot);
        QCOMPARE(bot->thinkTimeRange(), (duel::SecondsRange{1.8, 2.6}));
        ThinkLog log(*bot, clock());
        settings().setSpeed(AutoPlaySettings::Speed::fast);
        QCOMPARE(autoPlay().bot(), bot);
        QCOMPARE(bot->thinkTimeRange(), (duel::SecondsRange{0.18, 0.30}));
        QCOMPARE(bot->moveSpeedRange(), (duel::SecondsRange{0.06, 0.09}));
        QCOMPARE(bot->pairDwellOverride(), std::optional(0.35));
        clock().advanceSeconds(8);
        QVERIFY(log.lengths.size() >= 3);
        for (std::int64_t ms : log.lengths) {
            QVERIFY2(ms >= 180 && ms <= 300, qPrintable(QString::number(ms)));
        }
        QCOMPARE(autoPlay().bot(), bot);
    }

    // Varied boards: a stacked board is never in hard mode, and every environment comes up.
    void varietyNeverMakesAStackedHardBoard() {
        std::set<int> environments;
        for (int i = 0; i < 200; ++i) {
            autoPlay().randomizeBoard(&vm());
            QVERIFY(!(vm().is3DMode() && vm().isHardMode()));
            environments.insert(vm().currentEnvironmentIndex());
        }
        QCOMPARE(environments.size(), kAllEnvironments.size());
    }
};

QTEST_GUILESS_MAIN(AutoPlayControllerTest)
#include "tst_AutoPlayController.moc"
