// The Solo bot on the virtual clock: its pauses and highlight, kongs first, one hand or a chain,
// stopping at any moment, a complete hand it finds waiting, and a bot hand against the same hand
// played by the player.
#include <QSignalSpy>
#include <QTest>

#include "SoloFixture.h"
#include "classic-solo/SoloAutoPlayController.h"
#include "foundation/AutoPlaySettings.h"

using namespace solo::testing;

namespace {

// When the bot's highlight and the model's hand changed, in virtual milliseconds.
struct Timeline {
    std::vector<std::int64_t> focusSet;
    std::vector<std::int64_t> thrown;
    std::vector<std::int64_t> dealt;

    Timeline(SoloAutoPlayController& bot, SoloGameModel& model, VirtualClock& clock) {
        auto now = [&clock] { return clock.scheduler().nowMs(); };
        QObject::connect(&bot, &SoloAutoPlayController::focusTileIDChanged, &bot,
                         [this, &bot, now] {
                             if (bot.focusTileID()) {
                                 focusSet.push_back(now());
                             }
                         });
        // Every throw is followed by a regular draw.
        QObject::connect(&model, &SoloGameModel::drawsUsedChanged, &model, [this, &model, now] {
            if (model.drawsUsed() > 1) {
                thrown.push_back(now());
            }
        });
        QObject::connect(&model, &SoloGameModel::newGameStarting, &model,
                         [this, now] { dealt.push_back(now()); });
    }
};

// Three draws of three different honours and then an empty wall: a hand no one can win.
std::vector<SoloTile> shortWall() {
    return wallFor("123m 456m 789m 1p", "2z 3z 4z", "", false);
}

// Runs the clock until the bot stops or the limit passes.
void runUntilStopped(VirtualClock& clock, SoloAutoPlayController& bot, double limitSeconds = 600) {
    for (double t = 0; t < limitSeconds && bot.isActive(); t += 0.05) {
        clock.advanceSeconds(0.05);
    }
}

// The first seed whose shuffled wall the bot's way of play wins within the easy budget.
std::vector<SoloTile> winningWall(SoloHandMode mode) {
    for (std::uint64_t seed = 1;; ++seed) {
        auto wall = SoloTile::fullWall();
        MergeRNG rng(seed);
        randomShuffle(rng, wall);
        SoloGame game(countingIds());
        game.setMode(mode);
        game.setDifficulty(SoloDifficulty::easy);
        game.deal(wall);
        game.draw(false, true);
        bool kong = false;
        while (game.state() == SoloGameState::playing) {
            const SoloBotMove move = nextBotMove(game);
            if (move.kind == SoloBotMove::Kind::declareWin) {
                game.declareWin();
            } else if (move.kind == SoloBotMove::Kind::kong) {
                game.declareKong(move.tile);
                game.draw(true, true);
                kong = true;
            } else {
                game.discard(move.id);
                game.draw(false, true);
            }
        }
        // A win after a kong, so that the comparison covers the replacement draw too.
        if (game.state() == SoloGameState::won && (kong || seed > 400)) {
            return wall;
        }
    }
}

}  // namespace

class SoloAutoPlayControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SoloEnvironment> m_env;
    AutoPlaySettings& settings() { return AutoPlaySettings::shared(); }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<SoloEnvironment>();
        settings().setSpeed(AutoPlaySettings::Speed::fast);
        settings().setChainBoards(true);
    }
    void cleanup() { m_env.reset(); }

    void thePausesOfEachSpeed_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("thinkMin");
        QTest::addColumn<int>("thinkMax");
        QTest::addColumn<int>("highlightMin");
        QTest::addColumn<int>("highlightMax");
        QTest::newRow("slow") << 0 << 1800 << 2600 << 1100 << 1500;
        QTest::newRow("medium") << 1 << 450 << 750 << 300 << 420;
        QTest::newRow("fast") << 2 << 180 << 300 << 60 << 90;
    }
    void thePausesOfEachSpeed() {
        QFETCH(int, speed);
        QFETCH(int, thinkMin);
        QFETCH(int, thinkMax);
        QFETCH(int, highlightMin);
        QFETCH(int, highlightMax);
        const auto s = AutoPlaySettings::kAllSpeeds[static_cast<std::size_t>(speed)];
        using C = SoloAutoPlayController;
        // The lowest draw gives the range's low end, the highest its high end exactly.
        SystemRandom::replaceForTests([] { return std::uint64_t{1}; });
        QCOMPARE(C::drawPause(C::thinkRange(s)).count(), thinkMin);
        QCOMPARE(C::drawPause(C::highlightRange(s)).count(), highlightMin);
        SystemRandom::replaceForTests([] { return ~std::uint64_t{0}; });
        QCOMPARE(C::drawPause(C::thinkRange(s)).count(), thinkMax);
        QCOMPARE(C::drawPause(C::highlightRange(s)).count(), highlightMax);
    }

    // On a finished game the bot deals, waits 0.6 s, thinks, highlights the tile, then throws it.
    void aFinishedGameIsDealtAfreshAndPlayedWithPauses() {
        SoloGameModel model;
        model.newGame(quickWinWall());
        QVERIFY(model.declareWin());
        SoloAutoPlayController bot;
        Timeline timeline(bot, model, m_env->clock());
        QVERIFY(bot.start(&model, false));
        QVERIFY(model.isAutoPlaying());
        QVERIFY(bot.isActive());
        m_env->clock().advanceSeconds(5);
        QCOMPARE(timeline.dealt, (std::vector<std::int64_t>{0}));
        QVERIFY(timeline.focusSet.size() >= 2);
        // Think (0.18-0.3 s) after the 0.6 s pause, then highlight (0.06-0.09 s) until the throw.
        QVERIFY(timeline.focusSet[0] >= 600 + 180);
        QVERIFY(timeline.focusSet[0] <= 600 + 300);
        QVERIFY(!timeline.thrown.empty());
        const std::int64_t thrown = timeline.thrown[0];
        QVERIFY(thrown - timeline.focusSet[0] >= 60);
        QVERIFY(thrown - timeline.focusSet[0] <= 90);
        QVERIFY(timeline.focusSet[1] - thrown >= 180);
        bot.stop();
    }

    // In the middle of a hand the bot plays on with that hand.
    void aHandInProgressIsPlayedOn() {
        SoloGameModel model;
        model.newGame(wallFor("123m 456m 789m 1p", kDeadDraws));
        const SoloHandTile::ID recommended = *model.game().recommendedDiscardID();
        QSignalSpy dealt(&model, &SoloGameModel::newGameStarting);
        SoloAutoPlayController bot;
        bot.start(&model, false);
        m_env->clock().advanceSeconds(0.4);
        QCOMPARE(dealt.count(), 0);
        QCOMPARE(model.drawsUsed(), 2);
        QVERIFY(std::none_of(model.game().hand().begin(), model.game().hand().end(),
                             [&](const SoloHandTile& h) { return h.id == recommended; }));
        bot.stop();
    }

    // Without chaining the bot stops itself after one hand and leaves the finished game in view; a
    // lost hand is played but not won.
    void oneHandWithoutChaining() {
        SoloGameModel model;
        model.newGame(shortWall());
        SoloAutoPlayController bot;
        QSignalSpy active(&bot, &SoloAutoPlayController::isActiveChanged);
        bot.start(&model, false);
        runUntilStopped(m_env->clock(), bot);
        QVERIFY(!bot.isActive());
        QCOMPARE(active.count(), 2);
        QCOMPARE(bot.handsPlayed(), 1);
        QCOMPARE(bot.handsWon(), 0);
        QVERIFY(bot.focusTileIDText().isEmpty());
        QVERIFY(!model.isAutoPlaying());
        QCOMPARE(model.stateName(), QStringLiteral("lost"));
        QCOMPARE(model.drawsUsed(), 3);
        // A bot loss leaves the player's streak alone.
        QCOMPARE(model.winStreak(), 0);
    }

    void chainingFollowsTheSettings() {
        for (bool chainBoards : {false, true}) {
            settings().setChainBoards(chainBoards);
            SoloGameModel model;
            model.newGame(shortWall());
            SoloAutoPlayController bot;
            bot.start(&model, true);
            QSignalSpy between(&bot, &SoloAutoPlayController::isBetweenHandsChanged);
            QSignalSpy dealt(&model, &SoloGameModel::newGameStarting);
            for (int i = 0; i < 4000 && bot.handsPlayed() == 0; ++i) {
                m_env->clock().advance(Scheduler::Duration(10));
            }
            QCOMPARE(bot.handsPlayed(), 1);
            QCOMPARE(bot.isActive(), chainBoards);
            if (!chainBoards) {
                continue;
            }
            // 2.6 s between hands, announced in the status, then the next hand.
            QVERIFY(bot.isBetweenHands());
            QCOMPARE(bot.statusLabel(), QStringLiteral("NEXT HAND…"));
            m_env->clock().advance(Scheduler::Duration(2590));
            QCOMPARE(dealt.count(), 0);
            m_env->clock().advance(Scheduler::Duration(20));
            QCOMPARE(dealt.count(), 1);
            QVERIFY(!bot.isBetweenHands());
            QCOMPARE(bot.statusLabel(), QStringLiteral("BOT PLAYING"));
            QCOMPARE(between.count(), 2);
            bot.stop();
        }
    }

    // Four equal tiles: after a think pause the kong, without a highlight, then play on.
    void aKongComesFirst() {
        SoloGameModel model;
        model.newGame(wallFor("1111m 234s 567p", "9p", "5z"));
        SoloAutoPlayController bot;
        Timeline timeline(bot, model, m_env->clock());
        bot.start(&model, false);
        m_env->clock().advance(Scheduler::Duration(179));
        QVERIFY(model.game().kongs().empty());
        m_env->clock().advance(Scheduler::Duration(121));
        QCOMPARE(model.game().kongs(), tiles("1m"));
        QVERIFY(timeline.focusSet.empty());
        QCOMPARE(model.tailTaken(), 1);
        m_env->clock().advanceSeconds(1);
        QVERIFY(!timeline.focusSet.empty());
        bot.stop();
    }

    // No kong with no draw left: the bot throws, and that throw loses.
    void noKongWithoutADrawLeft() {
        SoloGameModel model;
        model.newGame(wallFor("1111m 234s 567p", "9p", "5z"));
        while (model.drawsLeft() > 0) {
            QVERIFY(throwDrawn(model));
        }
        QCOMPARE(model.game().handTiles().size(), 11u);
        SoloAutoPlayController bot;
        bot.start(&model, false);
        runUntilStopped(m_env->clock(), bot);
        QVERIFY(model.game().kongs().empty());
        QCOMPARE(model.stateName(), QStringLiteral("lost"));
    }

    // Stopping during the highlight clears it and throws nothing, now or later.
    void stoppingDuringTheHighlightThrowsNothing() {
        SoloGameModel model;
        model.newGame(wallFor("123m 456m 789m 1p", kDeadDraws));
        SoloAutoPlayController bot;
        bot.start(&model, false);
        for (int i = 0; i < 1000 && !bot.focusTileID(); ++i) {
            m_env->clock().advance(Scheduler::Duration(5));
        }
        QVERIFY(bot.focusTileID());
        const auto hand = model.game().hand();
        bot.stop();
        QVERIFY(bot.focusTileIDText().isEmpty());
        QVERIFY(!model.isAutoPlaying());
        m_env->clock().advanceSeconds(10);
        QCOMPARE(model.game().hand(), hand);
        QCOMPARE(m_env->clock().scheduler().pendingCount(), 0u);
    }

    // A change of speed during a pause applies from the next pause on.
    void aNewSpeedAppliesToTheNextPause() {
        settings().setSpeed(AutoPlaySettings::Speed::slow);
        SoloGameModel model;
        model.newGame(wallFor("123m 456m 789m 1p", kDeadDraws));
        SoloAutoPlayController bot;
        Timeline timeline(bot, model, m_env->clock());
        bot.start(&model, false);
        m_env->clock().advance(Scheduler::Duration(100));
        settings().setSpeed(AutoPlaySettings::Speed::fast);
        m_env->clock().advanceSeconds(3);
        QVERIFY(!timeline.focusSet.empty());
        QVERIFY(timeline.focusSet[0] >= 1800);
        QVERIFY(!timeline.thrown.empty());
        QVERIFY(timeline.thrown[0] - timeline.focusSet[0] <= 90);
        bot.stop();
    }

    // Bot Play pressed while a complete hand waits to be declared: the bot declares it (a bot win,
    // paying nothing) instead of throwing a tile of it.
    void aCompleteHandFoundWaitingIsDeclared() {
        SoloGameModel model;
        model.setDifficulty(SoloDifficulty::easy);
        model.newGame(quickWinWall());
        QVERIFY(model.canDeclareWin());
        const auto hand = model.game().hand();
        SoloAutoPlayController bot;
        bot.start(&model, false);
        m_env->clock().advance(Scheduler::Duration(0));
        QCOMPARE(model.stateName(), QStringLiteral("won"));
        QCOMPARE(model.game().hand(), hand);
        QCOMPARE(model.lastScore(), 199);
        QCOMPARE(bot.handsPlayed(), 1);
        QCOMPARE(bot.handsWon(), 1);
        QVERIFY(!bot.isActive());
        QCOMPARE(model.bestScore(), 0);
        QCOMPARE(model.winStreak(), 0);
        QCOMPARE(SoloEnvironment::orbs(), 0);
        QCOMPARE(SoloEnvironment::humanWins(), 0);
    }

    void aGameThatGoesAwayEndsTheRun() {
        auto model = std::make_unique<SoloGameModel>();
        model->newGame(wallFor("123m 456m 789m 1p", kDeadDraws));
        SoloAutoPlayController bot;
        bot.start(model.get(), true);
        m_env->clock().advanceSeconds(1);
        model.reset();
        m_env->clock().advanceSeconds(5);
        QVERIFY(!bot.isActive());
        QVERIFY(!bot.game());
    }

    // The same wall played by the player the bot's way and by the bot: the same hand, score and
    // card; only the player's records, rewards and review count differ.
    void aBotHandAndAHumanHandDifferOnlyInWhatThePlayerGets_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("quick") << 0;
        QTest::newRow("classic") << 1;
    }
    void aBotHandAndAHumanHandDifferOnlyInWhatThePlayerGets() {
        QFETCH(int, mode);
        const auto handMode = kAllSoloHandModes[static_cast<std::size_t>(mode)];
        const auto wall = winningWall(handMode);

        SoloGameModel human;
        human.setMode(handMode);
        human.setDifficulty(SoloDifficulty::easy);
        human.newGame(wall);
        while (human.stateName() == QStringLiteral("playing")) {
            const SoloBotMove move = nextBotMove(human.game());
            if (move.kind == SoloBotMove::Kind::declareWin) {
                QVERIFY(human.canDeclareWin());
                QVERIFY(human.declareWin());
            } else if (move.kind == SoloBotMove::Kind::kong) {
                QVERIFY(human.declareKong(move.tile));
            } else {
                QVERIFY(human.discard(move.id));
            }
        }
        const qint64 orbsAfterHuman = SoloEnvironment::orbs();
        SoloEnvironment::setOrbs(0);

        SoloGameModel botModel;
        botModel.setMode(handMode);
        botModel.setDifficulty(SoloDifficulty::easy);
        botModel.newGame(wall);
        SoloAutoPlayController bot;
        bot.start(&botModel, false);
        runUntilStopped(m_env->clock(), bot);

        // What both share.
        const SoloGame& a = human.game();
        const SoloGame& b = botModel.game();
        QCOMPARE(b.state(), SoloGameState::won);
        QCOMPARE(a.state(), b.state());
        QCOMPARE(a.handTiles(), b.handTiles());
        QCOMPARE(a.kongs(), b.kongs());
        QCOMPARE(a.drawsUsed(), b.drawsUsed());
        QCOMPARE(a.drawsLeft(), b.drawsLeft());
        QCOMPARE(a.tailTaken(), b.tailTaken());
        QCOMPARE(a.seenCounts(), b.seenCounts());
        QVERIFY(a.lastScoreBreakdown() == b.lastScoreBreakdown());
        QCOMPARE(human.lastScore(), botModel.lastScore());
        QCOMPARE(human.scoreLines(), botModel.scoreLines());
        // What only the player gets.
        QVERIFY(human.isNewBest());
        QVERIFY(!botModel.isNewBest());
        QCOMPARE(human.bestScore(), human.lastScore());
        QCOMPARE(botModel.bestScore(), human.lastScore());  // the stored best, read at creation
        QCOMPARE(human.winStreak(), 1);
        QCOMPARE(botModel.winStreak(), 0);
        QCOMPARE(human.lastWinOrbs(), 5);
        QCOMPARE(orbsAfterHuman, 5);
        QCOMPARE(botModel.lastWinOrbs(), 0);
        QCOMPARE(SoloEnvironment::orbs(), 0);
        QCOMPARE(SoloEnvironment::humanWins(), 1);
    }
};

QTEST_GUILESS_MAIN(SoloAutoPlayControllerTest)
#include "tst_SoloAutoPlayController.moc"
