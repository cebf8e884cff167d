// The headless Solo bot run: the bot plays a chain of hands of every difficulty and mode on the
// virtual clock, from a seeded system source, through the model's own operations. Its win rate
// and mean score are printed for the record and pinned: a change in the deal, the analysis, the
// scorer or the bot shows up here as a different fingerprint.
#include <QElapsedTimer>
#include <QTest>

#include "SoloFixture.h"
#include "classic-solo/SoloAutoPlayController.h"
#include "classic-solo/SoloQt.h"
#include "foundation/AutoPlaySettings.h"

using namespace solo::testing;

namespace {

constexpr int kHands = 1000;

struct RunResult {
    int won = 0;
    qint64 totalScore = 0;  // of the won hands
};

struct Expected {
    SoloHandMode mode;
    SoloDifficulty difficulty;
    int won;
    qint64 totalScore;
};

}  // namespace

class SoloBotRunTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SoloEnvironment> m_env;

    RunResult run(SoloHandMode mode, SoloDifficulty difficulty, std::uint64_t seed) {
        SoloEnvironment::seedSystemRandom(seed);
        SoloGameModel model;
        model.setMode(mode);
        model.setDifficulty(difficulty);
        SoloAutoPlayController bot;
        RunResult result;
        connect(&bot, &SoloAutoPlayController::handsPlayedChanged, this, [&] {
            if (model.state() == SoloGameState::won) {
                result.totalScore += model.lastScore();
            }
            if (bot.handsPlayed() == kHands) {
                result.won = bot.handsWon();
                bot.stop();
            }
        });
        model.newGame();
        bot.start(&model, true);
        m_env->clock().scheduler().runUntilIdle(std::chrono::hours(24 * 365));
        // Nothing of the player's changed in a thousand bot hands.
        [&] {
            QCOMPARE(bot.handsPlayed(), kHands);
            QCOMPARE(model.winStreak(), 0);
            QCOMPARE(model.bestScore(), 0);
            QCOMPARE(SoloEnvironment::orbs(), 0);
            QCOMPARE(SoloEnvironment::humanWins(), 0);
        }();
        return result;
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<SoloEnvironment>();
        AutoPlaySettings::shared().setSpeed(AutoPlaySettings::Speed::fast);
        AutoPlaySettings::shared().setChainBoards(true);
    }
    void cleanup() { m_env.reset(); }

    void aThousandHandsOfEachDifficultyAndMode() {
        const std::vector<Expected> expected{
            {SoloHandMode::quick, SoloDifficulty::easy, 970, 1298749},
            {SoloHandMode::quick, SoloDifficulty::medium, 807, 1502766},
            {SoloHandMode::quick, SoloDifficulty::hard, 553, 1008347},
            {SoloHandMode::classic, SoloDifficulty::easy, 953, 932187},
            {SoloHandMode::classic, SoloDifficulty::medium, 770, 1036625},
            {SoloHandMode::classic, SoloDifficulty::hard, 463, 1006044},
        };
        QStringList mismatches;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Expected& e = expected[i];
            QElapsedTimer timer;
            timer.start();
            const RunResult r = run(e.mode, e.difficulty, 100 + i);
            const QString name = QStringLiteral("%1 %2").arg(solo::qtText(rawName(e.mode)),
                                                             solo::qtText(rawName(e.difficulty)));
            qInfo().noquote() << QStringLiteral(
                                     "%1: %2 of %3 won (%4 %), mean score of a win %5, total %6 "
                                     "(%7 ms)")
                                     .arg(name, -14)
                                     .arg(r.won)
                                     .arg(kHands)
                                     .arg(100.0 * r.won / kHands, 0, 'f', 1)
                                     .arg(r.won > 0 ? double(r.totalScore) / r.won : 0.0, 0, 'f', 1)
                                     .arg(r.totalScore)
                                     .arg(timer.elapsed());
            if (r.won != e.won || r.totalScore != e.totalScore) {
                mismatches << name;
            }
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(", ")));
    }
};

QTEST_GUILESS_MAIN(SoloBotRunTest)
#include "tst_SoloBotRun.moc"
