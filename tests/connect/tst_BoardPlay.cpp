// Playing a Connect board: clicks, combos, undo, the clock and the win with its records and
// experience, the paid helps, the free reshuffle, and the duel hooks.
#include <QSignalSpy>
#include <QTest>

#include "connect/ConnectQt.h"
#include "connect/ModelFixture.h"
#include "platform/Defaults.h"

using namespace connect;
using namespace connect::testing;

namespace {

// Records the kinds of a board's game events.
struct EventLog {
    // Kinds appear in the order of arrival, so last() is the most recent event and an empty list
    // means that none came since the log was built.
    QStringList kinds;
    // The connection captures this log's address, so the log must stay where it was created and
    // must not be copied. Events sent before its construction are not in it, which tests use to
    // leave out the deal.
    explicit EventLog(DivozizViewModel& vm) {
        QObject::connect(&vm, &DivozizViewModel::gameEvents, &vm,
                         [this](const DivozizGameEvent& e) { kinds << e.kindName(); });
    }
};

// Two free tiles of one face that no line joins, on a full flat board.
std::optional<std::pair<DivozizTile, DivozizTile>> unjoinablePair(const DivozizViewModel& vm) {
    // Starting from the free tiles excludes refusals that come from a blocked tile. The inner loop
    // begins at i + 1, so no tile is paired with itself and no pair is tried twice.
    const auto free = vm.board().freeIndices();
    for (std::size_t i = 0; i < free.size(); ++i) {
        for (std::size_t k = i + 1; k < free.size(); ++k) {
            const auto& a = vm.allTiles()[free[i]];
            const auto& b = vm.allTiles()[free[k]];
            // The faces must agree so that the missing line is the one reason why the pair cannot
            // be matched.
            if (sameFace(a, b) && !vm.board().connectionPath(a, b)) {
                return std::pair{a, b};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// The tests play through the same calls that the views use and steer time by hand, so combo
// windows, delays and records can be checked to the fraction of a second. Where a test needs Orbs
// or experience it stores them itself, and the values left by one test are not there for the next.
class BoardPlayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;

    // The reference is valid while m_env lives, which is from init to cleanup. One clock drives
    // all models of a test, so two duel boards advance together.
    VirtualClock& clock() { return m_env->clock(); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ModelEnvironment>(); }
    void cleanup() { m_env.reset(); }

    // ------------------------------------------------------------------ clicks and combos

    void comboWindow_data() {
        QTest::addColumn<double>("gap");
        QTest::addColumn<qint64>("secondPoints");
        // The first pair scores 100. Within the window the multiplier is 1.2 and the second pair
        // scores 120; at exactly 3.0 seconds the window is already closed and it scores 100 again.
        QTest::newRow("2.9 s continues the chain") << 2.9 << qint64{120};
        QTest::newRow("3.0 s starts a new chain") << 3.0 << qint64{100};
    }
    void comboWindow() {
        QFETCH(double, gap);
        QFETCH(qint64, secondPoints);
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{1}, false, false);
        auto pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        QCOMPARE(vm.currentScore(), 100);
        clock().advanceSeconds(gap);
        // The pair has to be looked up again, since the first match removed its tiles and may have
        // freed others.
        pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        QCOMPARE(vm.currentScore(), 100 + secondPoints);
    }

    void quickMatchesScoreTheChain() {
        DivozizViewModel vm;
        vm.setDifficulty(Difficulty::medium);
        vm.startNewGame(std::uint64_t{2}, false, false);
        std::vector<qint64> points;
        for (int i = 0; i < 11; ++i) {
            // The score is a running sum, so each match's own points are the difference between
            // before and after.
            const qint64 before = vm.currentScore();
            const auto pair = firstPair(vm).value();
            QVERIFY(matchPair(vm, pair.first, pair.second));
            points.push_back(vm.currentScore() - before);
            // One second between matches stays inside the combo window of three seconds, so all
            // eleven belong to one chain.
            clock().advanceSeconds(1.0);
        }
        // The multiplier grows by 0.2 per match. The values 179, 199 and 219 are not typing
        // errors: 0.2 has no exact binary form, so adding it up gives slightly less than 1.8, and
        // 100 times that is cut to 179. Computing the multiplier in another way can change these
        // numbers.
        QCOMPARE(points,
                 (std::vector<qint64>{100, 120, 140, 160, 179, 199, 219, 240, 260, 280, 300}));
        QCOMPARE(vm.comboCount(), 11);
    }

    void mismatchReplacesTheSelectionAndBreaksTheMultiplier() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{3}, false, false);
        auto pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        clock().advanceSeconds(1.0);
        pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // The multiplier has to be above 1 here, otherwise the later check for 1.0 would not show
        // that the mismatch reset it.
        QVERIFY(vm.comboMultiplier() > 1.0);
        const auto apart = unjoinablePair(vm).value();
        // The sounds of the two matches are dropped, so the list below holds what the two failed
        // clicks play.
        m_env->clearEffects();
        QVERIFY(!vm.tapTile(apart.first));
        QVERIFY(!vm.tapTile(apart.second));
        // The second tile takes over the selection instead of clearing it, so the player can go on
        // from the tile clicked last.
        QCOMPARE(vm.selectedTileID(), tileIdText(apart.second.id));
        QCOMPARE(m_env->effects(), (QStringList{"click", "error"}));
        QCOMPARE(vm.comboMultiplier(), 1.0);
        // A mismatch resets the multiplier but not the count of matches, which still holds the two
        // made before.
        QCOMPARE(vm.comboCount(), 2);
    }

    void theSelectedTileAgainDeselectsSilently() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{4}, false, false);
        const auto tile = vm.allTiles().front();
        vm.tapTile(tile);
        m_env->clearEffects();
        // The return value says whether a match was made, so deselecting gives false just like a
        // first click.
        QVERIFY(!vm.tapTile(tile));
        QVERIFY(vm.selectedTileID().isEmpty());
        QVERIFY(m_env->effects().isEmpty());
    }

    void frozenBoardIgnoresEveryClick() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{5}, false, false);
        const auto pair = firstPair(vm).value();
        vm.tapTile(pair.first);
        // The freeze comes while one tile is selected. Both clicks below would otherwise have an
        // effect: the second tile would complete the match and the first would be deselected.
        vm.applyTileFreeze(3);
        m_env->clearEffects();
        QVERIFY(!vm.tapTile(pair.second));
        QVERIFY(!vm.tapTile(pair.first));
        QCOMPARE(vm.selectedTileID(), tileIdText(pair.first.id));
        QCOMPARE(vm.remainingTileCount(), static_cast<int>(vm.allTiles().size()));
        QVERIFY(m_env->effects().isEmpty());
    }

    // The stale-copy fault: the model acts on its own tiles, found by id, never on the copy.
    void aStaleCopyCannotForgeAMatch() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{6}, false, false);
        const auto pair = firstPair(vm).value();
        // A tile of another face, presented with the selected tile's face.
        DivozizTile forged;
        // The search wants a tile of another face that a line does join to the selected one. The
        // face is then the one obstacle, and a model that believed the copy's face would accept
        // the match.
        for (const auto& tile : vm.allTiles()) {
            if (!sameFace(tile, pair.first) && vm.board().connectionPath(pair.first, tile)) {
                forged = tile;
                break;
            }
        }
        // A default tile has no face, so this fails if the loop found no candidate and the forgery
        // would have been empty.
        QVERIFY(forged.val);
        forged.val = pair.first.val;
        vm.tapTile(pair.first);
        QVERIFY(!vm.tapTile(forged));
        QCOMPARE(vm.remainingTileCount(), static_cast<int>(vm.allTiles().size()));
        // A removed tile presented as live is ignored.
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // The copy claims to be live although the board's own tile with that id is already
        // removed. The board's state decides, so the click selects nothing.
        DivozizTile ghost = pair.second;
        ghost.isEmpty = false;
        vm.tapTile(ghost);
        QVERIFY(vm.selectedTileID().isEmpty());
        // Text that is no id of a tile gives a plain false, so callers may pass ids on unchecked.
        QVERIFY(!vm.tapTile(QStringLiteral("not a tile id")));
    }

    void matchLineLivesHalfASecond() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{7}, false, false);
        auto pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // The path is copied because the model clears its own after half a second.
        const auto path = vm.lastMatchPath();
        QVERIFY(path.size() >= 2);
        // Path points are shifted by one against tile positions, which leaves a border for lines
        // that run round the outside. A tile at (0, 0) has its point at (1, 1).
        QCOMPARE(path.front(), (GridPoint{pair.first.x + 1, pair.first.y + 1}));
        QCOMPARE(path.back(), (GridPoint{pair.second.x + 1, pair.second.y + 1}));
        QCOMPARE(vm.lastMatchPathPoints().size(), static_cast<int>(path.size()));
        // A second match 0.3 s later loses its line with the first one's clear.
        clock().advanceSeconds(0.3);
        pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        QVERIFY(!vm.lastMatchPath().empty());
        // Half a second has now passed since the first match but just 0.2 since the second. The
        // first match's clear takes whatever line is showing, so the newer one goes early.
        clock().advanceSeconds(0.2);
        QVERIFY(vm.lastMatchPath().empty());
    }

    void aMatchSendsItsEventBeforeTheTilesGo() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{8}, false, false);
        const auto pair = firstPair(vm).value();
        // The start value of -1 cannot be a tile count, so it tells a missing event apart from one
        // that arrived with an empty board.
        int liveAtEvent = -1;
        DivozizGameEvent seen;
        connect(&vm, &DivozizViewModel::gameEvents, this, [&](const DivozizGameEvent& e) {
            seen = e;
            liveAtEvent = vm.remainingTileCount();
        });
        QVERIFY(matchPair(vm, pair.first, pair.second));
        QCOMPARE(seen.kind, DivozizGameEvent::Kind::match);
        QCOMPARE(seen.tile1.id, pair.first.id);
        QCOMPARE(seen.tile2.id, pair.second.id);
        QCOMPARE(seen.tile2Map().value(QStringLiteral("x")).toInt(), pair.second.x);
        // The whole board is still live when the event arrives, so a listener can look up both
        // tiles before they are marked as removed.
        QCOMPARE(liveAtEvent, static_cast<int>(vm.allTiles().size()));
    }

    // ------------------------------------------------------------------ undo

    void onlyTheLastTenMatchesCanBeUndone() {
        DivozizViewModel vm;
        vm.setDifficulty(Difficulty::medium);
        vm.startNewGame(std::uint64_t{9}, false, false);
        // Twelve matches are two more than the history holds, so the two oldest steps must have
        // been dropped.
        for (int i = 0; i < 12; ++i) {
            const auto pair = firstPair(vm).value();
            QVERIFY(matchPair(vm, pair.first, pair.second));
        }
        QCOMPARE(vm.undoCount(), 10);
        ModelEnvironment::setOrbs(100);
        for (int i = 0; i < 10; ++i) {
            vm.undoMove();
        }
        // An undo costs 2 Orbs, so ten of them take 20 from the 100.
        QCOMPARE(ModelEnvironment::orbs(), 80);
        // Twelve matches minus ten undone leave two, which is four tiles that stay removed.
        QCOMPARE(vm.remainingTileCount(), static_cast<int>(vm.allTiles().size()) - 4);
        m_env->clearEffects();
        // With an empty history the call must cost nothing and play nothing. This differs from an
        // undo that is refused for lack of Orbs, which plays the error sound.
        vm.undoMove();
        QCOMPARE(ModelEnvironment::orbs(), 80);
        QVERIFY(m_env->effects().isEmpty());
    }

    void undoRestoresTheBoardScoreAndMultiplier() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{10}, false, false);
        EventLog events(vm);
        auto pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        clock().advanceSeconds(1);
        // The snapshot is taken after the first match, because one undo must lead back to this
        // point and not to the fresh deal.
        const auto tilesBefore = vm.allTiles();
        const qint64 scoreBefore = vm.currentScore();
        const double comboBefore = vm.comboMultiplier();
        pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // This is exactly the price of one undo, so the balance ends at 0 and the last undo of
        // this test can be refused.
        ModelEnvironment::setOrbs(2);
        m_env->clearEffects();
        vm.undoMove();
        QCOMPARE(ModelEnvironment::orbs(), 0);
        // Ids are compared too: an undo must bring back the same tiles, since views and selections
        // refer to them by id.
        QCOMPARE(vm.allTiles(), tilesBefore);
        QCOMPARE(vm.currentScore(), scoreBefore);
        QCOMPARE(vm.comboMultiplier(), comboBefore);
        QVERIFY(vm.lastMatchPath().empty());
        QCOMPARE(events.kinds.last(), QStringLiteral("undo"));
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("click")});
        // The chain runs on from the restored multiplier.
        clock().advanceSeconds(1);
        pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // The next pair scores 120, as the second of a chain does. If the undo had left the higher
        // multiplier in place it would score 140.
        QCOMPARE(vm.currentScore(), scoreBefore + 120);
        // Without Orbs the undo is refused and the history kept.
        const int waiting = vm.undoCount();
        m_env->clearEffects();
        vm.undoMove();
        QCOMPARE(vm.undoCount(), waiting);
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("error")});
    }

    // ------------------------------------------------------------------ clock and win

    void oneClockThatContinuesWhenRestarted() {
        DivozizViewModel vm;
        vm.startNewGame(std::nullopt, false, true);
        // The deal has already started the clock, so this second start must neither reset it nor
        // add another one.
        vm.startTimer();
        clock().advanceSeconds(2.5);
        // Time is counted in whole seconds, so 2.5 seconds show as 2.
        QCOMPARE(vm.timeElapsed(), 2);
        vm.startTimer();
        clock().advanceSeconds(1.0);
        QCOMPARE(vm.timeElapsed(), 3);
        // Exactly one tick may be waiting. A second timer running beside the first would show up
        // here even before the time went wrong.
        QCOMPARE(clock().scheduler().pendingCount(), std::size_t{1});
    }

    // A human win: clock stopped, record stored and paid, review win counted, experience that
    // includes the last pair, both leaderboards, the win sound, the victory screen.
    void humanWin() {
        DivozizViewModel vm;
        vm.setLayoutType(LayoutType::turtle);
        vm.startNewGame(std::uint64_t{11}, false, true);
        vm.enterPlaying();
        // The score right after each pair was scored (the first change after its match event).
        qint64 pairPoints = 0;
        // The final score also contains the time bonus, so the score of the last pair has to be
        // caught in between. The match event sets this flag before the score changes.
        bool matching = false;
        connect(&vm, &DivozizViewModel::gameEvents, this, [&](const DivozizGameEvent& e) {
            matching = e.kind == DivozizGameEvent::Kind::match;
        });
        connect(&vm, &DivozizViewModel::currentScoreChanged, this, [&] {
            // The exchange clears the flag while reading it, so the first change after a match is
            // recorded and the time bonus that follows is not.
            if (std::exchange(matching, false)) {
                pairPoints = vm.currentScore();
            }
        });
        QVERIFY(playToWin(vm, clock(), 2.0));
        const qint64 elapsed = vm.timeElapsed();
        QVERIFY(elapsed > 0);
        // The time is advanced after the win to show that the clock has stopped.
        clock().advanceSeconds(5);
        QCOMPARE(vm.timeElapsed(), elapsed);
        QCOMPARE(vm.gameState(), GameState::won);
        QVERIFY(vm.isNewRecord());
        QCOMPARE(vm.currentBestTime(), elapsed);
        QCOMPARE(Defaults::shared().integer(QStringLiteral("BestTime_2D_Easy"), 0), elapsed);
        QCOMPARE(ModelEnvironment::orbs(), 2);
        QCOMPARE(Defaults::shared().integer(QStringLiteral("LifetimeHumanWins"), 0), 1);
        // Each full second under the 120-second target is worth 10 points, so a win after 70
        // seconds earns 500. From 120 seconds on the bonus is 0 and never negative.
        const qint64 bonus = 10 * std::max<qint64>(0, 120 - elapsed);
        QCOMPARE(vm.currentScore(), pairPoints + bonus);
        // No experience was stored before, so the total equals this one score. That includes the
        // bonus and the last pair, which would be missing if the total were taken too early.
        QCOMPARE(vm.totalXP(), vm.currentScore());
        QCOMPARE(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0), vm.currentScore());
        const auto& submitted = GameCenterManager::shared().submissions();
        QCOMPARE(submitted.size(), std::size_t{2});
        QCOMPARE(submitted[0], (GameCenterManager::Submission{GameCenterManager::leaderboardTotalXP,
                                                              vm.totalXP()}));
        QCOMPARE(submitted[1],
                 (GameCenterManager::Submission{GameCenterManager::leaderboardBestTime, elapsed}));
        const QStringList effects = m_env->effects();
        // The win sound comes before the sound of the last match, because the win is handled while
        // that match is still being finished.
        QCOMPARE(effects.mid(effects.size() - 2), (QStringList{"win", "match"}));
        // Clearing the board leads to the win, never to a free reshuffle.
        EventLog after(vm);
        const int reshuffles = vm.autoShuffleCount();
        // One second is longer than the delay of a free reshuffle, so one scheduled by the emptied
        // board would have run by now.
        clock().advanceSeconds(1);
        QCOMPARE(vm.autoShuffleCount(), reshuffles);
        QVERIFY(after.kinds.isEmpty());
    }

    void botAndDuelWins_data() {
        QTest::addColumn<bool>("bot");
        QTest::addColumn<bool>("duel");
        QTest::addColumn<bool>("records");
        QTest::addColumn<bool>("reviewWin");
        // Two switches give four outcomes, and the ordinary human win is covered by humanWin. A
        // bot sets no record on either board, while the player's duel board sets records but does
        // not count towards the lifetime wins.
        QTest::newRow("Watch Bot Play") << true << false << false << false;
        QTest::newRow("the player's duel board") << false << true << true << false;
        QTest::newRow("the duel bot's board") << true << true << false << false;
    }
    void botAndDuelWins() {
        QFETCH(bool, bot);
        QFETCH(bool, duel);
        QFETCH(bool, records);
        QFETCH(bool, reviewWin);
        DivozizViewModel vm(BoardShape::classicSquare);
        // Both roles are set before the deal, so the whole game and its win are judged under them.
        vm.setAutoPlaying(bot);
        vm.setDuelBoard(duel);
        vm.setLayoutType(LayoutType::cross);
        vm.startNewGame(std::uint64_t{12}, false, true);
        QVERIFY(playToWin(vm, clock(), 1.5));
        QCOMPARE(vm.gameState(), GameState::won);
        QVERIFY(m_env->effects().contains(QStringLiteral("win")));
        // Experience is added for all three rows, bot games included, so this check does not
        // depend on the row.
        QCOMPARE(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0), vm.currentScore());
        QCOMPARE(vm.isNewRecord(), records);
        QCOMPARE(Defaults::shared().contains(QStringLiteral("BestTime_2D_Easy")), records);
        // The 2 Orbs are the reward for a record, so they are missing wherever no record is kept.
        QCOMPARE(ModelEnvironment::orbs(), records ? 2 : 0);
        QCOMPARE(Defaults::shared().integer(QStringLiteral("LifetimeHumanWins"), 0),
                 reviewWin ? 1 : 0);
        // Submissions depend on the bot switch alone: the player's duel board does submit.
        QCOMPARE(GameCenterManager::shared().submissions().empty(), bot);
    }

    // The zero-time fault: 0 reads back as "no record", so no time below a second is kept.
    void aBoardClearedInNoTimeSetsNoRecord() {
        DivozizViewModel vm;
        vm.setLayoutType(LayoutType::turtle);
        vm.startNewGame(std::uint64_t{13}, false, true);
        // A step of 0.0 seconds plays the board without moving the clock, so the elapsed time at
        // the win is 0.
        QVERIFY(playToWin(vm, clock(), 0.0));
        QCOMPARE(vm.timeElapsed(), 0);
        QVERIFY(!vm.isNewRecord());
        QVERIFY(!Defaults::shared().contains(QStringLiteral("BestTime_2D_Easy")));
        QCOMPARE(ModelEnvironment::orbs(), 0);
        // The same seed deals the same board, so the two runs below take the same number of steps
        // and reach equal times.
        vm.startNewGame(std::uint64_t{13}, false, true);
        QVERIFY(playToWin(vm, clock(), 1.0));
        QVERIFY(vm.isNewRecord());
        QCOMPARE(ModelEnvironment::orbs(), 2);
        const qint64 record = vm.timeElapsed();
        // The same board in the same time again: equal is no record, and nothing is paid.
        vm.startNewGame(std::uint64_t{13}, false, true);
        QVERIFY(playToWin(vm, clock(), 1.0));
        QCOMPARE(vm.timeElapsed(), record);
        QVERIFY(!vm.isNewRecord());
        QCOMPARE(ModelEnvironment::orbs(), 2);
        // The record also became the target time, replacing the default for the difficulty.
        QCOMPARE(vm.targetTime(), static_cast<double>(record));
    }

    // The cached-experience fault: each board adds to the one stored total.
    void experienceIsOneTotalForEveryBoard() {
        Defaults::shared().set(DivozizViewModel::kTotalXPKey, qint64{1000});
        // Both models exist before either wins. A total read once at construction would still be
        // 1000 in the second one and would overwrite the first one's gain.
        DivozizViewModel main;
        DivozizViewModel duel(BoardShape::classicSquare);
        main.setLayoutType(LayoutType::turtle);
        duel.setLayoutType(LayoutType::cross);
        main.startNewGame(std::uint64_t{14}, false, false);
        duel.startNewGame(std::uint64_t{15}, false, false);
        QVERIFY(playToWin(main, clock()));
        const qint64 first = main.currentScore();
        // The duel board has not finished anything yet, so it can show this total only by reading
        // the stored value anew.
        QCOMPARE(duel.totalXP(), 1000 + first);
        QVERIFY(playToWin(duel, clock()));
        const qint64 total = 1000 + first + duel.currentScore();
        QCOMPARE(Defaults::shared().integer(DivozizViewModel::kTotalXPKey, 0), total);
        QCOMPARE(main.totalXP(), total);
        QCOMPARE(duel.totalXP(), total);
    }

    void crossingARankBoundarySetsRankUp_data() {
        QTest::addColumn<qint64>("xpBefore");
        QTest::addColumn<bool>("rankUp");
        // Just 10 points are missing to the boundary, and a first pair alone is worth 100, so the
        // outcome does not depend on how fast the board is played.
        QTest::newRow("from 4990 past 5000") << qint64{4990} << true;
        QTest::newRow("within Disciple") << qint64{6000} << false;
    }
    void crossingARankBoundarySetsRankUp() {
        QFETCH(qint64, xpBefore);
        QFETCH(bool, rankUp);
        Defaults::shared().set(DivozizViewModel::kTotalXPKey, xpBefore);
        DivozizViewModel vm;
        vm.setLayoutType(LayoutType::turtle);
        vm.startNewGame(std::uint64_t{16}, false, false);
        QVERIFY(playToWin(vm, clock()));
        QCOMPARE(vm.isRankUp(), rankUp);
    }

    // ------------------------------------------------------------------ paid helps

    void paidShuffle_data() {
        QTest::addColumn<qint64>("orbs");
        QTest::addColumn<bool>("accepted");
        // The price is 3 Orbs: 2 are refused and stay in place, and 3 are accepted and leave 0.
        QTest::newRow("2 Orbs") << qint64{2} << false;
        QTest::newRow("3 Orbs") << qint64{3} << true;
    }
    void paidShuffle() {
        QFETCH(qint64, orbs);
        QFETCH(bool, accepted);
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{17}, false, false);
        const auto before = vm.allTiles();
        ModelEnvironment::setOrbs(orbs);
        m_env->clearEffects();
        // The shuffle's event comes once the board is final (the fault: it came before the
        // retries, so a duel opponent was sent a board that was then re-dealt).
        std::vector<DivozizTile> atEvent;
        int shuffles = 0;
        connect(&vm, &DivozizViewModel::gameEvents, this, [&](const DivozizGameEvent& e) {
            if (e.kind == DivozizGameEvent::Kind::shuffle) {
                ++shuffles;
                // The board is copied as the listener sees it and compared with the final one
                // below. A difference would mean that the event went out too early.
                atEvent = vm.allTiles();
            }
        });
        vm.shuffleBoard(false);
        if (!accepted) {
            // A refused shuffle must leave no trace apart from the error sound: same tiles, no
            // undo step, same balance and no event.
            QCOMPARE(vm.allTiles(), before);
            QCOMPARE(vm.undoCount(), 0);
            QCOMPARE(ModelEnvironment::orbs(), orbs);
            QCOMPARE(m_env->effects(), QStringList{QStringLiteral("error")});
            QCOMPARE(shuffles, 0);
            return;
        }
        QCOMPARE(ModelEnvironment::orbs(), 0);
        // A paid shuffle becomes an undo step, unlike the free one after a dead end.
        QCOMPARE(vm.undoCount(), 1);
        // The rotation is in degrees, so one shuffle adds one full turn for the views to animate.
        QCOMPARE(vm.shuffleRotation(), 360.0);
        QCOMPARE(m_env->effects(), (QStringList{"click", "shuffle"}));
        QCOMPARE(shuffles, 1);
        QCOMPARE(atEvent, vm.allTiles());
        QVERIFY(vm.hasAvailableMoves());
        // An undo takes the shuffle back.
        ModelEnvironment::setOrbs(2);
        vm.undoMove();
        QCOMPARE(vm.allTiles(), before);
    }

    void hint_data() {
        QTest::addColumn<qint64>("orbs");
        QTest::addColumn<bool>("deadEnd");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<qint64>("orbsAfter");
        // The Orb is taken when a pair is shown. At a dead end the search finds nothing and the
        // Orb is kept, and without an Orb the request is refused.
        QTest::newRow("1 Orb and a pair") << qint64{1} << false << "hint" << qint64{0};
        QTest::newRow("1 Orb and no pair") << qint64{1} << true << "notfound" << qint64{1};
        QTest::newRow("no Orb") << qint64{0} << false << "error" << qint64{0};
    }
    void hint() {
        QFETCH(qint64, orbs);
        QFETCH(bool, deadEnd);
        QFETCH(QString, effect);
        QFETCH(qint64, orbsAfter);
        std::optional<std::pair<DivozizTile, DivozizTile>> last;
        auto vm = boardBeforeADeadEnd(last);
        QVERIFY(vm);
        // Playing the last pair leaves the board without a move. The free reshuffle cannot step
        // in, because the clock does not advance before the hint is asked for.
        if (deadEnd) {
            QVERIFY(matchPair(*vm, last->first, last->second));
        }
        // The pair is looked up before the hint so that it can be compared with the two ids shown.
        // It is empty at a dead end and is not read in that row.
        const auto expected = firstPair(*vm);
        ModelEnvironment::setOrbs(orbs);
        m_env->clearEffects();
        vm->showHint();
        QCOMPARE(m_env->effects(), QStringList{effect});
        QCOMPARE(ModelEnvironment::orbs(), orbsAfter);
        if (effect != QStringLiteral("hint")) {
            QVERIFY(vm->hintedTiles().isEmpty());
            return;
        }
        QCOMPARE(vm->hintedTiles(),
                 (QStringList{tileIdText(expected->first.id), tileIdText(expected->second.id)}));
        const int row = vm->tiles()->rowOf(tileIdText(expected->first.id));
        QVERIFY(
            vm->tiles()->data(vm->tiles()->index(row), DivozizTileModel::IsHintedRole).toBool());
        QCOMPARE(vm->hintOpacity(), 1.0);
        clock().advanceSeconds(1.5);
        // The fading and the list of ids are separate: after 1.5 seconds the highlight is
        // invisible although the ids are still held.
        QCOMPARE(vm->hintOpacity(), 0.0);
        QCOMPARE(vm->hintedTiles().size(), 2);  // the ids stay until the next match
        QVERIFY(matchPair(*vm, expected->first, expected->second));
        QVERIFY(vm->hintedTiles().isEmpty());
    }

    // ------------------------------------------------------------------ free reshuffle

    void aDeadEndIsReshuffledForFree() {
        std::optional<std::pair<DivozizTile, DivozizTile>> last;
        auto vm = boardBeforeADeadEnd(last);
        QVERIFY(vm);
        EventLog events(*vm);
        QVERIFY(matchPair(*vm, last->first, last->second));
        QCOMPARE(vm->autoShuffleCount(), 1);
        QVERIFY(!vm->hasAvailableMoves());
        // The board is checked at 0.5 and again at 0.6 seconds, so the delay of the free reshuffle
        // lies between them. The pause lets the last match be seen before the tiles change.
        clock().advanceSeconds(0.5);
        QVERIFY(!vm->hasAvailableMoves());
        // The sounds of the last match are cleared, so the shuffle sound found below comes from
        // the reshuffle.
        m_env->clearEffects();
        const int undoSteps = vm->undoCount();
        clock().advanceSeconds(0.1);
        QVERIFY(vm->hasAvailableMoves());
        QCOMPARE(events.kinds.last(), QStringLiteral("shuffle"));
        QVERIFY(m_env->effects().contains(QStringLiteral("shuffle")));
        QCOMPARE(vm->undoCount(), undoSteps);  // the free shuffle is no undo step
        QCOMPARE(vm->shuffleRotation(), 360.0);
    }

    // Two duel boards that play the same moves stay identical through every re-deal: the face a
    // re-deal gives its pair depends only on the board.
    void twinBoardsStayIdenticalThroughReshuffles() {
        DivozizViewModel a(BoardShape::classicSquare);
        DivozizViewModel b(BoardShape::classicSquare);
        a.set3DMode(true);
        a.setLayoutType(LayoutType::pyramid);
        b.copyBoardSettings(a);
        a.startNewGame(std::uint64_t{0xfeedULL}, false, false);
        b.startNewGame(std::uint64_t{0xfeedULL}, false, false);
        // The limit of 400 steps ends the loop if the board cannot be won, and the check for the
        // win after the loop then fails.
        for (int step = 0; step < 400 && a.gameState() != GameState::won; ++step) {
            // Steps 3, 10, 17 and so on add a re-deal in the middle of play, so the boards are
            // tested on more than the dead ends they happen to meet.
            if (step % 7 == 3) {
                a.applyShuffleStorm();
                b.applyShuffleStorm();
            }
            // The move is searched on one board and used on both by index. That is valid because
            // the boards are compared after each move, and indices are needed because the ids
            // differ.
            const auto hint = a.board().findHint();
            if (!hint) {
                // No move is left on either board. Both run on the same clock, so one second lets
                // both free reshuffles happen before the comparison.
                clock().advanceSeconds(1.0);
                QCOMPARE(withoutIds(a.allTiles()), withoutIds(b.allTiles()));
                continue;
            }
            const auto i = hint->first;
            const auto k = hint->second;
            QVERIFY(matchPair(a, a.allTiles()[i], a.allTiles()[k]));
            QVERIFY(matchPair(b, b.allTiles()[i], b.allTiles()[k]));
            QCOMPARE(withoutIds(a.allTiles()), withoutIds(b.allTiles()));
        }
        QCOMPARE(a.gameState(), GameState::won);
        // Having equal tiles at the end is not enough, since both boards are empty by then. Equal
        // generators show that the two also consumed the same draws on the way.
        QVERIFY(a.seededRNG() == b.seededRNG());
    }

    // ------------------------------------------------------------------ duel hooks

    void progressAndRemainingTiles() {
        DivozizViewModel vm;
        // No tiles have been dealt yet, so the share of removed tiles has to be defined as 0
        // rather than divided by zero.
        QCOMPARE(vm.progress(), 0.0);
        vm.setDifficulty(Difficulty::hard);
        vm.setLayoutType(LayoutType::turtle);  // 96 positions on the landscape board
        vm.startNewGame(std::uint64_t{18}, false, false);
        const int all = static_cast<int>(vm.allTiles().size());
        QCOMPARE(all, 96);
        for (int i = 0; i < 12; ++i) {
            const auto pair = firstPair(vm).value();
            QVERIFY(matchPair(vm, pair.first, pair.second));
        }
        // Twelve pairs take 24 of the 96 tiles, which leaves 72 and makes the progress 24 / 96 =
        // 0.25.
        QCOMPARE(vm.remainingTileCount(), 72);
        QCOMPARE(vm.progress(), 0.25);
    }

    void shuffleStormIsFreeSilentAndAlwaysReDeals() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{19}, false, false);
        // The board still has moves, which shows that a storm re-deals without waiting for a dead
        // end.
        QVERIFY(vm.hasAvailableMoves());
        const auto before = vm.allTiles();
        const auto rngBefore = vm.seededRNG();
        ModelEnvironment::setOrbs(5);
        EventLog events(vm);
        m_env->clearEffects();
        vm.applyShuffleStorm();
        QCOMPARE(events.kinds, QStringList{QStringLiteral("shuffle")});
        QVERIFY(m_env->effects().isEmpty());
        QCOMPARE(ModelEnvironment::orbs(), 5);
        QCOMPARE(vm.undoCount(), 0);
        QCOMPARE(vm.shuffleRotation(), 360.0);
        // The storm draws from the board's seeded generator and not from a separate source of
        // chance, so two duel boards hit by the same storm can stay alike.
        QVERIFY(vm.seededRNG() != rngBefore);
        QVERIFY(withoutIds(vm.allTiles()) != withoutIds(before));
        QVERIFY(vm.hasAvailableMoves());
    }

    void aSecondFreezeDoesNotExtendTheFirst() {
        DivozizViewModel vm;
        vm.applyTileFreeze(3);
        clock().advanceSeconds(2);
        // The second freeze comes at 2 seconds and is ignored while the first runs. The board
        // thaws at 3 seconds; an extension would have kept it frozen until 5.
        vm.applyTileFreeze(3);
        QVERIFY(vm.isFrozen());
        clock().advanceSeconds(1);
        QVERIFY(!vm.isFrozen());
        vm.applyFogOfWar(5);
        // The fog is checked just before and exactly at its 5 seconds, so the end belongs to the
        // cleared state.
        clock().advanceSeconds(4.9);
        QVERIFY(vm.isFogged());
        clock().advanceSeconds(0.1);
        QVERIFY(!vm.isFogged());
    }

    // Lifting the effects cancels their resets: a later effect runs its own full time.
    void liftedEffectsLeaveNoResetBehind() {
        DivozizViewModel vm;
        vm.applyTileFreeze(3);
        vm.applyFogOfWar(5);
        clock().advanceSeconds(1);
        // The first effects would have ended at 3 and 5 seconds. Lifting them at 1 second must
        // also remove those two waiting resets.
        vm.clearDuelEffects();
        QVERIFY(!vm.isFrozen() && !vm.isFogged());
        clock().advanceSeconds(1);
        vm.applyTileFreeze(3);
        vm.applyFogOfWar(5);
        // The new effects began at 2 seconds, so this is 4.999. The old reset of the freeze, due
        // at 3, would have thawed the board by now.
        clock().advanceSeconds(2.999);
        QVERIFY(vm.isFrozen() && vm.isFogged());
        clock().advanceSeconds(0.001);
        // At 5 seconds the new freeze ends on time. The first fog would have ended at this same
        // moment, so the fog still being there proves that its old reset is gone.
        QVERIFY(!vm.isFrozen() && vm.isFogged());
        clock().advanceSeconds(2);
        QVERIFY(!vm.isFogged());
    }

    void aReleasedBoardLeavesItsTasksBehind() {
        // The board is held by pointer so that it can be destroyed in the middle of the test while
        // the clock lives on.
        auto vm = std::make_unique<DivozizViewModel>();
        vm->startNewGame(std::uint64_t{20}, false, true);
        vm->applyTileFreeze(3);
        vm.reset();
        // A clock tick and the end of the freeze would both fall within these five seconds. The
        // test passes if neither of them reaches the destroyed object.
        clock().advanceSeconds(5);  // nothing runs on the released board
    }
};

QTEST_GUILESS_MAIN(BoardPlayTest)
#include "tst_BoardPlay.moc"
