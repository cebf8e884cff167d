// The Bump bot on a virtual clock: it plays the search's direction, paces itself by the shared
// speed, holds the win banner, counts games, chains them on alternating boards, changes the room
// every 240 s, and stops cleanly, even in the middle of a search. A run of 100 chained games
// must never stall.
#include <QSignalSpy>
#include <QTest>

#include "bump/BumpModelFixture.h"
#include "bump/MergeAutoPlayController.h"
#include "bump/rules/MoveSearch.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"

using namespace bumptest;
using D = MergeDirection;
using Speed = AutoPlaySettings::Speed;

namespace {

// A search that answers at the next turn of the virtual clock with the policy's direction.
MergeSearchRunner runnerOf(std::function<std::optional<D>(const MergeGame&)> policy) {
    return [policy](QObject* context, MergeGame game, MergeSearchDone done) {
        return Scheduler::shared().after(Scheduler::Duration(0), context,
                                         [policy, game, done] { done(policy(game)); });
    };
}

// A seeded choice among the directions that change the board: quick games that always end.
std::function<std::optional<D>(const MergeGame&)> randomPolicy(std::uint64_t seed) {
    auto rng = std::make_shared<MergeRNG>(seed);
    return [rng](const MergeGame& game) -> std::optional<D> {
        std::vector<D> moving;
        for (D direction : kAllMergeDirections) {
            if (game.slideCells(direction)) {
                moving.push_back(direction);
            }
        }
        if (moving.empty()) {
            return std::nullopt;
        }
        return moving[randomBounded(*rng, moving.size())];
    };
}

// A full 3 x 3 board that a move to the left leaves without a move (its new tile a 2 Bing).
MergeGame::Snapshot oneMoveFromTheEnd() {
    MergeGame::Snapshot at = position({5, 3, 2, 3, 4, 3, 0, 2, 3});
    at.rng = MergeRNG(rngSpawning(3, at, D::left, 2));
    return at;
}

// A full n x n board of 2 and 3 Bing in a checkerboard: no move is left.
MergeGame::Snapshot stuckBoard(int n) {
    std::vector<std::int64_t> cells;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            cells.push_back((r + c) % 2 == 0 ? 2 : 3);
        }
    }
    return position(cells);
}

}  // namespace

class MergeAutoPlayTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<MergeGameModel> m_model;
    std::unique_ptr<MergeAutoPlayController> m_bot;

    ModelEnvironment& env() { return *m_env; }
    MergeGameModel& model() { return *m_model; }
    MergeAutoPlayController& bot() { return *m_bot; }
    void advance(int ms) { env().clock().advance(Scheduler::Duration(ms)); }
    std::int64_t now() { return env().clock().scheduler().nowMs(); }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        AutoPlaySettings::shared().setSpeed(Speed::medium);
        m_model = std::make_unique<MergeGameModel>(env().progress());
        m_bot = std::make_unique<MergeAutoPlayController>();
    }
    void cleanup() {
        m_bot.reset();
        m_model.reset();
        m_env.reset();
    }

    void pausesBySpeed();
    void botPlaysTheSearchDirectionWithoutSpendingOrbs();
    void startingAgainStopsTheRunBefore();
    void unchainedBotStopsWhenTheGameEnds();
    void chainedBotWaitsThenAlternatesTheBoard();
    void winBannerIsHeldThenPutAway();
    void roomChangesEveryFourMinutes();
    void speedChangeTakesEffectAtTheNextPause();
    void searchWithoutADirectionMakesNoMove();
    void stopDuringASearchMakesNoMove();
    void hundredChainedGamesNeverStall();
};

void MergeAutoPlayTest::pausesBySpeed() {
    QCOMPARE(MergeAutoPlayController::pauseAfterMove(Speed::slow).count(), 900);
    QCOMPARE(MergeAutoPlayController::pauseAfterMove(Speed::medium).count(), 320);
    QCOMPARE(MergeAutoPlayController::pauseAfterMove(Speed::fast).count(), 140);
    QCOMPARE(bot().statusText(), QStringLiteral("BOT PLAYING"));
}

void MergeAutoPlayTest::botPlaysTheSearchDirectionWithoutSpendingOrbs() {
    env().setOrbs(3);
    model().newGame(MergeMode::classic(4), 606);
    for (int i = 0; i < 10; ++i) {
        model().move(*randomPolicy(i)(model().game()));
        advance(200);
    }
    const MergeGame asked = model().game();
    QSignalSpy moved(&model(), &MergeGameModel::moveStarted);
    bot().start(&model(), false);
    QVERIFY(model().botDriven());
    QVERIFY(bot().isActive());
    advance(0);
    // The search runs on its worker; the move comes when its answer is back.
    QVERIFY(bot().isSearching());
    QVERIFY(waitFor([&] { return moved.count() == 1; }));
    QCOMPARE(moved.first().first().value<D>(), *bestMergeDirection(asked));
    QCOMPARE(env().orbs(), 3);
    // The bot's moves are no Undo or Hint.
    QVERIFY(!model().assisted());
    bot().stop();
    QVERIFY(!model().botDriven());
}

