// The player's stored Bump progress: stars that unlock the Journey, best scores, one-time suit
// bonuses, and defaults that may have been edited or damaged by hand.
#include <QSignalSpy>
#include <QTest>

#include "bump/MergeProgress.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

class MergeProgressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysAreNamedAsStored();
    void freshInstallOpensOnlyTheFirstLevel();
    void starsKeepTheBestAndUnlockTheNextLevel();
    void zeroStarsAreNeverStored();
    void starsAreReadBackWhenMade();
    void damagedStarsCountAsNone();
    void suitBonusIsPaidOnceEver();
    void liveBestIsStoredAtFlush();
    void flushNeverLowersTheStoredBest();
    void damagedBestReadsAsZero();
    void wonBoardsAreReadDefensively();
    void sharedInstanceIsTheQmlSingleton();
};

void MergeProgressTest::keysAreNamedAsStored() {
    QCOMPARE(MergeProgress::bestKey(4), QStringLiteral("merge.best.4"));
    QCOMPARE(MergeProgress::wonKey(5), QStringLiteral("merge.won.5"));
    QCOMPARE(MergeProgress::suitKey(MergeSuit::wind), QStringLiteral("merge.suit.3"));
    QCOMPARE(MergeProgress::starsKey(12), QStringLiteral("merge.stars.12"));
}

void MergeProgressTest::freshInstallOpensOnlyTheFirstLevel() {
    TemporaryDefaults defaults;
    MergeProgress progress;
    QVERIFY(progress.starsByLevel().empty());
    QVERIFY(progress.isUnlocked(1));
    for (int level = 2; level <= 15; ++level) {
        QVERIFY2(!progress.isUnlocked(level), qPrintable(QString::number(level)));
    }
    QCOMPARE(progress.best(4), 0);
    QVERIFY(!progress.hasWon(4));
}

void MergeProgressTest::starsKeepTheBestAndUnlockTheNextLevel() {
    TemporaryDefaults defaults;
    MergeProgress progress;
    QSignalSpy changed(&progress, &MergeProgress::starsByLevelChanged);

    QVERIFY(progress.recordStars(3, 2));
    QVERIFY(progress.isUnlocked(4));
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.3"), 0), 2);

    // A worse result later changes nothing.
    QVERIFY(!progress.recordStars(3, 1));
    QVERIFY(!progress.recordStars(3, 2));
    QCOMPARE(progress.stars(3), 2);
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.3"), 0), 2);

    QVERIFY(progress.recordStars(3, 3));
    QCOMPARE(progress.stars(3), 3);
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.3"), 0), 3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(progress.starsByLevelMap().value(QStringLiteral("3")).toInt(), 3);
}

void MergeProgressTest::zeroStarsAreNeverStored() {
    TemporaryDefaults defaults;
    MergeProgress progress;
    QVERIFY(!progress.recordStars(5, 0));
    QVERIFY(!progress.recordStars(5, -2));
    // Stars beyond three would sit above every real result for ever.
    QVERIFY(!progress.recordStars(5, 4));
    QVERIFY(!Defaults::shared().contains(QStringLiteral("merge.stars.5")));
    QVERIFY(!progress.isUnlocked(6));
}

void MergeProgressTest::starsAreReadBackWhenMade() {
    TemporaryDefaults defaults;
    {
        MergeProgress progress;
        progress.recordStars(1, 3);
        progress.recordStars(2, 1);
    }
    MergeProgress progress;
    QCOMPARE(progress.starsByLevel(), (std::map<int, int>{{1, 3}, {2, 1}}));
    QVERIFY(progress.isUnlocked(3));
    QVERIFY(!progress.isUnlocked(4));
}

void MergeProgressTest::damagedStarsCountAsNone() {
    TemporaryDefaults defaults;
    Defaults::shared().set(QStringLiteral("merge.stars.1"), QStringLiteral("three"));
    Defaults::shared().set(QStringLiteral("merge.stars.2"), 7);
    Defaults::shared().set(QStringLiteral("merge.stars.3"), -1);
    Defaults::shared().set(QStringLiteral("merge.stars.4"), 2);
    // Not a Journey level: never read.
    Defaults::shared().set(QStringLiteral("merge.stars.16"), 3);
    MergeProgress progress;
    QCOMPARE(progress.starsByLevel(), (std::map<int, int>{{4, 2}}));
    // A real result replaces the damaged value.
    QVERIFY(progress.recordStars(2, 1));
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.2"), 0), 1);
}

