// The search as a task of the search worker (shared by the Hint and the bot) and the localised
// tile names.
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include "bump/MergeSearchTask.h"
#include "bump/MergeTileNames.h"
#include "bump/rules/MoveSearch.h"
#include "foundation/AppLanguageStore.h"
#include "support/TestSupport.h"

// Each search answers through a callback on the main thread, so these slots must run the event
// loop before they look at what a callback has written.
class MergeModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchTaskAnswersOnTheMainThreadForACopy();
    void searchTaskReportsNoDirectionForAStuckBoard();
    void searchTaskDiesWithItsContext();
    void englishTileNames();
    void tileNamesFollowTheChosenLanguage();
};

void MergeModelTest::searchTaskAnswersOnTheMainThreadForACopy() {
    MergeGame game(4, 2718);
    game.move(MergeDirection::left);
    // Copied before the later move up, so the last check compares against the board the task was
    // given and not the one the game has reached by then.
    const MergeGame asked = game;
    QObject owner;
    int calls = 0;
    std::optional<MergeDirection> answer;
    TaskSlot slot;
    QThread* answeredOn = nullptr;
    slot = makeBestMoveTask(&owner, game, [&](std::optional<MergeDirection> direction) {
        ++calls;
        answer = direction;
        answeredOn = QThread::currentThread();
    });
    // The caller's game may move on meanwhile; the search keeps the board it was given.
    game.move(MergeDirection::up);
    // The callback needs the event loop, which has not run yet, so the count is still 0 however
    // fast the worker is.
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QCOMPARE(answeredOn, QThread::currentThread());
    QVERIFY(answer.has_value());
    // The Hint and the bot get the direction the search gives for that board.
    QCOMPARE(answer, bestMergeDirection(asked));
}

void MergeModelTest::searchTaskReportsNoDirectionForAStuckBoard() {
    MergeGame game(2, 1);
    MergeGame::Snapshot stuck = game.snapshot();
    // On this 2 by 2 board equal values meet only on the diagonals, so no row or column has a pair
    // to merge.
    stuck.cells = {2, 3, 3, 2};
    QVERIFY(game.restore(stuck));
    QObject owner;
    bool called = false;
    // Starts with a direction so that the final check passes only if the callback has replaced it
    // with an empty answer.
    std::optional<MergeDirection> answer = MergeDirection::left;
    TaskSlot slot;
    slot = makeBestMoveTask(&owner, game, [&](std::optional<MergeDirection> direction) {
        called = true;
        answer = direction;
    });
    QTRY_VERIFY(called);
    QVERIFY(!answer.has_value());
}

void MergeModelTest::searchTaskDiesWithItsContext() {
    int calls = 0;
    {
        QObject owner;
        TaskHandle handle = makeBestMoveTask(&owner, MergeGame(4, 3),
                                             [&](std::optional<MergeDirection>) { ++calls; });
        Q_UNUSED(handle);
    }
    TaskSlot cancelled;
    QObject owner;
    cancelled =
        makeBestMoveTask(&owner, MergeGame(4, 4), [&](std::optional<MergeDirection>) { ++calls; });
    cancelled.cancel();
    // Both searches end on the worker; neither answer is delivered.
    QThreadPool::globalInstance()->waitForDone();
    // An answer queued by the worker would run here. Waiting first and then processing events
    // matters: without this call the count would stay 0 simply because nothing had been delivered.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void MergeModelTest::englishTileNames() {
    // In the numbered suits, four levels make a suit and the number doubles within it. Level 11 is
    // 10 steps past level 1: 10 / 4 gives the third suit, Wan, and the remainder 2 gives 2^2 = 4,
    // hence "4 Wan".
    const std::pair<std::int64_t, const char*> names[] = {
        {1, "1 Bing"}, {3, "4 Bing"}, {5, "1 Bamboo"}, {8, "8 Bamboo"},    {11, "4 Wan"},
        {12, "8 Wan"}, {13, "East"},  {16, "North"},   {17, "Red Dragon"}, {19, "White Dragon"}};
    for (const auto& [level, name] : names) {
        QCOMPARE(mergeTileName(level), QString::fromUtf8(name));
    }
    QCOMPARE(mergeSuitDisplayName(MergeSuit::wind), QStringLiteral("Winds"));
    QCOMPARE(mergeSuitDisplayName(MergeSuit::dragon), QStringLiteral("Dragons"));
}

void MergeModelTest::tileNamesFollowTheChosenLanguage() {
    TemporaryDefaults defaults;
    // The store is shared by the whole process, so the slot ends on English again.
    // englishTileNames picks no language itself and relies on English being in force.
    AppLanguageStore& store = AppLanguageStore::shared();
    store.setSelected(AppLanguage::zhHans);
    QCOMPARE(mergeTileName(12), QStringLiteral("8万"));
    QCOMPARE(mergeTileName(13), QStringLiteral("东"));
    QCOMPARE(mergeSuitDisplayName(MergeSuit::bamboo), QStringLiteral("条"));
    store.setSelected(AppLanguage::zhHant);
    QCOMPARE(mergeTileName(7), QStringLiteral("4條"));
    store.setSelected(AppLanguage::en);
    QCOMPARE(mergeTileName(12), QStringLiteral("8 Wan"));
}

QTEST_GUILESS_MAIN(MergeModelTest)
#include "MergeModelTest.moc"