void MergeAutoPlayTest::startingAgainStopsTheRunBefore() {
    bot().setSearchRunner(runnerOf(randomPolicy(1)));
    MergeGameModel other(env().progress());
    model().newGame(MergeMode::zen(4), 1);
    bot().start(&model(), true);
    advance(2000);
    QVERIFY(model().moves() > 0);

    bot().start(&other, false);
    QVERIFY(!model().botDriven());
    QVERIFY(other.botDriven());
    QCOMPARE(bot().model(), &other);
    QCOMPARE(bot().gamesPlayed(), 0);
    QVERIFY(!bot().chaining());
    const qint64 movesBefore = model().moves();
    advance(2000);
    QCOMPARE(model().moves(), movesBefore);
    QVERIFY(other.moves() > 0);
}

void MergeAutoPlayTest::unchainedBotStopsWhenTheGameEnds() {
    bot().setSearchRunner(runnerOf([](const MergeGame&) { return D::left; }));
    model().newGame(MergeMode::classic(3), 1);
    QVERIFY(model().loadPosition(oneMoveFromTheEnd()));
    QSignalSpy between(&bot(), &MergeAutoPlayController::isBetweenGamesChanged);
    QSignalSpy started(&model(), &MergeGameModel::gameStarted);
    bot().start(&model(), false);
    advance(0);
    QCOMPARE(model().moves(), 1);
    advance(320);
    QCOMPARE(model().outcome(), MergeOutcome::lost);
    QCOMPARE(bot().gamesPlayed(), 1);
    QVERIFY(!bot().isActive());
    QVERIFY(!model().botDriven());
    advance(10'000);
    QCOMPARE(between.count(), 0);
    QCOMPARE(started.count(), 0);
}

void MergeAutoPlayTest::chainedBotWaitsThenAlternatesTheBoard() {
    bot().setSearchRunner(runnerOf([](const MergeGame& game) -> std::optional<D> {
        return game.slideCells(D::left) ? std::optional<D>(D::left) : std::nullopt;
    }));
    int hooks = 0;
    model().setOnNewGame([&] { ++hooks; });
    model().newGame(MergeMode::classic(3), 1);
    QVERIFY(model().loadPosition(oneMoveFromTheEnd()));
    hooks = 0;
    // Every game the bot starts gets a board without moves at once, so each ends at its
    // first pass while its outcome still reads playing.
    std::vector<int> sides;
    connect(&model(), &MergeGameModel::gameStarted, this, [&] {
        sides.push_back(model().n());
        QVERIFY(model().loadPosition(stuckBoard(model().n())));
    });

    bot().start(&model(), true);
    advance(0);
    advance(320);
    QCOMPARE(bot().gamesPlayed(), 1);
    QVERIFY(bot().isBetweenGames());
    QCOMPARE(bot().statusText(), QStringLiteral("NEXT GAME…"));
    advance(3199);
    QVERIFY(sides.empty());
    advance(1);
    QCOMPARE(sides, std::vector<int>{5});
    QCOMPARE(bot().lastRoomChangeMs(), now());
    QCOMPARE(hooks, 1);
    // The stuck board is over at once, with its outcome still playing.
    QCOMPARE(model().outcome(), MergeOutcome::playing);
    QCOMPARE(bot().gamesPlayed(), 2);
    QVERIFY(bot().isBetweenGames());
    advance(3200);
    advance(3200);
    QCOMPARE(sides, (std::vector<int>{5, 4, 5}));
    QCOMPARE(bot().gamesPlayed(), 4);
    QCOMPARE(model().modeKind(), MergeGameModel::ModeKind::classic);

    // A stop during the pause ends the run; the next run goes on with the other board.
    bot().stop();
    QVERIFY(!bot().isBetweenGames());
    QCOMPARE(bot().statusText(), QStringLiteral("BOT PLAYING"));
    advance(10'000);
    QCOMPARE(sides.size(), std::size_t(3));
    QCOMPARE(bot().nextSize(), 5);
}

void MergeAutoPlayTest::winBannerIsHeldThenPutAway() {
    AutoPlaySettings::shared().setSpeed(Speed::fast);
    auto random = randomPolicy(3);
    bool first = true;
    bot().setSearchRunner(runnerOf([&](const MergeGame& game) -> std::optional<D> {
        if (first) {
            first = false;
            return D::left;
        }
        return random(game);
    }));
    model().newGame(MergeMode::classic(4), 1);
    QVERIFY(model().loadPosition(position({11, 11, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    bot().start(&model(), true);
    advance(0);
    advance(140);
    QVERIFY(model().showWinBanner());
    const std::int64_t heldFrom = now();
    QCOMPARE(model().moves(), 1);
    advance(2499);
    QVERIFY(model().showWinBanner());
    QCOMPARE(model().moves(), 1);
    advance(1);
    QVERIFY(!model().showWinBanner());
    QCOMPARE(now() - heldFrom, 2500);
    // The game goes on past 8 Wan.
    advance(1000);
    QVERIFY(model().moves() > 1);
    QVERIFY(model().reachedWin());
    QCOMPARE(bot().gamesPlayed(), 0);
}

void MergeAutoPlayTest::roomChangesEveryFourMinutes() {
    bot().setSearchRunner(runnerOf(randomPolicy(5)));
    std::vector<std::int64_t> changes;
    model().setOnNewGame([&] { changes.push_back(now()); });
    // Zen never ends, so one game runs the whole time.
    model().newGame(MergeMode::zen(6), 9);
    changes.clear();
    const std::int64_t start = now();
    bot().start(&model(), true);
    for (int second = 0; second < 1000; ++second) {
        advance(1000);
    }
    QCOMPARE(changes.size(), std::size_t(4));
    std::int64_t previous = start;
    for (std::int64_t at : changes) {
        // With the next move after the 240 s have passed.
        QVERIFY(at - previous >= 240'000);
        QVERIFY(at - previous < 240'000 + 320);
        previous = at;
    }
    QCOMPARE(bot().gamesPlayed(), 0);
}

void MergeAutoPlayTest::speedChangeTakesEffectAtTheNextPause() {
    AutoPlaySettings::shared().setSpeed(Speed::slow);
    bot().setSearchRunner(runnerOf(randomPolicy(7)));
    model().newGame(MergeMode::zen(5), 2);
    std::vector<std::int64_t> moves;
    connect(&model(), &MergeGameModel::moveStarted, this, [&] { moves.push_back(now()); });
    bot().start(&model(), true);
    advance(0);
    advance(1800);
    QCOMPARE(moves.size(), std::size_t(3));
    QCOMPARE(moves[1] - moves[0], 900);
    AutoPlaySettings::shared().setSpeed(Speed::fast);
    // The pause already running keeps its length; the next ones are short.
    advance(1100);
    QVERIFY(moves.size() >= 5);
    QCOMPARE(moves[3] - moves[2], 900);
    QCOMPARE(moves[4] - moves[3], 140);
}

void MergeAutoPlayTest::searchWithoutADirectionMakesNoMove() {
    int searches = 0;
    bot().setSearchRunner(runnerOf([&](const MergeGame&) -> std::optional<D> {
        ++searches;
        return std::nullopt;
    }));
    model().newGame(MergeMode::zen(4), 3);
    bot().start(&model(), true);
    advance(0);
    advance(320 * 3);
    QCOMPARE(searches, 4);
    QCOMPARE(model().moves(), 0);
    QVERIFY(bot().isActive());
}

void MergeAutoPlayTest::stopDuringASearchMakesNoMove() {
    model().newGame(MergeMode::classic(5), 4);
    bot().start(&model(), true);
    advance(0);
    QVERIFY(bot().isSearching());
    bot().stop();
    QVERIFY(!bot().isActive());
    QVERIFY(!bot().isBetweenGames());
    finishSearches();
    advance(5000);
    QCOMPARE(model().moves(), 0);
    QVERIFY(!model().botDriven());
}

void MergeAutoPlayTest::hundredChainedGamesNeverStall() {
    AutoPlaySettings::shared().setSpeed(Speed::fast);
    SoundManager::shared().setSfxMuted(true);
    auto seeds = std::make_shared<MergeRNG>(100);
    SystemRandom::replaceForTests([seeds] { return seeds->next(); });
    bot().setSearchRunner(runnerOf(randomPolicy(11)));
    std::vector<int> sides;
    connect(&model(), &MergeGameModel::gameStarted, this, [&] { sides.push_back(model().n()); });
    QSignalSpy moves(&model(), &MergeGameModel::moveStarted);
    model().newGame(MergeMode::classic(4));

    bot().start(&model(), true);
    qint64 lastMoves = -1;
    int lastGames = -1;
    // Each virtual minute something must happen: moves in the game, or a game ending.
    for (int minute = 0; bot().gamesPlayed() < 100; ++minute) {
        QVERIFY2(minute < 24 * 60, "100 games took more than a virtual day");
        advance(60'000);
        const bool progressed = model().moves() != lastMoves || bot().gamesPlayed() != lastGames;
        QVERIFY2(progressed, qPrintable(QStringLiteral("stalled at minute %1").arg(minute)));
        lastMoves = model().moves();
        lastGames = bot().gamesPlayed();
        QVERIFY(bot().isActive());
    }
    bot().stop();
    SystemRandom::replaceForTests({});
    SoundManager::shared().setSfxMuted(false);
    QVERIFY(sides.size() >= 100);
    // Every game was played out: a board fills only after dozens of moves.
    QVERIFY(moves.count() > 100 * 40);
    for (std::size_t i = 1; i < sides.size(); ++i) {
        QCOMPARE(sides[i], i % 2 == 1 ? 5 : 4);
    }
    // Nothing of the bot's games reached the player's records.
    QVERIFY(!Defaults::shared().contains(MergeProgress::bestKey(4)));
    QVERIFY(!Defaults::shared().contains(MergeProgress::bestKey(5)));
}

QTEST_GUILESS_MAIN(MergeAutoPlayTest)
#include "tst_MergeAutoPlay.moc"
