// The Connect board model around its rules: seeded deals, settings and waiting settings, rooms,
// sound switches, the published selection and tiles, and the free reshuffle's board stamp.
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "connect/ConnectQt.h"
#include "connect/ModelFixture.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "platform/MemoryRelease.h"
#include "scenery/MaterialSimulationManager.h"

using namespace connect;
using namespace connect::testing;

// The seed column is stored as a QVariant, so QTest::addColumn and QFETCH need std::uint64_t to be
// a declared meta-type.
Q_DECLARE_METATYPE(std::uint64_t)

namespace {

// Call this before startNewGame: these setters choose the board that the next deal lays out. None
// of them is followed by a deal here, so the caller decides when the tiles appear.
void configure(DivozizViewModel& vm, Difficulty difficulty, LayoutType layout, bool stacked,
               TileSet set = TileSet::traditional) {
    vm.setDifficulty(difficulty);
    vm.setLayoutType(layout);
    vm.set3DMode(stacked);
    vm.setCurrentTileSet(set);
}

}  // namespace

// QTest calls init and cleanup around each data row as well as around each plain test, so no row
// sees the clock, sounds or stored values left by the one before. A slot ending in _data supplies
// the rows for the slot of the same name. Models are locals of the test slot and are therefore
// destroyed before cleanup drops the environment they ran in.
class BoardModelTest : public QObject {
    Q_OBJECT

private:
    // Gives the tests their hand-driven clock and the log of played effects. Time passes for a
    // model when a test advances this clock, so seconds of play cost no real waiting.
    std::unique_ptr<ModelEnvironment> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<ModelEnvironment>(); }
    void cleanup() {
        // Undoing the replaced generator here rather than at the end of a test matters because a
        // failed QCOMPARE returns at once and would skip any later line of its slot.
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    // Both duel boards deal from one seed: same faces at the same positions in the same order.
    void seededBoardsAreIdentical_data() {
        QTest::addColumn<std::uint64_t>("seed");
        QTest::addColumn<int>("shape");
        QTest::newRow("seed 0, square board") << std::uint64_t{0} << 0;
        // The large seeds use the top bit and then all 64 bits. A seed that passed through a
        // double on its way would change: 2^64 - 1 rounds to 2^64.
        QTest::newRow("seed 2^63, square board") << (std::uint64_t{1} << 63) << 0;
        QTest::newRow("seed 2^64 - 1, square board") << ~std::uint64_t{0} << 0;
        QTest::newRow("seed 2^64 - 1, landscape board") << ~std::uint64_t{0} << 1;
    }
    void seededBoardsAreIdentical() {
        QFETCH(std::uint64_t, seed);
        QFETCH(int, shape);
        // The row carries the enum as a plain int, which needs no meta-type of its own: 0 is the
        // square board and 1 the landscape one.
        const auto boardShape = static_cast<BoardShape>(shape);
        DivozizViewModel player(boardShape);
        DivozizViewModel opponent(boardShape);
        configure(player, Difficulty::medium, LayoutType::butterfly, true, TileSet::legendPosters);
        // The opponent is not configured directly, so the comparisons below also prove that the
        // copied settings are enough to reproduce the deal. The copy has to come before either
        // board is dealt.
        opponent.copyBoardSettings(player);
        player.startNewGame(seed, false, false);
        opponent.startNewGame(seed, false, false);
        QVERIFY(!player.allTiles().empty());
        // Tile ids differ between two deals of the same seed, so they are stripped before
        // comparing. What remains must agree tile by tile, order included.
        QCOMPARE(withoutIds(player.allTiles()), withoutIds(opponent.allTiles()));
        QVERIFY(player.allTiles().front().id != opponent.allTiles().front().id);
        QCOMPARE(player.activeFont(), opponent.activeFont());
        QCOMPARE(player.activeTileBackground(), opponent.activeTileBackground());
        // Equal generator states mean that both deals consumed the same draws. Later seeded
        // reshuffles can then stay in step, which equal tiles alone would not show.
        QVERIFY(player.seededRNG() == opponent.seededRNG());
    }

    void silentDealLeavesTheClockStopped() {
        DivozizViewModel vm;
        vm.startNewGame(std::nullopt, false, false);
        // The third argument of startNewGame is false, so these five seconds must not be counted.
        // The second deal below passes true and counts its three.
        m_env->clock().advanceSeconds(5);
        QCOMPARE(vm.timeElapsed(), 0);
        QVERIFY(!vm.isClockRunning());
        QVERIFY(m_env->effects().isEmpty());
        vm.startNewGame(std::nullopt, true, true);
        m_env->clock().advanceSeconds(3);
        QCOMPARE(vm.timeElapsed(), 3);
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("restart")});
    }

    void stackedEasySquareBoardDealsSixtyTiles() {
        DivozizViewModel vm(BoardShape::classicSquare);
        configure(vm, Difficulty::easy, LayoutType::square, true);
        vm.startNewGame(std::uint64_t{5}, false, false);
        QCOMPARE(vm.allTiles().size(), std::size_t{60});
        // The list model that the views read must hold as many rows as the rules hold tiles, so
        // the count is checked on both sides.
        QCOMPARE(vm.tiles()->rowCount(), 60);
        QVERIFY(vm.hasAvailableMoves());
    }

    void parTime_data() {
        QTest::addColumn<QVariant>("stored");  // under BestTime_2D_<difficulty>
        // The index counts 0 for easy, 1 for medium and 2 for hard. Without a usable best time the
        // targets are 120, 180 and 240 seconds in that order.
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<double>("target");
        QTest::addColumn<qint64>("best");
        QTest::newRow("a stored best") << QVariant(95) << 0 << 95.0 << qint64{95};
        QTest::newRow("no best on hard") << QVariant() << 2 << 240.0 << qint64{0};
        QTest::newRow("no best on medium") << QVariant() << 1 << 180.0 << qint64{0};
        // A best of 0 means that there is no record, so a stored 0, a negative number and a text
        // are expected to end the same way: best 0 and the default target of 120 seconds.
        QTest::newRow("a zero best") << QVariant(0) << 0 << 120.0 << qint64{0};
        QTest::newRow("a damaged negative best") << QVariant(-40) << 0 << 120.0 << qint64{0};
        QTest::newRow("a best that is not a number") << QVariant("fast") << 0 << 120.0 << qint64{0};
    }
    void parTime() {
        QFETCH(QVariant, stored);
        QFETCH(int, difficulty);
        QFETCH(double, target);
        QFETCH(qint64, best);
        DivozizViewModel vm;
        // The difficulty is part of the storage key, so it must be set before bestTimeKey is asked
        // for. With false as first argument the key is the one for flat boards.
        vm.setDifficultyIndex(difficulty);
        const QString key = qtText(bestTimeKey(false, vm.difficulty()));
        // An invalid QVariant stands for a key that was never written, which is a different case
        // from a stored 0. The value goes in through setRaw so that damaged entries such as -40 or
        // "fast" can be put there too, and before the deal whose results are checked.
        if (stored.isValid()) {
            Defaults::shared().setRaw(key, stored);
        }
        vm.startNewGame(std::nullopt, false, false);
        QCOMPARE(vm.targetTime(), target);
        QCOMPARE(vm.currentBestTime(), best);
    }

    void newBoardResetsThePlayButNotTheScreen() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{1}, false, true);
        vm.enterPlaying();
        const auto pair = firstPair(vm).value();
        // The four seconds pass before the match, so the elapsed time is above zero when the
        // second deal has to clear it.
        m_env->clock().advanceSeconds(4);
        QVERIFY(matchPair(vm, pair.first, pair.second));
        vm.setZoomEnabled(true);
        vm.applyFogOfWar(30);
        vm.applyTileFreeze(30);
        // This proves that score, undo history and time really hold something. Without it the zero
        // checks below could pass on a board where nothing had happened.
        QVERIFY(vm.currentScore() > 0 && vm.undoCount() == 1 && vm.timeElapsed() == 4);
        vm.startNewGame(std::nullopt, false, false);
        QCOMPARE(vm.currentScore(), 0);
        QCOMPARE(vm.comboMultiplier(), 1.0);
        QCOMPARE(vm.comboCount(), 0);
        QCOMPARE(vm.undoCount(), 0);
        QCOMPARE(vm.timeElapsed(), 0);
        QVERIFY(!vm.isZoomEnabled() && !vm.isFrozen() && !vm.isFogged());
        QVERIFY(vm.lastMatchPath().empty());
        QVERIFY(vm.selectedTileID().isEmpty());
        // The deal clears the play but does not change which screen is showing: enterPlaying set
        // this state earlier and it has to survive.
        QCOMPARE(vm.gameState(), GameState::playing);
    }

    // A new deal hands what the old board held back to the system a moment later (the views
    // go first); the two boards of a duel dealt together make one release.
    void newDealsReleaseFreedMemoryOnceSoonAfter() {
        DivozizViewModel player;
        DivozizViewModel opponent;
        // The release runs later from the event loop, in real time and not on the virtual clock,
        // so the QTRY macros wait for it. Starting with none pending keeps a leftover from being
        // counted as this test's own.
        QTRY_VERIFY(!MemoryRelease::releasePending());  // one asked for by an earlier test
        // The counter runs for the whole process, so the test compares against its value at this
        // point instead of against fixed numbers.
        const int before = MemoryRelease::releaseCount();
        player.startNewGame(std::uint64_t{3}, false, false);
        opponent.startNewGame(std::uint64_t{3}, false, false);
        // No event loop has run since the two deals, so the count must still be unchanged here. A
        // higher count would mean that the release ran inside startNewGame, before the views could
        // let go.
        QCOMPARE(MemoryRelease::releaseCount(), before);
        QVERIFY(MemoryRelease::releasePending());
        QTRY_COMPARE(MemoryRelease::releaseCount(), before + 1);
        // No second one follows.
        QVERIFY(!MemoryRelease::releasePending());
        QCOMPARE(MemoryRelease::releaseCount(), before + 1);
    }

    void waitingSettingsApplyToTheNextBoardAndOnTheMenu() {
        DivozizViewModel vm;
        const PendingBoardSettings waiting{
            Difficulty::hard,      LayoutType::pyramid, true, true, GameEnvironment::neonDynasty,
            TileSet::orvaneKingdom};
        // The settings are only parked by this call. The deal below consumes them, which is why
        // the pending value is empty afterwards and the board's own settings equal what was
        // waiting.
        vm.setPendingBoardSettings(waiting);
        vm.startNewGame(std::nullopt, false, false);
        QVERIFY(!vm.pendingBoardSettings());
        QVERIFY(vm.boardSettings() == waiting);
        // Comparing the tile count with the layout's own position list shows that the new settings
        // shaped this deal and were not merely stored after it.
        QCOMPARE(vm.allTiles().size(),
                 stackedLandscapePositions(LayoutType::pyramid, Difficulty::hard).size());
        const PendingBoardSettings back{
            Difficulty::easy,           LayoutType::square,  false, false,
            GameEnvironment::wetWindow, TileSet::traditional};
        // In the second half no board is dealt: going back to the menu must apply the waiting
        // settings by itself.
        vm.setPendingBoardSettings(back);
        vm.enterPlaying();
        vm.returnToMenu();
        QCOMPARE(vm.gameState(), GameState::menu);
        QVERIFY(!vm.pendingBoardSettings());
        QVERIFY(vm.boardSettings() == back);
    }

    // With the snow plates left out, a rotation shows each of the other 13 rooms once, and a
    // new rotation never begins with the room on screen.
    void roomRotationVisitsEveryRoomOnce() {
        // Every picture is declared present, so no plate is skipped as missing and the rotation
        // has its full set of 13 rooms to go through.
        ConnectAssets::replacePictureLookupForTests([](const QString&) { return true; });
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            auto rng = SeededRandomNumberGenerator::fromSeed(seed);
            // The lambda owns a copy of the generator and is mutable so that the copy advances
            // from call to call. Each of the 20 seeds thus gives a repeatable order of rooms.
            SystemRandom::replaceForTests([rng]() mutable { return rng.next(); });
            DivozizViewModel vm;
            QSet<QString> seen;
            for (int i = 0; i < 13; ++i) {
                vm.advanceRoom({GameEnvironment::snowTemple});
                QVERIFY(vm.currentEnvironment() != GameEnvironment::snowTemple);
                seen.insert(vm.currentBackground());
            }
            // Thirteen steps that leave thirteen different names cannot contain a repeat; one
            // repeated room would leave the set at 12.
            QCOMPARE(seen.size(), 13);
            const QString last = vm.currentBackground();
            // This fourteenth step starts the next rotation, the one place where the same room
            // could come up twice in a row.
            vm.advanceRoom({GameEnvironment::snowTemple});
            QVERIFY2(vm.currentBackground() != last, qPrintable(last));
        }
    }

    // From QML the environments to leave out come by raw name; a list with anything else in it
    // (an index, a misspelt name) is refused and the room stays, so that no caller excludes
    // nothing without knowing it.
    void roomRotationByNameRefusesWhatIsNoName_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a raw name") << QStringList{QStringLiteral("Snow Temple")} << true;
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("an index") << QStringList{QStringLiteral("3")} << false;
        // One unknown entry refuses the whole list, even though the other name is good. The
        // misspelt one differs in case alone, so names are matched exactly.
        QTest::newRow("a name and a misspelt one")
            << QStringList{QStringLiteral("Snow Temple"), QStringLiteral("snow temple")} << false;
    }
    void roomRotationByNameRefusesWhatIsNoName() {
        QFETCH(QStringList, names);
        QFETCH(bool, accepted);
        ConnectAssets::replacePictureLookupForTests([](const QString&) { return true; });
        DivozizViewModel vm;
        const QString before = vm.currentBackground();
        QCOMPARE(vm.advanceRoomExcluding(names), accepted);
        // Acceptance and movement go together: an accepted call must change the room and a refused
        // one must leave it as it was.
        QCOMPARE(vm.currentBackground() != before, accepted);
        // An empty list is accepted but excludes nothing, so the snow room may turn up and that
        // row is left out. For the named row, 41 steps in total run through the 13 other rooms
        // more than three times.
        if (accepted && !names.isEmpty()) {
            for (int i = 0; i < 40; ++i) {
                vm.advanceRoomExcluding(names);
                QVERIFY(vm.currentEnvironment() != GameEnvironment::snowTemple);
            }
        }
    }

    void roomRotationWithEveryEnvironmentLeftOutChangesNothing() {
        DivozizViewModel vm;
        // A variant other than the default makes a silent reset to 0 visible in the last check.
        vm.setBackgroundVariant(2);
        vm.advanceRoom({GameEnvironment::wetWindow, GameEnvironment::jadePavilion,
                        GameEnvironment::neonDynasty, GameEnvironment::snowTemple});
        QCOMPARE(vm.currentEnvironment(), GameEnvironment::wetWindow);
        QCOMPARE(vm.backgroundVariant(), qint64{2});
    }

    void backdropFallsBackPlateByPlate_data() {
        QTest::addColumn<int>("environment");
        QTest::addColumn<qint64>("variant");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("atmosphere");
        QTest::newRow("the chosen plate, wrapped")
            << 0 << qint64{6} << QStringList{"bg_mountain_3"} << "bg_mountain_3"
            << "petals";
        // Variant 0 is bg_courtyard_1, which the lookup does not have. The lower of the two
        // existing plates is taken, and the expected atmosphere belongs to the plate shown.
        QTest::newRow("another plate of the environment with its own weather")
            << 1 << qint64{0} << QStringList{"bg_courtyard_2", "bg_courtyard_5"} << "bg_courtyard_2"
            << "none";
        // With no picture to be found the name falls back to background_01, and no picture is
        // handed over for it.
        QTest::newRow("no plate at all") << 3 << qint64{1} << QStringList{} << "background_01"
                                         << "petals";
    }
    void backdropFallsBackPlateByPlate() {
        QFETCH(int, environment);
        QFETCH(qint64, variant);
        QFETCH(QStringList, existing);
        QFETCH(QString, shown);
        QFETCH(QString, atmosphere);
        // The list is captured by value because the lookup is kept beyond this statement and must
        // not refer to a local that may be gone.
        ConnectAssets::replacePictureLookupForTests(
            [existing](const QString& name) { return existing.contains(name); });
        DivozizViewModel vm;
        QSignalSpy handedOver(&vm, &DivozizViewModel::backdropPictureReady);
        vm.setCurrentEnvironmentIndex(environment);
        vm.setBackgroundVariant(variant);
        vm.applyRoomBackground();
        QCOMPARE(vm.currentBackground(), shown);
        QCOMPARE(vm.currentAtmosphereName(), atmosphere);
        // The spy has watched both setters and the apply call, so the count of 1 covers all three
        // together. A hand-over per setter would fail here.
        QCOMPARE(handedOver.count(), existing.isEmpty() ? 0 : 1);
    }

    // The backdrop under the screen is its owner's: a board made for the duel, or moved to
    // another room, never hands its plate to the simulation behind the window.
    void boardsLeaveTheSimulationsBackdropToItsOwner() {
        MaterialSimulationManager& simulation = MaterialSimulationManager::shared();
        // The shared simulation gets a plate that the duel board will not choose, so that any
        // interference would show as a changed name.
        QVERIFY(simulation.setBackdropPicture(QStringLiteral("bg_snow_3")));
        DivozizViewModel duelBoard;
        duelBoard.setCurrentEnvironmentIndex(1);
        duelBoard.applyRoomBackground();
        // Without this check the last line would prove nothing, because a board that happened to
        // show the same plate could hand it over unnoticed.
        QVERIFY(duelBoard.currentBackground() != QStringLiteral("bg_snow_3"));
        QCOMPARE(simulation.backdropPicture(), QStringLiteral("bg_snow_3"));
    }

    // The model looks for the plates where the game's painted backdrops are.
    void theGamesOwnPlatesAreFound() {
        for (auto environment : kAllEnvironments) {
            for (const auto& plate : plates(environment)) {
                QVERIFY2(ConnectAssets::pictureExists(qtText(plate.name)), plate.name.data());
            }
        }
        QVERIFY(ConnectAssets::pictureExists(QStringLiteral("background_01")));
        // A name that does not exist must be refused, since a lookup that said yes to everything
        // would pass the loop above.
        QVERIFY(!ConnectAssets::pictureExists(QStringLiteral("bg_mountain_9")));
        DivozizViewModel vm;
        QCOMPARE(vm.currentBackground(), QStringLiteral("bg_mountain_1"));
    }

    void rankTitleFollowsTheStoredExperience() {
        // The total is stored before the model exists, so the model has to pick it up from the
        // defaults. The value lies just above the boundary at 5000.
        Defaults::shared().set(DivozizViewModel::kTotalXPKey, qint64{5001});
        DivozizViewModel vm;
        QCOMPARE(vm.totalXP(), 5001);
        QCOMPARE(vm.rankTitle(), QStringLiteral("Disciple"));
        QCOMPARE(DivozizViewModel::rankTitleForXP(100001), QStringLiteral("Grandmaster"));
    }

    void soundSwitches() {
        DivozizViewModel vm;
        vm.toggleSoundEffects();
        QVERIFY(vm.isMuted());
        QVERIFY(SoundManager::shared().isSfxMuted());
        // Switching the effects off makes no sound, whereas switching them on again plays a click
        // that tells the user that sound is back.
        QVERIFY(m_env->effects().isEmpty());
        vm.toggleSoundEffects();
        QVERIFY(!vm.isMuted());
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("click")});
        vm.toggleMusic();
        QVERIFY(vm.isMusicMuted() && SoundManager::shared().isMusicMuted());
        // Another screen flipping the switch is mirrored too.
        SoundManager::shared().setMusicMuted(false);
        QVERIFY(!vm.isMusicMuted());
    }

    // Exactly the selected tile carries the selection flag, in the rules and in the list model.
    void selectionFlagsFollowTheSelection() {
        DivozizViewModel vm;
        vm.startNewGame(std::uint64_t{3}, false, false);
        const auto pair = firstPair(vm).value();
        // The spy is created after the deal, so it counts nothing but the row changes caused by
        // the tap.
        QSignalSpy rows(vm.tiles(), &QAbstractItemModel::dataChanged);
        vm.tapTile(pair.first);
        const int row = vm.tiles()->rowOf(tileIdText(pair.first.id));
        QCOMPARE(vm.selectedTileID(), tileIdText(pair.first.id));
        for (int i = 0; i < vm.tiles()->rowCount(); ++i) {
            const bool selected =
                vm.tiles()->data(vm.tiles()->index(i), DivozizTileModel::IsSelectedRole).toBool();
            // Row i of the list and entry i of allTiles describe the same tile, so one index
            // checks the flag on both sides. Every row is visited to catch a stray second flag.
            QCOMPARE(selected, i == row);
            QCOMPARE(vm.allTiles()[static_cast<std::size_t>(i)].isSelected, i == row);
        }
        QCOMPARE(rows.count(), 1);  // only the one row changed
        vm.tapTile(pair.first);
        QVERIFY(vm.selectedTileID().isEmpty());
        QVERIFY(std::none_of(vm.allTiles().begin(), vm.allTiles().end(),
                             [](const auto& t) { return t.isSelected; }));
    }

    // Each action reaches the views as one change of the tile list, whatever it moved.
    void everyActionPublishesTheTilesOnce() {
        DivozizViewModel vm;
        vm.set3DMode(true);
        vm.startNewGame(std::uint64_t{6}, false, false);
        // The list below spends 3 Orbs on the shuffle and 2 on the undo, so 20 leave enough.
        // Without them those two actions would be refused and would publish nothing.
        ModelEnvironment::setOrbs(20);
        const auto pair = firstPair(vm).value();
        QSignalSpy published(&vm, &DivozizViewModel::allTilesChanged);
        // The order is part of the test, because each action starts from the state the previous
        // one left. The first tile is selected, deselected through the overload that takes an id,
        // and selected again, so that the fourth action can complete the match.
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"a first click", [&] { vm.tapTile(pair.first); }},
            {"the same tile again", [&] { vm.tapTile(pair.first.id); }},
            {"the first tile once more", [&] { vm.tapTile(pair.first); }},
            {"the match", [&] { QVERIFY(vm.tapTile(pair.second)); }},
            {"a paid shuffle", [&] { vm.shuffleBoard(false); }},
            {"an undo", [&] { vm.undoMove(); }},
            {"a shuffle storm", [&] { vm.applyShuffleStorm(); }},
            {"a new deal", [&] { vm.startNewGame(std::uint64_t{7}, false, false); }},
        };
        for (const auto& [name, action] : actions) {
            // Clearing the spy first makes the count belong to a single action. Both 0, meaning
            // the views were not told, and 2, meaning a half-finished state was shown, fail.
            published.clear();
            action();
            QVERIFY2(published.count() == 1, name);
        }
    }

    void tileListResetsOnADealAndUpdatesRowsOnAMatch() {
        DivozizViewModel vm;
        QSignalSpy resets(vm.tiles(), &QAbstractItemModel::modelReset);
        vm.startNewGame(std::uint64_t{4}, false, false);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(vm.tiles()->rowCount(), static_cast<int>(vm.allTiles().size()));
        QSignalSpy rows(vm.tiles(), &QAbstractItemModel::dataChanged);
        const auto pair = firstPair(vm).value();
        QVERIFY(matchPair(vm, pair.first, pair.second));
        // The count is still the one from the deal: a match must update rows in place, because a
        // reset would make the views rebuild the whole board.
        QCOMPARE(resets.count(), 1);
        // Selecting, then removing both tiles: no other row is touched on a flat easy board.
        QVERIFY(rows.count() <= 4);
        // A matched tile keeps its row and its face and is merely marked as empty. Row numbers
        // therefore stay valid for the rest of the board.
        const int row = vm.tiles()->rowOf(tileIdText(pair.second.id));
        QVERIFY(vm.tiles()->data(vm.tiles()->index(row), DivozizTileModel::IsEmptyRole).toBool());
        QCOMPARE(vm.tiles()->get(row).value(QStringLiteral("val")).toString(),
                 qtText(*pair.second.val));
    }

    // The stale-reshuffle fault: a free reshuffle scheduled for a board must not run on the next
    // board, which would consume the new board's seeded draws and part two duel boards.
    void freeReshuffleBelongsToItsBoard_data() {
        QTest::addColumn<bool>("throughTheMenu");
        QTest::newRow("a new deal") << false;
        QTest::newRow("a return to the menu, then a new deal") << true;
    }
    void freeReshuffleBelongsToItsBoard() {
        QFETCH(bool, throughTheMenu);
        std::optional<std::pair<DivozizTile, DivozizTile>> deadEnd;
        // The helper returns a board and fills deadEnd with the pair whose match leaves no further
        // move. A null pointer means that no such board was found, which the next line checks
        // before use.
        auto vm = boardBeforeADeadEnd(deadEnd);
        QVERIFY(vm);
        QVERIFY(matchPair(*vm, deadEnd->first, deadEnd->second));
        // The match has scheduled the free reshuffle but not run it, since the clock has not
        // moved. The old board must still have it outstanding when the next one is dealt.
        QCOMPARE(vm->autoShuffleCount(), 1);
        if (throughTheMenu) {
            vm->returnToMenu();
        }
        vm->startNewGame(std::uint64_t{777}, false, false);
        // The twin gets the same settings and seed but never had a reshuffle waiting, so it shows
        // what an undisturbed board looks like.
        DivozizViewModel twin;
        twin.copyBoardSettings(*vm);
        twin.startNewGame(std::uint64_t{777}, false, false);
        int shuffles = 0;
        // Connecting after the deal keeps events of the old board out of the count.
        connect(vm.get(), &DivozizViewModel::gameEvents, this, [&](const DivozizGameEvent& e) {
            shuffles += e.kind == DivozizGameEvent::Kind::shuffle ? 1 : 0;
        });
        // One second is well past the delay of a free reshuffle, which comes between 0.5 and 0.6
        // seconds after the dead end.
        m_env->clock().advanceSeconds(1.0);
        QCOMPARE(shuffles, 0);
        QCOMPARE(withoutIds(vm->allTiles()), withoutIds(twin.allTiles()));
        // The generator is compared as well because a stray draw would part the boards at their
        // next reshuffle even if the tiles still looked alike.
        QVERIFY(vm->seededRNG() == twin.seededRNG());
    }

    void copyBoardSettingsCopiesTheEnvironmentButNotThePlate() {
        ConnectAssets::replacePictureLookupForTests([](const QString&) { return true; });
        DivozizViewModel player(BoardShape::classicSquare);
        DivozizViewModel opponent(BoardShape::classicSquare);
        configure(player, Difficulty::hard, LayoutType::cross, true, TileSet::dynasties);
        player.setHardMode(true);
        player.setCurrentEnvironment(GameEnvironment::jadePavilion);
        player.setBackgroundVariant(1);
        player.applyRoomBackground();
        player.startNewGame(std::uint64_t{9}, false, false);
        // The opponent gets a plate index of its own before the copy, so that an overwrite by the
        // player's index 1 would be seen.
        opponent.setBackgroundVariant(3);
        opponent.copyBoardSettings(player);
        QVERIFY(opponent.boardSettings() == player.boardSettings());
        QCOMPARE(opponent.activeFont(), player.activeFont());
        QCOMPARE(opponent.activeTileBackground(), player.activeTileBackground());
        // Plate names count from 1 and variants from 0: variant 1 shows bg_courtyard_2 and variant
        // 3 shows bg_courtyard_4. The shared "courtyard" part shows the copied environment, the
        // differing number the plate that was kept.
        QCOMPARE(player.currentBackground(), QStringLiteral("bg_courtyard_2"));
        QCOMPARE(opponent.currentBackground(), QStringLiteral("bg_courtyard_4"));
        QVERIFY(opponent.allTiles().empty());  // nothing is dealt
    }

    // What the views used to work out for themselves: the room's looks and the grid's span.
    void theRoomsLooksAndTheGridArePublished() {
        DivozizViewModel vm;
        const std::tuple<GameEnvironment, const char*, bool> looks[] = {
            {GameEnvironment::wetWindow, "traditional", false},
            {GameEnvironment::jadePavilion, "jadePavilion", false},
            {GameEnvironment::neonDynasty, "traditional", true},
            {GameEnvironment::snowTemple, "traditional", false},
        };
        for (const auto& [environment, theme, dark] : looks) {
            vm.setCurrentEnvironment(environment);
            QCOMPARE(vm.materialTheme(), QString::fromLatin1(theme));
            QCOMPARE(vm.darkChrome(), dark);
        }
        QCOMPARE(std::pair(vm.gridWidthUnits(), vm.gridHeightUnits()), std::pair(20, 8));
        QSignalSpy grid(&vm, &DivozizViewModel::gridChanged);
        vm.setDifficulty(Difficulty::hard);
        QCOMPARE(std::pair(vm.gridWidthUnits(), vm.gridHeightUnits()), std::pair(40, 16));
        // Going from easy to hard doubles both the width and the height, yet the views must hear
        // of it once and not once per dimension.
        QCOMPARE(grid.count(), 1);
        DivozizViewModel square(BoardShape::classicSquare);
        square.setDifficulty(Difficulty::medium);
        QCOMPARE(std::pair(square.gridWidthUnits(), square.gridHeightUnits()), std::pair(16, 16));
    }

    void boardShapeIsFixedOnceDealt() {
        DivozizViewModel vm;
        vm.setBoardShapeIndex(0);
        QCOMPARE(vm.boardShape(), BoardShape::classicSquare);
        vm.startNewGame(std::nullopt, false, false);
        // After the deal the tiles sit at positions of the square board, so the request for
        // another shape is ignored without an error.
        vm.setBoardShapeIndex(1);
        QCOMPARE(vm.boardShape(), BoardShape::classicSquare);
        QCOMPARE(vm.boardShapeName(), QStringLiteral("classicSquare"));
    }

    void pickerListsKeepTheCaseOrder() {
        // The index setters take positions in these lists, so a changed order would make a picker
        // choose something other than the name it shows.
        QCOMPARE(DivozizViewModel::layoutTypeNames(),
                 (QStringList{"Square", "Turtle", "Fortress", "Circle", "Cross", "Butterfly",
                              "Pyramid"}));
        QCOMPARE(DivozizViewModel::difficultyNames(), (QStringList{"Easy", "Medium", "Hard"}));
        DivozizViewModel vm;
        vm.setLayoutTypeIndex(99);  // out of range: kept
        QCOMPARE(vm.layoutType(), LayoutType::square);
    }
};

// This main creates a QCoreApplication, which supplies the event loop for the QTRY macros without
// needing a display. The include below it brings in the generated code that Q_OBJECT requires for
// a class defined in a source file.
QTEST_GUILESS_MAIN(BoardModelTest)
#include "tst_BoardModel.moc"
