// The Connect bot on a real board and the virtual clock: its pacing, the pair hold, pausing, the
// free reshuffles, what it reports, and that nothing of it survives a stop.
#include <QSignalSpy>
#include <QTest>

#include "duel/BotFixture.h"
#include "duel/BotPlayer.h"

using namespace duel::testing;

namespace {

using Range = duel::SecondsRange;

std::unique_ptr<DivozizViewModel> playingBoard(std::uint64_t seed,
                                               Difficulty difficulty = Difficulty::easy) {
    auto vm = std::make_unique<DivozizViewModel>();
    vm->setDifficulty(difficulty);
    vm->startNewGame(seed, false, true);
    vm->enterPlaying();
    return vm;
}

}  // namespace

class BotPlayerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    VirtualClock& clock() { return m_env->clock(); }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        seedSystemRandom(11);
    }
    void cleanup() {
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    void levelsAreKeptOnTheScale() {
        QCOMPARE(BotPlayer(0).difficulty(), 1);
        QCOMPARE(BotPlayer(15).difficulty(), 10);
        QCOMPARE(BotPlayer(15).displayName(), QStringLiteral("BOT Lv.10"));
        QCOMPARE(BotPlayer(0).thinkTimeRange(), (Range{3, 5}));
        QCOMPARE(BotPlayer::levelName(0), QStringLiteral("Warrior"));
        QCOMPARE(BotPlayer::levelName(11), QStringLiteral("Warrior"));
        QCOMPARE(BotPlayer::levelName(9), QStringLiteral("Grandmaster"));
        BotPlayer bot(4);
        bot.setMoveSpeedOverride(Range{0.06, 0.09});
        QCOMPARE(bot.moveSpeedRange(), (Range{0.06, 0.09}));
        QCOMPARE(bot.thinkTimeRange(), (Range{2, 3}));
    }

    // A fixed override is every think wait, at any level; the level's range otherwise.
    void thinkWaits_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("level 1, 0.2 s") << 1 << true;
        QTest::newRow("level 6, 0.2 s") << 6 << true;
        QTest::newRow("level 10, 0.2 s") << 10 << true;
        QTest::newRow("level 10, its own") << 10 << false;
        QTest::newRow("level 3, its own") << 3 << false;
    }
    void thinkWaits() {
        QFETCH(int, level);
        QFETCH(bool, fixed);
        auto vm = playingBoard(5);
        BotPlayer bot(level);
        if (fixed) {
            bot.setThinkTimeOverride(Range{0.2, 0.2});
        }
        ThinkLog log(bot, clock());
        bot.start(vm.get());
        clock().advanceSeconds(60);
        QVERIFY(log.lengths.size() >= 5);
        const Range range = duel::levelThinkTime(level);
        std::set<std::int64_t> distinct;
        for (std::int64_t ms : log.lengths) {
            if (fixed) {
                QCOMPARE(ms, 200);
            } else {
                QVERIFY2(ms >= range.lowest * 1000 && ms <= range.highest * 1000,
                         qPrintable(QString::number(ms)));
            }
            distinct.insert(ms);
        }
        QCOMPARE(distinct.size() == 1, fixed);
        bot.stop();
    }

    // With the hold both tiles are marked for the dwell before the second click; without, only
    // the second tile is, at the second click.
    void pairHold_data() {
        QTest::addColumn<bool>("holds");
        QTest::addColumn<std::optional<double>>("dwell");
        QTest::addColumn<std::int64_t>("heldMs");
        QTest::newRow("no hold") << false << std::optional<double>() << std::int64_t{0};
        QTest::newRow("default hold") << true << std::optional<double>() << std::int64_t{350};
        QTest::newRow("dwell 1.2 s") << true << std::optional<double>(1.2) << std::int64_t{1200};
    }
    void pairHold() {
        QFETCH(bool, holds);
        QFETCH(std::optional<double>, dwell);
        QFETCH(std::int64_t, heldMs);
        auto vm = playingBoard(8);
        BotPlayer bot(10);
        bot.setThinkTimeOverride(Range{0.5, 0.5});
        bot.setMoveSpeedOverride(Range{0.3, 0.3});
        bot.setHoldsPairBeforeMatch(holds);
        bot.setPairDwellOverride(dwell);
        const auto pair = bot.chooseMove(*vm);
        QVERIFY(pair);
        Timeline timeline(*vm, clock());
        bot.start(vm.get());
        clock().advanceSeconds(0.5);
        QCOMPARE(vm->botFocusTileIDs(), QStringList{idText(pair->first)});
        QCOMPARE(vm->selectedTileID(), idText(pair->first));
        QCOMPARE(bot.selectedTileID(), idText(pair->first));
        clock().advanceSeconds(0.3);
        const QStringList marked = holds ? QStringList{idText(pair->first), idText(pair->second)}
                                         : QStringList{idText(pair->second)};
        if (holds) {
            QCOMPARE(vm->botFocusTileIDs(), marked);
        }
        clock().advanceSeconds(heldMs / 1000.0 + 0.5);
        const auto matches = timeline.times("match");
        QVERIFY(!matches.empty());
        QCOMPARE(matches.front(), 800 + heldMs);
        // The focus went from the first tile to the marked ones, and was cleared 0.15 s after
        // the second click.
        QStringList focus;
        std::vector<std::int64_t> focusTimes;
        for (const auto& entry : timeline.entries) {
            if (entry.what.startsWith(u"focus") && entry.ms <= matches.front() + 150) {
                focus << entry.what.mid(6);
                focusTimes.push_back(entry.ms);
            }
        }
        QCOMPARE(focus, (QStringList{idText(pair->first), marked.join(','), QString()}));
        QCOMPARE(focusTimes.back(), matches.front() + 150);
        bot.stop();
    }

    // A pause during the move wait does not stop the pair; the next turn waits for the pause to
    // end. A pause during thinking holds the bot after thinking; lifted, it clicks at once.
    void pauseDuringTheMoveWait() {
        auto vm = playingBoard(3);
        BotPlayer bot(10);
        bot.setThinkTimeOverride(Range{0.4, 0.4});
        bot.setMoveSpeedOverride(Range{0.2, 0.2});
        Timeline timeline(*vm, clock());
        bot.start(vm.get());
        clock().advanceSeconds(0.5);
        bot.setPaused(true);
        clock().advanceSeconds(5);
        QCOMPARE(timeline.times("match").size(), std::size_t{1});
        QVERIFY(!bot.isThinking());
        bot.setPaused(false);
        clock().advanceSeconds(0.1);
        QVERIFY(bot.isThinking());
        bot.stop();
    }
    void pauseDuringThinking() {
        auto vm = playingBoard(3);
        BotPlayer bot(10);
        bot.setThinkTimeOverride(Range{0.4, 0.4});
        Timeline timeline(*vm, clock());
        bot.start(vm.get());
        clock().advanceSeconds(0.2);
        bot.setPaused(true);
        clock().advanceSeconds(3);
        QVERIFY(!bot.isThinking());
        QVERIFY(timeline.times("select").empty());
        bot.setPaused(false);
        clock().advanceSeconds(0.1);
        QCOMPARE(timeline.times("select").size(), std::size_t{1});
        QVERIFY(!bot.isThinking());
        bot.stop();
    }

    // Without a move the bot reshuffles for free, counting it on the board, up to a count of 15.
    void reshufflesWithoutAMove_data() {
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<bool>("shuffles");
        QTest::newRow("count 14") << 14 << true;
        QTest::newRow("count 15") << 15 << false;
    }
    void reshufflesWithoutAMove() {
        QFETCH(int, countBefore);
        QFETCH(bool, shuffles);
        auto vm = boardWithoutMoves();
        QVERIFY(vm);
        QVERIFY(!vm->hasAvailableMoves());
        while (vm->autoShuffleCount() < countBefore) {
            vm->countAutoShuffle();
        }
        const auto tiles = vm->allTiles();
        BotPlayer bot(10);
        bot.setThinkTimeOverride(Range{0.1, 0.1});
        Timeline timeline(*vm, clock());
        bot.start(vm.get());
        clock().advanceSeconds(0.1 + 0.9);
        QCOMPARE(vm->autoShuffleCount(), countBefore + 1);
        QCOMPARE(timeline.times("shuffle").size(), shuffles ? std::size_t{1} : std::size_t{0});
        QCOMPARE(bot.isPlaying(), shuffles);
        if (!shuffles) {
            QCOMPARE(withoutIds(vm->allTiles()), withoutIds(tiles));
        }
        bot.stop();
    }

    // A quick bot earns power-ups as its combo climbs and reports its board's win, once; its loop
    // ends with the cleared board.
    void reportsCombosAndTheWin() {
        auto vm = playingBoard(21);
        BotPlayer bot(10);
        bot.setThinkTimeOverride(Range{0.1, 0.1});
        bot.setMoveSpeedOverride(Range{0.05, 0.05});
        QSignalSpy powerUps(&bot, &DuelOpponent::powerUpReceived);
        QSignalSpy won(&bot, &DuelOpponent::opponentWon);
        bot.start(vm.get());
        for (int i = 0; i < 2000 && vm->gameState() != GameState::won; ++i) {
            clock().advanceSeconds(0.5);
        }
        QCOMPARE(vm->gameState(), GameState::won);
        QCOMPARE(won.count(), 1);
        QVERIFY(powerUps.count() >= 3);
        using enum duel::DuelPowerUpType;
        QCOMPARE(powerUps.at(0).at(0).value<duel::DuelPowerUpType>(), shuffleStorm);
        QCOMPARE(powerUps.at(1).at(0).value<duel::DuelPowerUpType>(), tileFreeze);
        QCOMPARE(powerUps.at(2).at(0).value<duel::DuelPowerUpType>(), fogOfWar);
        clock().advanceSeconds(1);
        QVERIFY(!bot.isPlaying());
        // Started on a board that is won already, it says so at once.
        BotPlayer late(3);
        QSignalSpy lateWon(&late, &DuelOpponent::opponentWon);
        late.start(vm.get());
        QCOMPARE(lateWon.count(), 1);
        late.stop();
        bot.stop();
    }

    // Whenever it is stopped, the bot leaves no mark and clicks no more; a beginner's false click
    // stopped halfway lets go of its tile.
    void stopLeavesNothingBehind_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("beginner") << 1;
        QTest::newRow("strongest, holding pairs") << 10;
    }
    void stopLeavesNothingBehind() {
        QFETCH(int, level);
        lowestSystemDraws();
        for (int stopAt = 0; stopAt <= 6000; stopAt += 100) {
            auto vm = playingBoard(4);
            BotPlayer bot(level);
            bot.setHoldsPairBeforeMatch(level == 10);
            bot.start(vm.get());
            clock().advance(Scheduler::Duration(stopAt));
            const bool inFalseClick = level == 1 && stopAt >= 3000 && stopAt < 3400;
            bot.stop();
            QVERIFY(bot.selectedTileID().isEmpty());
            QVERIFY(vm->botFocusTileIDs().isEmpty());
            QVERIFY(!bot.isThinking());
            QVERIFY(!bot.isPlaying());
            if (inFalseClick) {
                QVERIFY2(!vm->selectedTile(), qPrintable(QString::number(stopAt)));
            }
            const auto tiles = vm->allTiles();
            const auto selected = vm->selectedTile();
            clock().advanceSeconds(10);
            QCOMPARE(vm->allTiles(), tiles);
            QCOMPARE(vm->selectedTile(), selected);
            QVERIFY(vm->botFocusTileIDs().isEmpty());
        }
    }

    // The false click picks a free tile other than the one the bot means to play, lets go of it
    // 0.4 s later, and the real first click follows 0.2 s after that.
    void falseClickAvoidsThePlannedTile() {
        lowestSystemDraws();
        auto vm = playingBoard(4);
        BotPlayer bot(1);
        const auto planned = bot.chooseMove(*vm);
        QVERIFY(planned);
        bot.start(vm.get());
        clock().advanceSeconds(3.0);
        const auto wrong = vm->selectedTile();
        QVERIFY(wrong);
        QVERIFY(*wrong != planned->first.id);
        const auto index = vm->board().indexOf(*wrong);
        QVERIFY(index && vm->allTiles()[*index].isFree());
        QCOMPARE(vm->botFocusTileIDs(), QStringList{tileIdText(*wrong)});
        clock().advanceSeconds(0.4);
        QVERIFY(!vm->selectedTile());
        QVERIFY(bot.selectedTileID().isEmpty());
        clock().advanceSeconds(0.2);
        QCOMPARE(vm->selectedTile(), std::optional(planned->first.id));
        bot.stop();
    }
};

QTEST_GUILESS_MAIN(BotPlayerTest)
#include "tst_BotPlayer.moc"
