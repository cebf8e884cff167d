// The Bump game model on a virtual clock: moves that slide and settle, input queued during a
// slide, undo and hint with their Orbs, the settlement's feedback in its order, Classic wins and
// losses, Journey stars and limits, the Zen rescue, and games the bot has touched.
#include <QSignalSpy>
#include <QTest>

#include "bump/BumpModelFixture.h"
#include "bump/rules/MoveSearch.h"
#include "foundation/AppLanguageStore.h"

using namespace bumptest;
using D = MergeDirection;

namespace {

// A 4 x 4 board with the given rows on top and empty rows below.
std::vector<std::int64_t> rows4(std::initializer_list<std::vector<std::int64_t>> rows) {
    std::vector<std::int64_t> cells;
    for (const auto& row : rows) {
        cells.insert(cells.end(), row.begin(), row.end());
    }
    cells.resize(16, 0);
    return cells;
}

std::optional<D> anyMovingDirection(const MergeGame& game) {
    for (D direction : kAllMergeDirections) {
        if (game.slideCells(direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

}  // namespace

class MergeGameModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<MergeGameModel> m_model;

    ModelEnvironment& env() { return *m_env; }
    MergeGameModel& model() { return *m_model; }
    void settle() { env().clock().advance(MergeGameModel::kSlide); }
    // A game of the mode with the position on its board.
    void play(const MergeMode& mode, const MergeGame::Snapshot& at) {
        model().newGame(mode, 1);
        QVERIFY(model().loadPosition(at));
        env().clearEffects();
    }
    void waitForHint() {
        QVERIFY(waitFor([&] { return !model().hintPending(); }));
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        m_model = std::make_unique<MergeGameModel>(env().progress());
    }
    void cleanup() {
        m_model.reset();
        m_env.reset();
    }

    void startsAClassicFourByFourWithTwoTiles();
    void moveSlidesTheTilesThenSettlesThem();
    void directionDuringTheSlideIsPlayedAfterIt();
    void directionThatChangesNothingSoundsAnError();
    void historyKeepsTheLastSixtyMoves();
    void undoBringsBackTheSameNewTile();
    void undoAndHintCostAnOrbOutsideZen_data();
    void undoAndHintCostAnOrbOutsideZen();
    void undoIsRefusedWhileSlidingAndAfterAJourneyWin();
    void undoAfterALossPlaysOn();
    void hintShowsTheSearchDirection();
    void hintForABoardThatMovedOnShowsNoArrow();
    void hintIsRefusedWhileAnArrowShows();
    void settlementRunsInItsOrder();
    void twoSparkingMergesMakeTwoSparksAndRuns();
    void kongBannerForTwoEqualMergesInALine();
    void suitToastOncePerSuitAndGame();
    void firstEightWanRaisesTheBannerAndPlaysOn();
    void eightWanThatLeavesNoMoveWinsThenLoses();
    void journeyStarsByParAndAssistance_data();
    void journeyStarsByParAndAssistance();
    void journeyMoveLimit_data();
    void journeyMoveLimit();
    void zenRescueClearsTheSmallestTiles();
    void newGameResetsTheGameAndCallsTheHook();
    void newGameWithinTheSlideDropsTheOldSettlement();
    void newClassicBestIsStoredAtOnce();
    void botMovesEarnNothingButThePlayersLaterMovesDo_data();
    void botMovesEarnNothingButThePlayersLaterMovesDo();
    void botGameShowsTheToastButPaysNoBonus();
    void labEffectsLeaveTheGameAlone();
};

void MergeGameModelTest::startsAClassicFourByFourWithTwoTiles() {
    bool hooked = false;
    MergeGameModel fresh(env().progress());
    fresh.setOnNewGame([&] { hooked = true; });
    QCOMPARE(fresh.n(), 4);
    QVERIFY(fresh.mode() == MergeMode::classic(4));
    QCOMPARE(fresh.tiles().size(), std::size_t(2));
    QCOMPARE(fresh.tiles()[0].id, 1);
    QCOMPARE(fresh.tiles()[1].id, 2);
    QCOMPARE(fresh.outcome(), MergeOutcome::playing);
    QVERIFY(!fresh.movesLeft());
    QVERIFY(!hooked);
}

void MergeGameModelTest::moveSlidesTheTilesThenSettlesThem() {
    play(MergeMode::classic(4), position(rows4({{1, 1, 0, 0}, {0, 0, 0, 2}})));
    const auto before = model().tiles();
    QCOMPARE(before.size(), std::size_t(3));
    const int a = before[0].id, b = before[1].id, c = before[2].id;

    model().move(D::left);
    // At once: the board has moved, the arrow shows and the tiles slide; the pair dies into 0.
    QVERIFY(model().animating());
    QCOMPARE(model().moves(), 1);
    QCOMPARE(model().tileTransition(), MergeGameModel::TileTransition::slide);
    QVERIFY(model().flash() && model().flash()->direction == D::left);
    const std::vector<MergeBoardTile> sliding{
        {a, 1, 0, true, false, false}, {b, 1, 0, true, false, false}, {c, 2, 4}};
    QCOMPARE(model().tiles(), sliding);
    QCOMPARE(model().tileList()->rowCount(), 3);

    settle();
    QVERIFY(!model().animating());
    QCOMPARE(model().tileTransition(), MergeGameModel::TileTransition::settle);
    const auto& settled = model().tiles();
    QCOMPARE(settled.size(), std::size_t(3));
    QCOMPARE(settled[0], (MergeBoardTile{c, 2, 4}));
    QCOMPARE(settled[1], (MergeBoardTile{c + 1, 2, 0, false, true, false}));
    QVERIFY(settled[2].fresh && settled[2].id == c + 2);
    QCOMPARE(model().game().cells()[static_cast<std::size_t>(settled[2].index)], settled[2].level);
    // The list model went along row by row: the tile that slid kept its row.
    QCOMPARE(model()
                 .tileList()
                 ->data(model().tileList()->index(0), MergeTileListModel::TileIdRole)
                 .toInt(),
             c);

    env().clock().advance(MergeGameModel::kFlashTime);
    QVERIFY(!model().flash());
}

void MergeGameModelTest::directionDuringTheSlideIsPlayedAfterIt() {
    play(MergeMode::classic(4), position(rows4({{1, 0, 0, 0}, {0, 2, 0, 0}})));
    model().move(D::right);
    model().move(D::left);
    // The newest direction replaces one queued before it.
    model().move(D::down);
    QCOMPARE(model().moves(), 1);
    QCOMPARE(model().pending(), std::optional<D>(D::down));
    QCOMPARE(model().historySize(), std::size_t(1));

    settle();
    // Played at once after the settlement, so the second slide is already running.
    QCOMPARE(model().moves(), 2);
    QVERIFY(model().animating());
    QVERIFY(!model().pending());
    QVERIFY(model().flash() && model().flash()->direction == D::down);
    settle();
    QVERIFY(!model().animating());
}

void MergeGameModelTest::directionThatChangesNothingSoundsAnError() {
    env().setOrbs(1);
    play(MergeMode::classic(4), position(rows4({{2, 3, 0, 0}, {3, 2, 0, 0}})));
    model().hint();
    waitForHint();
    QVERIFY(model().hintDirection());
    const auto hintShown = model().hintDirection();
    env().clearEffects();

    model().move(D::left);
    QCOMPARE(env().effects(), QStringList{QStringLiteral("error")});
    QCOMPARE(model().moves(), 0);
    QCOMPARE(model().historySize(), std::size_t(0));
    QVERIFY(!model().animating());
    QCOMPARE(model().hintDirection(), hintShown);
}

void MergeGameModelTest::historyKeepsTheLastSixtyMoves() {
    model().newGame(MergeMode::zen(4), 99);
    for (int played = 0; played < 61; ++played) {
        const auto direction = anyMovingDirection(model().game());
        QVERIFY(direction);
        model().move(*direction);
        settle();
    }
    QCOMPARE(model().historySize(), MergeGameModel::kHistoryLimit);
    int undone = 0;
    while (model().canUndo()) {
        model().undo();
        ++undone;
        QVERIFY(undone <= 60);
    }
    QCOMPARE(undone, 60);
    // The oldest move cannot be taken back: the board is the one after the first move.
    QCOMPARE(model().moves(), 1);
}

void MergeGameModelTest::undoBringsBackTheSameNewTile() {
    model().newGame(MergeMode::zen(4), 2024);
    const auto direction = anyMovingDirection(model().game());
    QVERIFY(direction);
    const MergeGame before = model().game();
    model().move(*direction);
    settle();
    const MergeGame after = model().game();

    model().undo();
    QCOMPARE(model().game(), before);
    QVERIFY(model().assisted());
    // The rebuilt tiles stand where the board says, every one with a new id.
    QCOMPARE(model().tiles().size(),
             std::size_t(std::count_if(before.cells().begin(), before.cells().end(),
                                       [](std::int64_t level) { return level != 0; })));
    QCOMPARE(model().tileTransition(), MergeGameModel::TileTransition::none);

    model().move(*direction);
    settle();
    QCOMPARE(model().game(), after);
}

void MergeGameModelTest::undoAndHintCostAnOrbOutsideZen_data() {
    QTest::addColumn<bool>("zen");
    QTest::addColumn<int>("orbs");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("orbsAfter");
    QTest::newRow("classic with two Orbs") << false << 2 << true << 0;
    QTest::newRow("classic with no Orb") << false << 0 << false << 0;
    QTest::newRow("zen with no Orb") << true << 0 << true << 0;
    QTest::newRow("zen keeps its Orbs") << true << 3 << true << 3;
}

void MergeGameModelTest::undoAndHintCostAnOrbOutsideZen() {
    QFETCH(bool, zen);
    QFETCH(int, orbs);
    QFETCH(bool, allowed);
    QFETCH(int, orbsAfter);
    model().newGame(zen ? MergeMode::zen(4) : MergeMode::classic(4), 31);
    model().move(*anyMovingDirection(model().game()));
    settle();
    env().setOrbs(orbs);
    env().clearEffects();
    QCOMPARE(model().canUndo(), allowed);
    QCOMPARE(model().canHint(), allowed);

    model().undo();
    QCOMPARE(model().historySize(), std::size_t(allowed ? 0 : 1));
    QCOMPARE(model().assisted(), allowed);
    model().hint();
    QCOMPARE(model().hintPending(), allowed);
    QCOMPARE(env().effects(), allowed ? QStringList{QStringLiteral("hint")} : QStringList{});
    waitForHint();
    QCOMPARE(env().orbs(), orbsAfter);
    if (allowed) {
        QCOMPARE(model().hintDirection(), bestMergeDirection(model().game()));
    } else {
        QVERIFY(!model().hintDirection());
    }
}

void MergeGameModelTest::undoIsRefusedWhileSlidingAndAfterAJourneyWin() {
    env().setOrbs(5);
    play(MergeMode::journey(*MergeLevelSpec::withId(1)),
         position(rows4({{4, 4, 0, 0}, {0, 0, 2, 0}})));
    model().move(D::down);
    settle();
    model().move(D::left);
    // While the tiles slide.
    model().undo();
    QCOMPARE(model().historySize(), std::size_t(2));
    settle();
    // 1 Bamboo is the goal of level 1.
    QCOMPARE(model().outcome(), MergeOutcome::won);
    const qint64 orbsAfterWin = env().orbs();
    QVERIFY(!model().canUndo());
    model().undo();
    QCOMPARE(model().outcome(), MergeOutcome::won);
    QCOMPARE(env().orbs(), orbsAfterWin);
    // A won Journey level takes no more moves, and no hint.
    model().move(D::right);
    model().hint();
    QCOMPARE(model().moves(), 2);
    QVERIFY(!model().hintPending());
}

void MergeGameModelTest::undoAfterALossPlaysOn() {
    env().setOrbs(1);
    // Left fills the last cell with a 2 Bing, which leaves the 3 x 3 board without a move.
    MergeGame::Snapshot stuck = position({5, 3, 2, 3, 4, 3, 0, 2, 3});
    stuck.rng = MergeRNG(rngSpawning(3, stuck, D::left, 2));
    play(MergeMode::classic(3), stuck);
    model().move(D::left);
    settle();
    QCOMPARE(model().outcome(), MergeOutcome::lost);
    QVERIFY(!model().canHint());
    // A lost game takes no moves until the undo.
    model().move(D::right);
    QCOMPARE(model().moves(), 1);
    model().undo();
    QCOMPARE(model().outcome(), MergeOutcome::playing);
    QCOMPARE(env().orbs(), 0);
    QCOMPARE(model().moves(), 0);
    model().move(D::left);
    QCOMPARE(model().moves(), 1);
    QVERIFY(model().animating());
}

void MergeGameModelTest::hintShowsTheSearchDirection() {
    env().setOrbs(1);
    model().newGame(MergeMode::classic(4), 5150);
    for (int i = 0; i < 12; ++i) {
        model().move(*anyMovingDirection(model().game()));
        settle();
    }
    const auto expected = bestMergeDirection(model().game());
    QSignalSpy shown(&model(), &MergeGameModel::hintDirectionChanged);
    model().hint();
    QVERIFY(model().assisted());
    QVERIFY(model().hintPending());
    // The answer arrives at a later turn of the event loop, from the search worker.
    QVERIFY(!model().hintDirection());
    waitForHint();
    QCOMPARE(model().hintDirection(), expected);
    QCOMPARE(model().hintDirectionValue(), mergeDirectionRaw(*expected));
    QCOMPARE(shown.count(), 1);
    // The next move that changes the board takes the arrow away.
    model().move(*expected);
    QVERIFY(!model().hintDirection());
}

void MergeGameModelTest::hintForABoardThatMovedOnShowsNoArrow() {
    // After a move; after an undo and another move (the same move count as when asked, on
    // another board); after a new game.
    for (int story = 0; story < 3; ++story) {
        env().setOrbs(5);
        play(MergeMode::classic(4), position(rows4({{1, 0, 0, 0}, {0, 2, 0, 0}})));
        model().move(D::right);
        settle();
        model().hint();
        switch (story) {
            case 0:
                model().move(D::left);
                break;
            case 1:
                model().undo();
                model().move(D::down);
                QCOMPARE(model().moves(), 1);
                break;
            case 2:
                model().newGame(MergeMode::classic(4), 8);
                break;
        }
        waitForHint();
        QVERIFY2(!model().hintDirection(), qPrintable(QString::number(story)));
        QVERIFY(!model().hintPending());
        settle();
    }
}

void MergeGameModelTest::hintIsRefusedWhileAnArrowShows() {
    env().setOrbs(3);
    model().newGame(MergeMode::classic(4), 77);
    model().hint();
    waitForHint();
    QVERIFY(model().hintDirection());
    QVERIFY(!model().canHint());
    model().hint();
    QVERIFY(!model().hintPending());
    QCOMPARE(env().orbs(), 2);
}

void MergeGameModelTest::settlementRunsInItsOrder() {
    // Three merges into 4 Bing and one into 1 Bamboo, from a board whose best was 8 Bing.
    play(MergeMode::classic(4),
         position(rows4({{4, 4, 2, 2}, {2, 2, 0, 0}, {2, 2, 0, 0}, {0, 0, 0, 3}})));
    QStringList log;
    connect(model().tileList(), &QAbstractItemModel::rowsInserted, this,
            [&] { log << QStringLiteral("tiles"); });
    connect(&MergeSound::shared(), &MergeSound::chimeStarted, this, [&](int level, int count) {
        log << QStringLiteral("chime %1 %2").arg(level).arg(count);
    });
    connect(model().sparkList(), &QAbstractItemModel::rowsInserted, this,
            [&] { log << QStringLiteral("spark"); });
    connect(&MergeSound::shared(), &MergeSound::runStarted, this,
            [&](int intensity) { log << QStringLiteral("run %1").arg(intensity); });
    connect(&model(), &MergeGameModel::levelUpChanged, this, [&] {
        if (model().levelUp()) {
            log << QStringLiteral("toast %1").arg(mergeSuitRaw(model().levelUp()->suit));
        }
    });
    connect(&model(), &MergeGameModel::moveSettled, this,
            [&] { log << QStringLiteral("settled"); });

    model().move(D::left);
    QVERIFY(!model().kongFlash());
    QVERIFY(log.isEmpty());
    const std::int64_t settledAt =
        env().clock().scheduler().nowMs() + MergeGameModel::kSlide.count();
    settle();
    QCOMPARE(log, (QStringList{QStringLiteral("tiles"), QStringLiteral("chime 5 4"),
                               QStringLiteral("spark"), QStringLiteral("run 1"),
                               QStringLiteral("toast 1"), QStringLiteral("settled")}));
    QCOMPARE(model().sparks().size(), std::size_t(1));
    QCOMPARE(model().sparks()[0].index, 0);
    QCOMPARE(model().sparks()[0].intensity, 1);

    // The chime falls from the highest level; the run rises after it.
    env().clock().advance(Scheduler::Duration(500));
    using Play = FakeMergeEngine::Play;
    const std::vector<Play> heard{{0, 5, settledAt},
                                  {1, 4, settledAt + 55},
                                  {2, 3, settledAt + 110},
                                  {3, 10, settledAt + 120},
                                  {4, 12, settledAt + 195}};
    QCOMPARE(env().engine().plays, heard);

    // The spark goes after 1.6 s, the toast after 2.4 s.
    env().clock().advance(Scheduler::Duration(1099));
    QCOMPARE(model().sparks().size(), std::size_t(1));
    env().clock().advance(Scheduler::Duration(1));
    QVERIFY(model().sparks().empty());
    QCOMPARE(model().sparkList()->rowCount(), 0);
    QVERIFY(model().levelUp());
    env().clock().advance(Scheduler::Duration(800));
    QVERIFY(!model().levelUp());
}

void MergeGameModelTest::twoSparkingMergesMakeTwoSparksAndRuns() {
    // 1 Wan and East in one move.
    play(MergeMode::zen(4), position(rows4({{8, 8, 0, 0}, {12, 12, 0, 0}, {2, 0, 0, 0}})));
    model().move(D::left);
    settle();
    const auto& sparks = model().sparks();
    QCOMPARE(sparks.size(), std::size_t(2));
    QCOMPARE(sparks[0].intensity, 2);
    QCOMPARE(sparks[0].level, 9);
    QCOMPARE(sparks[1].intensity, 3);
    QCOMPARE(sparks[1].level, 13);
    QCOMPARE(sparks[1].index, 4);
    env().clock().advance(Scheduler::Duration(1000));
    // The chime of East over two merges, a run of four and a run of six.
    QCOMPARE(env().engine().plays.size(), std::size_t(2 + 4 + 6));
}

void MergeGameModelTest::kongBannerForTwoEqualMergesInALine() {
    play(MergeMode::zen(4), position(rows4({{2, 2, 2, 2}, {3, 0, 0, 0}})));
    model().move(D::left);
    // Raised with the move, before the slide has ended.
    QVERIFY(model().kongFlash());
    const QString shown = model().kongFlashValue();
    QVERIFY(!shown.isEmpty());
    env().clock().advance(Scheduler::Duration(1099));
    QVERIFY(model().kongFlash());
    env().clock().advance(Scheduler::Duration(1));
    QVERIFY(!model().kongFlash());
}

void MergeGameModelTest::suitToastOncePerSuitAndGame() {
    // The best tile was a Bamboo: 1 Wan opens the Wan.
    play(MergeMode::zen(4), position(rows4({{8, 8, 0, 0}, {0, 0, 0, 2}})));
    QCOMPARE(model().suitsSeen(), mergeSuitRaw(MergeSuit::bamboo));
    model().move(D::left);
    settle();
    QVERIFY(model().levelUp());
    QCOMPARE(model().levelUp()->suit, MergeSuit::wan);
    QCOMPARE(model().levelUp()->level, 9);
    // The Orb bonus of a suit is paid the first time ever.
    QCOMPARE(env().orbs(), 2);
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.suit.2"), false));
    env().clock().advance(MergeGameModel::kToastTime);
    QVERIFY(!model().levelUp());

    // 2 Wan later in the game opens nothing new.
    QVERIFY(model().loadPosition(position(rows4({{9, 9, 0, 0}, {0, 0, 0, 2}}))));
    model().move(D::left);
    settle();
    QCOMPARE(model().game().best(), 10);
    QVERIFY(!model().levelUp());
}

void MergeGameModelTest::firstEightWanRaisesTheBannerAndPlaysOn() {
    play(MergeMode::classic(4), position(rows4({{11, 11, 0, 0}, {2, 0, 0, 0}})));
    const qint64 winsBefore = env().humanWins();
    model().move(D::left);
    settle();
    QVERIFY(model().reachedWin());
    QVERIFY(model().showWinBanner());
    QCOMPARE(model().outcome(), MergeOutcome::playing);
    QCOMPARE(env().effects(), QStringList{QStringLiteral("win")});
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.won.4"), false));
    QVERIFY(env().progress().hasWon(4));
    QCOMPARE(env().humanWins(), winsBefore + 1);

    // The banner holds the board until it is put away.
    model().move(D::right);
    QCOMPARE(model().moves(), 1);
    model().setShowWinBanner(false);
    model().move(D::right);
    QCOMPARE(model().moves(), 2);
    settle();

    // A later 8 Wan of the same game does nothing more.
    env().clearEffects();
    QVERIFY(model().loadPosition(position(rows4({{12, 0, 0, 0}, {11, 11, 0, 0}}))));
    model().move(D::left);
    settle();
    QVERIFY(!model().showWinBanner());
    QCOMPARE(env().effects(), QStringList{});
    QCOMPARE(env().humanWins(), winsBefore + 1);
}

void MergeGameModelTest::eightWanThatLeavesNoMoveWinsThenLoses() {
    play(MergeMode::classic(2), position({11, 11, 3, 4}));
    model().move(D::left);
    settle();
    QVERIFY(model().reachedWin());
    QCOMPARE(model().outcome(), MergeOutcome::lost);
    QCOMPARE(env().effects(), (QStringList{QStringLiteral("win"), QStringLiteral("error")}));
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.won.2"), false));
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.2"), 0), 2048);
}

void MergeGameModelTest::journeyStarsByParAndAssistance_data() {
    QTest::addColumn<int>("movesBefore");
    QTest::addColumn<bool>("assisted");
    QTest::addColumn<int>("stars");
    QTest::newRow("at par") << 81 << false << 3;
    QTest::newRow("one over par") << 82 << false << 2;
    QTest::newRow("with a hint") << 10 << true << 1;
}

void MergeGameModelTest::journeyStarsByParAndAssistance() {
    QFETCH(int, movesBefore);
    QFETCH(bool, assisted);
    QFETCH(int, stars);
    // Level 3: 8 Bamboo within 150 moves, par 82.
    const MergeLevelSpec level = *MergeLevelSpec::withId(3);
    env().setOrbs(2);
    play(MergeMode::journey(level), position(rows4({{7, 7, 0, 0}, {2, 3, 0, 0}}), movesBefore));
    if (assisted) {
        model().hint();
        waitForHint();
        env().clearEffects();
    }
    const qint64 winsBefore = env().humanWins();
    model().move(D::left);
    settle();
    QCOMPARE(model().outcome(), MergeOutcome::won);
    QCOMPARE(model().earnedStars(), stars);
    QVERIFY(model().isNewBest());
    QCOMPARE(env().progress().stars(3), stars);
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.3"), 0), stars);
    QVERIFY(env().progress().isUnlocked(4));
    QCOMPARE(env().humanWins(), winsBefore + 1);
    QCOMPARE(env().effects().last(), QStringLiteral("win"));

    // The same stars again are no new best.
    play(MergeMode::journey(level), position(rows4({{7, 7, 0, 0}, {2, 3, 0, 0}}), movesBefore));
    if (assisted) {
        model().hint();
        waitForHint();
    }
    model().move(D::left);
    settle();
    QVERIFY(!model().isNewBest());
}

void MergeGameModelTest::journeyMoveLimit_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("outcome");
    QTest::newRow("150th move short of the goal") << int(D::down) << int(MergeOutcome::lost);
    QTest::newRow("150th move reaching the goal") << int(D::left) << int(MergeOutcome::won);
}

void MergeGameModelTest::journeyMoveLimit() {
    QFETCH(int, direction);
    QFETCH(int, outcome);
    const MergeLevelSpec level = *MergeLevelSpec::withId(3);
    model().newGame(MergeMode::journey(level), 3);
    QCOMPARE(model().movesLeft(), std::optional<std::int64_t>(150));
    QCOMPARE(model().movesLeftValue().toLongLong(), 150);
    play(MergeMode::journey(level), position(rows4({{7, 7, 0, 0}, {2, 3, 0, 0}}), 149));
    QCOMPARE(model().movesLeft(), std::optional<std::int64_t>(1));
    model().move(*mergeDirectionFromRaw(direction));
    settle();
    QCOMPARE(int(model().outcome()), outcome);
    QCOMPARE(model().movesLeft(), std::optional<std::int64_t>(0));
    QVERIFY(model().game().canMove());
    QCOMPARE(env().effects().last(),
             outcome == int(MergeOutcome::won) ? QStringLiteral("win") : QStringLiteral("error"));
}

void MergeGameModelTest::zenRescueClearsTheSmallestTiles() {
    // Left fills the last cell with a 2 Bing; the full board then holds three 2 Bing and no move.
    MergeGame::Snapshot stuck = position({5, 3, 2, 3, 4, 3, 0, 2, 3});
    stuck.rng = MergeRNG(rngSpawning(3, stuck, D::left, 2));
    play(MergeMode::zen(3), stuck);
    QSignalSpy notes(&model(), &MergeGameModel::zenNoteChanged);
    model().move(D::left);
    settle();
    QCOMPARE(model().outcome(), MergeOutcome::playing);
    QCOMPARE(model().zenNote(),
             std::optional<QString>(QStringLiteral("No moves left — cleared 3 small tiles")));
    const std::vector<std::int64_t> rescued{5, 3, 0, 3, 4, 3, 0, 3, 0};
    QCOMPARE(model().game().cells(), rescued);
    QCOMPARE(model().tileTransition(), MergeGameModel::TileTransition::rescue);
    QCOMPARE(model().tiles().size(), std::size_t(6));
    for (const MergeBoardTile& tile : model().tiles()) {
        QVERIFY(!tile.dying && !tile.merged && !tile.fresh);
    }
    QVERIFY(model().game().canMove());

    // The note follows the chosen language while it shows, and goes after 2.4 s.
    AppLanguageStore::shared().setSelected(AppLanguage::zhHans);
    QCOMPARE(model().zenNoteValue(), QStringLiteral("无路可走——已清除 3 张小牌"));
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    env().clock().advance(MergeGameModel::kZenNoteTime);
    QVERIFY(!model().zenNote());
    QCOMPARE(notes.count(), 4);
}

void MergeGameModelTest::newGameResetsTheGameAndCallsTheHook() {
    int hooks = 0;
    model().setOnNewGame([&] { ++hooks; });
    QSignalSpy rooms(&model(), &MergeGameModel::roomChangeRequested);
    play(MergeMode::classic(4), position(rows4({{11, 11, 0, 0}, {2, 0, 0, 0}})));
    model().move(D::left);
    settle();
    QVERIFY(model().showWinBanner());
    env().progress().setLiveBest(5, 9000);
    const int nextId = model().nextTileId();

    model().newGame(MergeMode::zen(6));
    QCOMPARE(hooks, 2);
    QCOMPARE(rooms.count(), 2);
    // The best scores not yet stored are stored first.
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.5"), 0), 9000);
    QCOMPARE(model().n(), 6);
    QCOMPARE(model().modeKind(), MergeGameModel::ModeKind::zen);
    QCOMPARE(model().historySize(), std::size_t(0));
    QVERIFY(!model().reachedWin() && !model().showWinBanner() && !model().assisted());
    QVERIFY(!model().flash() && !model().levelUp() && !model().kongFlash());
    QVERIFY(model().sparks().empty());
    QCOMPARE(model().outcome(), MergeOutcome::playing);
    QCOMPARE(model().tiles().size(), std::size_t(2));
    QCOMPARE(model().tiles()[0].id, nextId);
    QCOMPARE(model().suitsSeen(), 0);
}

void MergeGameModelTest::newGameWithinTheSlideDropsTheOldSettlement() {
    play(MergeMode::classic(4), position(rows4({{1, 1, 0, 0}, {0, 0, 0, 2}})));
    model().move(D::left);
    env().clock().advance(Scheduler::Duration(60));
    model().newGame(MergeMode::classic(4), 4242);
    const auto fresh = model().tiles();
    env().clock().advance(Scheduler::Duration(500));
    // No phantom tiles of the old move on the new board, and none of its sounds.
    QCOMPARE(model().tiles(), fresh);
    QCOMPARE(model().tiles().size(), std::size_t(2));
    QVERIFY(!model().animating());
    QCOMPARE(model().moves(), 0);
    QVERIFY(env().engine().plays.empty());
    // The new game plays normally.
    model().move(*anyMovingDirection(model().game()));
    settle();
    QCOMPARE(model().moves(), 1);
}

void MergeGameModelTest::newClassicBestIsStoredAtOnce() {
    Defaults::shared().set(MergeProgress::bestKey(4), qint64(5000));
    play(MergeMode::classic(4), position(rows4({{1, 1, 0, 0}}), 40, 4999));
    model().move(D::left);
    settle();
    QCOMPARE(model().score(), 5001);
    // Stored with the move, not at some later flush: quitting now keeps it.
    QCOMPARE(Defaults::shared().integer(MergeProgress::bestKey(4), 0), 5001);
    QCOMPARE(env().progress().best(4), 5001);
}

void MergeGameModelTest::botMovesEarnNothingButThePlayersLaterMovesDo_data() {
    QTest::addColumn<bool>("journey");
    QTest::addColumn<bool>("playerWins");
    QTest::newRow("journey won by the bot") << true << false;
    QTest::newRow("journey won by the player after the bot") << true << true;
    QTest::newRow("classic 8 Wan by the bot") << false << false;
    QTest::newRow("classic 8 Wan by the player after the bot") << false << true;
}

// The bot's help is no Undo or Hint, and only the settlement of a move the bot played keeps its
// rewards from the player: once the player takes over, the player's own moves count. A player
// who let the bot play once and then wins a Journey level earns its stars and the next level.
void MergeGameModelTest::botMovesEarnNothingButThePlayersLaterMovesDo() {
    QFETCH(bool, journey);
    QFETCH(bool, playerWins);
    const MergeMode mode =
        journey ? MergeMode::journey(*MergeLevelSpec::withId(4)) : MergeMode::classic(4);
    // 1 Wan is level 4's goal; the 8 Wan wins Classic. Both sit one move away.
    const auto cells =
        journey ? rows4({{8, 8, 0, 0}, {0, 0, 0, 2}}) : rows4({{11, 11, 0, 0}, {0, 0, 0, 2}});
    play(mode, position(cells, 0, 100));
    const qint64 winsBefore = env().humanWins();

    model().setBotDriven(true);
    if (playerWins) {
        // The bot makes one move, then the player takes over and makes the winning one.
        model().move(D::down);
        settle();
        model().setBotDriven(false);
        model().move(D::left);
    } else {
        // The bot makes the winning move; the player takes over while its tiles still slide.
        model().move(D::left);
        model().setBotDriven(false);
    }
    settle();

    QVERIFY(!model().assisted());
    QCOMPARE(env().humanWins(), winsBefore + (playerWins ? 1 : 0));
    if (journey) {
        // The stars go by moves and par, whoever played; only the player's are kept.
        QCOMPARE(model().outcome(), MergeOutcome::won);
        QCOMPARE(model().earnedStars(), 3);
        QCOMPARE(model().isNewBest(), playerWins);
        QCOMPARE(env().progress().stars(4), playerWins ? 3 : 0);
        QCOMPARE(env().progress().isUnlocked(5), playerWins);
        // The first Wan ever: the suit and its bonus for the player's move only.
        QCOMPARE(Defaults::shared().contains(MergeProgress::suitKey(MergeSuit::wan)), playerWins);
        QCOMPARE(env().orbs(), qint64(playerWins ? mergeSuitBonus(MergeSuit::wan) : 0));
    } else {
        QVERIFY(model().showWinBanner());
        QCOMPARE(Defaults::shared().contains(MergeProgress::wonKey(4)), playerWins);
        QCOMPARE(Defaults::shared().contains(MergeProgress::bestKey(4)), playerWins);
        QCOMPARE(env().progress().best(4), playerWins ? model().score() : 0);
    }
}

void MergeGameModelTest::botGameShowsTheToastButPaysNoBonus() {
    play(MergeMode::classic(4), position(rows4({{4, 4, 0, 0}, {0, 0, 0, 2}}), 0, 100));
    model().setBotDriven(true);
    model().move(D::left);
    settle();
    QVERIFY(model().levelUp());
    QCOMPARE(model().levelUp()->suit, MergeSuit::bamboo);
    QCOMPARE(env().orbs(), 0);
    QVERIFY(!Defaults::shared().contains(MergeProgress::suitKey(MergeSuit::bamboo)));
    QVERIFY(!Defaults::shared().contains(MergeProgress::bestKey(4)));
    // Sounds and sparks as for the player.
    QCOMPARE(model().sparks().size(), std::size_t(1));
}

void MergeGameModelTest::labEffectsLeaveTheGameAlone() {
    model().newGame(MergeMode::classic(4), 12);
    const MergeGame before = model().game();

    model().labSpark(17);
    QCOMPARE(model().sparks().size(), std::size_t(1));
    QCOMPARE(model().sparks()[0].intensity, 3);
    QCOMPARE(model().sparks()[0].level, 17);
    QVERIFY(model().sparks()[0].index >= 0 && model().sparks()[0].index < 16);

    // A second toast within 2.4 s is taken away early by the first one's timer.
    model().labLevelUp(9);
    env().clock().advance(Scheduler::Duration(1000));
    model().labLevelUp(9);
    QCOMPARE(model().levelUp()->suit, MergeSuit::wan);
    env().clock().advance(Scheduler::Duration(1400));
    QVERIFY(!model().levelUp());

    // The later arrow keeps its full time.
    model().labFlash(int(D::left));
    model().labFlash(int(D::right));
    env().clock().advance(Scheduler::Duration(740));
    QVERIFY(model().flash() && model().flash()->direction == D::right);
    env().clock().advance(Scheduler::Duration(10));
    QVERIFY(!model().flash());

    model().labKong();
    QVERIFY(model().kongFlash());
    env().clock().advance(Scheduler::Duration(2000));
    QVERIFY(!model().kongFlash());
    QVERIFY(model().sparks().empty());
    // The six notes of the dragons' run.
    QCOMPARE(env().engine().plays.size(), std::size_t(6));
    QCOMPARE(model().game(), before);
    QCOMPARE(model().outcome(), MergeOutcome::playing);
}

QTEST_GUILESS_MAIN(MergeGameModelTest)
#include "tst_MergeGameModel.moc"