void MergeProgressTest::suitBonusIsPaidOnceEver() {
    TemporaryDefaults defaults;
    MergeProgress progress;
    QSignalSpy paid(&progress, &MergeProgress::orbsEarned);

    progress.recordSuit(MergeSuit::bamboo);
    progress.recordSuit(MergeSuit::bamboo);
    QCOMPARE(paid.count(), 1);
    QCOMPARE(paid.at(0).at(0).toLongLong(), 1);
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.suit.1"), false));

    // Once ever: a later game (a new progress object) pays nothing again.
    MergeProgress later;
    QSignalSpy paidLater(&later, &MergeProgress::orbsEarned);
    later.recordSuit(MergeSuit::bamboo);
    QCOMPARE(paidLater.count(), 0);

    later.recordSuit(MergeSuit::wan);
    later.recordSuit(MergeSuit::wind);
    later.recordSuit(MergeSuit::dragon);
    QCOMPARE(paidLater.count(), 3);
    QCOMPARE(paidLater.at(0).at(0).toLongLong(), 2);
    QCOMPARE(paidLater.at(1).at(0).toLongLong(), 3);
    QCOMPARE(paidLater.at(2).at(0).toLongLong(), 3);

    // Bing carries no bonus but is still marked.
    later.recordSuit(MergeSuit::bing);
    QCOMPARE(paidLater.count(), 3);
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.suit.0"), false));
}

void MergeProgressTest::liveBestIsStoredAtFlush() {
    TemporaryDefaults defaults;
    MergeProgress progress;
    progress.setLiveBest(4, 5000);
    QCOMPARE(progress.best(4), 5000);
    QVERIFY(!Defaults::shared().contains(QStringLiteral("merge.best.4")));
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.4"), 0), 5000);
    QVERIFY(progress.liveBest().empty());
    QCOMPARE(progress.best(4), 5000);
    QCOMPARE(progress.best(5), 0);
}

void MergeProgressTest::flushNeverLowersTheStoredBest() {
    TemporaryDefaults defaults;
    Defaults::shared().set(QStringLiteral("merge.best.5"), qint64(9000));
    MergeProgress progress;
    progress.setLiveBest(5, 4000);
    QCOMPARE(progress.best(5), 9000);
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.5"), 0), 9000);
}

void MergeProgressTest::damagedBestReadsAsZero() {
    TemporaryDefaults defaults;
    Defaults::shared().set(QStringLiteral("merge.best.4"), QStringLiteral("lots"));
    Defaults::shared().set(QStringLiteral("merge.best.6"), qint64(-50));
    MergeProgress progress;
    QCOMPARE(progress.best(4), 0);
    QCOMPARE(progress.best(6), 0);
    progress.setLiveBest(4, 120);
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.4"), 0), 120);
}

void MergeProgressTest::wonBoardsAreReadDefensively() {
    TemporaryDefaults defaults;
    Defaults::shared().set(QStringLiteral("merge.won.4"), true);
    Defaults::shared().set(QStringLiteral("merge.won.5"), QStringLiteral("perhaps"));
    MergeProgress progress;
    QVERIFY(progress.hasWon(4));
    QVERIFY(!progress.hasWon(5));
    QVERIFY(!progress.hasWon(6));
    QCOMPARE(&progress.d(), &Defaults::shared());
}

void MergeProgressTest::sharedInstanceIsTheQmlSingleton() {
    TemporaryDefaults defaults;
    QCOMPARE(MergeProgress::create(nullptr, nullptr), &MergeProgress::shared());
    QCOMPARE(&MergeProgress::shared(), &MergeProgress::shared());
}

QTEST_GUILESS_MAIN(MergeProgressTest)
#include "MergeProgressTest.moc"
