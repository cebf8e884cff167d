// Every configuration of board, dealt from a seed, is played to the win the way a player would:
// a paid hint, then a click on each of its two tiles, on the virtual clock, with the free
// reshuffles running when a removal leaves no move. Each win must add up: the points of every
// pair with its combo, the par-time bonus, the experience, the record and the win itself.
#include <QTest>
#include <cmath>

#include "connect/ConnectQt.h"
#include "connect/ModelFixture.h"
#include "platform/Defaults.h"

using namespace connect;
using namespace connect::testing;

class HeadlessWinTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<ModelEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void everyConfigurationIsPlayedToTheWin_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("hard");
        int n = 0;
        for (auto shape : kAllBoardShapes) {
            for (auto layout : kAllLayouts) {
                for (auto difficulty : kAllDifficulties) {
                    for (int kind = 0; kind < 3; ++kind) {
                        const bool stacked = kind == 2;
                        const bool hard = kind == 1;
                        const QString name =
                            QStringLiteral("%1 %2 %3 %4")
                                .arg(qtText(caseName(shape)), qtText(rawName(layout)),
                                     qtText(rawName(difficulty)),
                                     stacked ? QStringLiteral("3D")
                                             : (hard ? QStringLiteral("2D hard")
                                                     : QStringLiteral("2D")));
                        QTest::newRow(qPrintable(name))
                            << static_cast<int>(shape) << static_cast<int>(layout)
                            << static_cast<int>(difficulty) << stacked << hard;
                        ++n;
                    }
                }
            }
        }
        QCOMPARE(n, 126);
    }

    void everyConfigurationIsPlayedToTheWin() {
        QFETCH(int, shape);
        QFETCH(int, layout);
        QFETCH(int, difficulty);
        QFETCH(bool, stacked);
        QFETCH(bool, hard);
        const std::uint64_t seed =
            0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(1 + shape * 64 + layout * 8 +
                                                               difficulty * 2 + (stacked ? 1 : 0));
        DivozizViewModel vm(static_cast<BoardShape>(shape));
        vm.setLayoutTypeIndex(layout);
        vm.setDifficultyIndex(difficulty);
        vm.set3DMode(stacked);
        vm.setHardMode(hard);
        vm.setCurrentTileSetIndex((layout + difficulty) % 4);
        vm.enterPlaying();
        vm.startNewGame(seed, true, true);
        QVERIFY(!vm.allTiles().empty());
        QCOMPARE(vm.allTiles().size() % 2, std::size_t{0});

        const qint64 xpBefore = Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0);
        const qint64 winsBefore =
            Defaults::shared().integer(QStringLiteral("LifetimeHumanWins"), 0);
        qint64 expectedScore = 0;
        int matches = 0;
        int paidShuffles = 0;
        while (vm.remainingTileCount() > 0) {
            QVERIFY2(matches < 1000 && paidShuffles < 50, "the board does not come to an end");
            if (ModelEnvironment::orbs() < 5) {
                ModelEnvironment::setOrbs(100);
            }
            vm.showHint();
            const QStringList hinted = vm.hintedTiles();
            if (hinted.size() != 2) {
                // No move: the free reshuffle comes 0.6 s after the removal that caused it; a
                // board left without a move after all its re-deals is shuffled by the player.
                m_env->clock().advanceSeconds(1.0);
                if (!vm.hasAvailableMoves()) {
                    vm.shuffleBoard(false);
                    ++paidShuffles;
                }
                continue;
            }
            m_env->clock().advanceSeconds(0.7);
            QVERIFY(!vm.tapTile(hinted[0]));
            QCOMPARE(vm.selectedTileID(), hinted[0]);
            QVERIFY(vm.tapTile(hinted[1]));
            ++matches;
            // Each pair scores 100 times its multiplier, truncated.
            expectedScore += static_cast<qint64>(vm.comboMultiplier() * 100.0);
            if (vm.remainingTileCount() > 0) {
                QCOMPARE(vm.currentScore(), expectedScore);
            }
        }
        QCOMPARE(matches, static_cast<int>(vm.allTiles().size()) / 2);

        // The win: the par-time bonus on top of every pair, all of it experience.
        const qint64 elapsed = vm.timeElapsed();
        QVERIFY(elapsed >= 1);
        const qint64 bonus =
            10 * std::max<qint64>(0, static_cast<qint64>(std::trunc(vm.targetTime() - elapsed)));
        QCOMPARE(vm.gameState(), GameState::won);
        QCOMPARE(vm.currentScore(), expectedScore + bonus);
        QCOMPARE(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0),
                 xpBefore + vm.currentScore());
        QCOMPARE(vm.totalXP(), xpBefore + vm.currentScore());
        QVERIFY(vm.isNewRecord());
        QCOMPARE(Defaults::shared().integer(qtText(bestTimeKey(stacked, vm.difficulty())), 0),
                 elapsed);
        QCOMPARE(Defaults::shared().integer(QStringLiteral("LifetimeHumanWins"), 0),
                 winsBefore + 1);
        QVERIFY(m_env->effects().contains(QStringLiteral("win")));
        QVERIFY(!vm.isClockRunning());
        QCOMPARE(vm.progress(), 1.0);
    }
};

QTEST_GUILESS_MAIN(HeadlessWinTest)
#include "tst_HeadlessWin.moc"
