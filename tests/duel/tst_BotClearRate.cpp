// The headless Watch Bot Play run: the level-10 bot plays seeded boards of every configuration on
// the virtual clock, board after board, and must clear nearly all of them; a level-1 bot on the
// same boards plays visibly worse. The clear rates are printed for the record.
#include <QTest>

#include "duel/AutoPlayController.h"
#include "duel/BotFixture.h"

using namespace duel::testing;

namespace {

// Plays seeded boards through two routes and tallies how they end. One list of configurations
// feeds both tests: the first gives each matching entry to an auto-play controller and reads its
// cleared and abandoned counters, the second sends a sample through a single duel bot, board by
// board. Play moves on as the tests advance the virtual clock, which belongs to an environment
// made anew for each test. Settings go onto a view model before its game starts, and the random
// source is seeded before any play.
constexpr int kBoardsPerConfiguration = 20;
constexpr double kRequiredClearRate = 0.95;

struct Configuration {
    bool is3DMode;
    bool isHardMode;
    Difficulty difficulty;
    LayoutType layout;

    QString name() const {
        return QStringLiteral("%1 %2 %3")
            .arg(is3DMode     ? "3D"
                 : isHardMode ? "2D hard"
                              : "2D",
                 qtText(rawName(difficulty)), qtText(rawName(layout)));
    }
};

std::vector<Configuration> everyConfiguration() {
    std::vector<Configuration> all;
    // Hard mode is paired with flat boards only, hence three mode pairs and not four. The position
    // in the finished list picks the random seed in one test and the sample in the other, so
    // reordering these loops changes which boards are played.
    for (const auto& [stacked, hard] : {std::pair{false, false}, {false, true}, {true, false}}) {
        for (Difficulty difficulty : kAllDifficulties) {
            for (LayoutType layout : kAllLayouts) {
                all.push_back({stacked, hard, difficulty, layout});
            }
        }
    }
    return all;
}

void applyConfiguration(DivozizViewModel& vm, const Configuration& c) {
    vm.set3DMode(c.is3DMode);
    vm.setHardMode(c.isHardMode);
    vm.setDifficulty(c.difficulty);
    vm.setLayoutType(c.layout);
}

// One duel bot on one seeded board until the board is won or the bot stops.
struct BoardPlay {
    bool cleared = false;
    qint64 seconds = 0;
    int reshuffles = 0;
};

// The view model is declared before the bot that is given a pointer to it, so it outlives the bot.
BoardPlay playWithBot(VirtualClock& clock, const Configuration& c, int level, std::uint64_t seed) {
    DivozizViewModel vm;
    applyConfiguration(vm, c);
    vm.startNewGame(seed, false, true);
    vm.enterPlaying();
    BotPlayer bot(level);
    bot.start(&vm);
    // The cap of 20000 virtual seconds ends a board that is neither won nor given up by its bot;
    // it is returned as not cleared, with the time and reshuffles it used.
    for (int step = 0; step < 20000 && bot.isPlaying() && vm.gameState() == GameState::playing;
         ++step) {
        clock.advanceSeconds(1);
    }
    bot.stop();
    return {vm.gameState() == GameState::won, vm.timeElapsed(), vm.autoShuffleCount()};
}

}  // namespace

class BotClearRateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<ModelEnvironment>(); }
    void cleanup() {
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    // One row per kind of board, so that each has its own time limit under a slow build.
    void theWatchBotClearsEveryConfiguration_data() {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("hard");
        QTest::newRow("2D") << false << false;
        QTest::newRow("2D hard") << false << true;
        QTest::newRow("3D") << true << false;
    }
    void theWatchBotClearsEveryConfiguration() {
        QFETCH(bool, stacked);
        QFETCH(bool, hard);
        AutoPlaySettings& settings = AutoPlaySettings::shared();
        settings.setSpeed(AutoPlaySettings::Speed::fast);
        // The controller is started once per configuration and has to go on to the next board by
        // itself, or the wait for twenty boards below would not end.
        settings.setChainBoards(true);
        settings.setRotateVariety(false);
        int totalCleared = 0;
        int totalBoards = 0;
        QStringList shortfalls;
        const auto configurations = everyConfiguration();
        for (std::size_t i = 0; i < configurations.size(); ++i) {
            const Configuration& c = configurations[i];
            if (c.is3DMode != stacked || c.isHardMode != hard) {
                continue;
            }
            // The index counts skipped entries too, so no two configurations share a seed, even
            // across rows: the first in the list gets 1000, the fifth 1004.
            seedSystemRandom(1000 + i);
            DivozizViewModel vm;
            applyConfiguration(vm, c);
            AutoPlayController autoPlay;
            autoPlay.start(&vm, true, true);
            while (autoPlay.boardsCleared() + autoPlay.boardsAbandoned() <
                   kBoardsPerConfiguration) {
                m_env->clock().advanceSeconds(1);
            }
            autoPlay.stop(true);
            const int cleared = autoPlay.boardsCleared();
            const int boards = cleared + autoPlay.boardsAbandoned();
            totalCleared += cleared;
            totalBoards += boards;
            // With twenty boards, 19 cleared gives 0.95 and passes, while 18 gives 0.90 and falls
            // short. A shortfall is only noted here, so the remaining configurations are still
            // played and printed.
            const double rate = static_cast<double>(cleared) / boards;
            qInfo().noquote() << QStringLiteral("%1: %2 of %3 cleared")
                                     .arg(c.name(), -22)
                                     .arg(cleared)
                                     .arg(boards);
            if (rate < kRequiredClearRate) {
                shortfalls << c.name();
            }
        }
        qInfo().noquote() << QStringLiteral(
                                 "level 10, every %1 configuration: %2 of %3 cleared (%4 %)")
                                 .arg(QString::fromUtf8(QTest::currentDataTag()))
                                 .arg(totalCleared)
                                 .arg(totalBoards)
                                 .arg(100.0 * totalCleared / totalBoards, 0, 'f', 1);
        QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(", ")));
    }

    // The same seeded boards, played by a duel bot of level 1 and of level 10 at their own pace:
    // the beginner is far slower and needs more reshuffles, and clears no more boards.
    void aBeginnerPlaysVisiblyWorse() {
        seedSystemRandom(5);
        struct Totals {
            int cleared = 0;
            qint64 seconds = 0;
            int reshuffles = 0;
        };
        Totals beginner;
        Totals strongest;
        const auto configurations = everyConfiguration();
        // Takes the entries at 0, 4, 8 and so on, with three board seeds each. Both levels get the
        // same configuration and seed, each on a view model of its own.
        for (std::size_t i = 0; i < configurations.size(); i += 4) {
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                const auto one = playWithBot(m_env->clock(), configurations[i], 1, seed);
                const auto ten = playWithBot(m_env->clock(), configurations[i], 10, seed);
                beginner.cleared += one.cleared ? 1 : 0;
                beginner.seconds += one.seconds;
                beginner.reshuffles += one.reshuffles;
                strongest.cleared += ten.cleared ? 1 : 0;
                strongest.seconds += ten.seconds;
                strongest.reshuffles += ten.reshuffles;
            }
        }
        qInfo().noquote() << QStringLiteral(
                                 "level 1: %1 cleared, %2 s, %3 reshuffles; level 10: %4 cleared, "
                                 "%5 s, %6 reshuffles")
                                 .arg(beginner.cleared)
                                 .arg(beginner.seconds)
                                 .arg(beginner.reshuffles)
                                 .arg(strongest.cleared)
                                 .arg(strongest.seconds)
                                 .arg(strongest.reshuffles);
        // The totals include boards that were not cleared. If level 10 needs 600 s in all, level 1
        // must take more than 3000 s. The clear counts may be equal, since both levels can clear
        // everything.
        QVERIFY(beginner.seconds > 5 * strongest.seconds);
        QVERIFY(beginner.reshuffles > strongest.reshuffles);
        QVERIFY(beginner.cleared <= strongest.cleared);
    }
};

QTEST_GUILESS_MAIN(BotClearRateTest)
#include "tst_BotClearRate.moc"
