// The player's stored Bump progress: stars that unlock the Journey, best scores, one-time suit
// bonuses, and defaults that may have been edited or damaged by hand.
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <memory>

#include "bump/MergeProgress.h"
#include "foundation/EconomyManager.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Each slot gets fresh defaults, sound and ledger, so stored keys and orbs from one test cannot
// reach the next. Slots build their own MergeProgress on that ledger, often after planting values
// in the defaults, because stars are read when the object is made.
class MergeProgressTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<FakeSound> m_sound;
    std::unique_ptr<EconomyManager> m_ledger;

    EconomyManager& ledger() { return *m_ledger; }

private Q_SLOTS:
    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_sound = std::make_unique<FakeSound>();
        m_ledger = std::make_unique<EconomyManager>();
    }
    // Taken down in the reverse order of init. The progress objects are locals of the slots, so
    // they are gone before the ledger they pay into.
    void cleanup() {
        m_ledger.reset();
        m_sound.reset();
        m_defaults.reset();
    }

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
    void bestTextKeepsEveryDigit();
    void wonBoardsAreReadDefensively();
    void sharedInstanceIsTheQmlSingleton();
    void qmlSeesTheSharedInstance();
};

void MergeProgressTest::keysAreNamedAsStored() {
    // Saved progress is found again by these exact strings. The suit's number is part of its key,
    // so reordering the suits would attach stored bonuses to the wrong ones.
    QCOMPARE(MergeProgress::bestKey(4), QStringLiteral("merge.best.4"));
    QCOMPARE(MergeProgress::wonKey(5), QStringLiteral("merge.won.5"));
    QCOMPARE(MergeProgress::suitKey(MergeSuit::wind), QStringLiteral("merge.suit.3"));
    QCOMPARE(MergeProgress::starsKey(12), QStringLiteral("merge.stars.12"));
}

void MergeProgressTest::freshInstallOpensOnlyTheFirstLevel() {
    MergeProgress progress(ledger());
    QVERIFY(progress.starsByLevel().empty());
    QVERIFY(progress.isUnlocked(1));
    // Level 1 needs no stars; the rest of the Journey, up to level 15, stays locked until stars
    // are recorded.
    for (int level = 2; level <= 15; ++level) {
        QVERIFY2(!progress.isUnlocked(level), qPrintable(QString::number(level)));
    }
    QCOMPARE(progress.best(4), 0);
    QVERIFY(!progress.hasWon(4));
}

void MergeProgressTest::starsKeepTheBestAndUnlockTheNextLevel() {
    MergeProgress progress(ledger());
    QSignalSpy changed(&progress, &MergeProgress::starsByLevelChanged);

    QVERIFY(progress.recordStars(3, 2));
    // Levels 1 and 2 have no stars here, yet level 4 opens: unlocking looks at the level just
    // before and not at the whole chain.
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
    // Two signals for the two improvements, to 2 and then to 3 stars. The refused results in
    // between send none.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(progress.starsByLevelMap().value(QStringLiteral("3")).toInt(), 3);
}

void MergeProgressTest::zeroStarsAreNeverStored() {
    MergeProgress progress(ledger());
    // Accepted results run from 1 to 3. Anything outside is refused without writing a key, so the
    // next level stays locked too.
    QVERIFY(!progress.recordStars(5, 0));
    QVERIFY(!progress.recordStars(5, -2));
    // Stars beyond three would sit above every real result for ever.
    QVERIFY(!progress.recordStars(5, 4));
    QVERIFY(!Defaults::shared().contains(QStringLiteral("merge.stars.5")));
    QVERIFY(!progress.isUnlocked(6));
}

void MergeProgressTest::starsAreReadBackWhenMade() {
    {
        MergeProgress progress(ledger());
        progress.recordStars(1, 3);
        progress.recordStars(2, 1);
    }
    // A second object has no memory of the first, so whatever it knows was read from the defaults.
    MergeProgress progress(ledger());
    QCOMPARE(progress.starsByLevel(), (std::map<int, int>{{1, 3}, {2, 1}}));
    QVERIFY(progress.isUnlocked(3));
    QVERIFY(!progress.isUnlocked(4));
}

void MergeProgressTest::damagedStarsCountAsNone() {
    // Three kinds of damage: text, a number above 3 and a negative one. Level 4 holds a good
    // value, to show that bad neighbours do not spoil it.
    Defaults::shared().set(QStringLiteral("merge.stars.1"), QStringLiteral("three"));
    Defaults::shared().set(QStringLiteral("merge.stars.2"), 7);
    Defaults::shared().set(QStringLiteral("merge.stars.3"), -1);
    Defaults::shared().set(QStringLiteral("merge.stars.4"), 2);
    // Not a Journey level: never read.
    Defaults::shared().set(QStringLiteral("merge.stars.16"), 3);
    MergeProgress progress(ledger());
    QCOMPARE(progress.starsByLevel(), (std::map<int, int>{{4, 2}}));
    // A real result replaces the damaged value.
    QVERIFY(progress.recordStars(2, 1));
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.stars.2"), 0), 1);
}

void MergeProgressTest::suitBonusIsPaidOnceEver() {
    MergeProgress progress(ledger());
    QSignalSpy paid(&ledger(), &EconomyManager::orbBalanceChanged);

    progress.recordSuit(MergeSuit::bamboo);
    progress.recordSuit(MergeSuit::bamboo);
    // The second call for the same suit finds it already marked, so there is one orb, one balance
    // signal and one winning sound.
    QCOMPARE(ledger().orbBalance(), 1);
    QCOMPARE(paid.count(), 1);
    QCOMPARE(m_sound->output().eventsStartingWith(QStringLiteral("play win")).size(), 1);
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.suit.1"), false));

    // Once ever: a later game (a new progress object) pays nothing again.
    MergeProgress later(ledger());
    later.recordSuit(MergeSuit::bamboo);
    QCOMPARE(ledger().orbBalance(), 1);

    later.recordSuit(MergeSuit::wan);
    QCOMPARE(ledger().orbBalance(), 1 + 2);
    later.recordSuit(MergeSuit::wind);
    QCOMPARE(ledger().orbBalance(), 1 + 2 + 3);
    later.recordSuit(MergeSuit::dragon);
    QCOMPARE(ledger().orbBalance(), 1 + 2 + 3 + 3);
    // One signal for each paying suit: bamboo 1, wan 2, wind 3 and dragon 3, which make 9 orbs.
    // The repeated bamboo calls add none.
    QCOMPARE(paid.count(), 4);

    // Bing carries no bonus but is still marked, silently.
    m_sound->output().clear();
    later.recordSuit(MergeSuit::bing);
    QCOMPARE(ledger().orbBalance(), 9);
    QVERIFY(m_sound->output().events.isEmpty());
    QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.suit.0"), false));
}

void MergeProgressTest::liveBestIsStoredAtFlush() {
    MergeProgress progress(ledger());
    // A live best stays in memory until flush, though best() already reports it. A score can
    // therefore rise during play without a write to the defaults each time.
    progress.setLiveBest(4, 5000);
    QCOMPARE(progress.best(4), 5000);
    QVERIFY(!Defaults::shared().contains(QStringLiteral("merge.best.4")));
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.4"), 0), 5000);
    // After the flush the live value is dropped, and the 5000 read below comes from the defaults.
    QVERIFY(progress.liveBest().empty());
    QCOMPARE(progress.best(4), 5000);
    QCOMPARE(progress.best(5), 0);
}

void MergeProgressTest::flushNeverLowersTheStoredBest() {
    Defaults::shared().set(QStringLiteral("merge.best.5"), qint64(9000));
    MergeProgress progress(ledger());
    progress.setLiveBest(5, 4000);
    // best() gives the larger of the live and the stored score, so 4000 does not hide 9000, and
    // flush keeps to the same rule when it writes.
    QCOMPARE(progress.best(5), 9000);
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.5"), 0), 9000);
}

void MergeProgressTest::damagedBestReadsAsZero() {
    Defaults::shared().set(QStringLiteral("merge.best.4"), QStringLiteral("lots"));
    Defaults::shared().set(QStringLiteral("merge.best.6"), qint64(-50));
    MergeProgress progress(ledger());
    QCOMPARE(progress.best(4), 0);
    QCOMPARE(progress.best(6), 0);
    // The damaged text counts as 0, so 120 beats it and flush replaces it with a proper number.
    progress.setLiveBest(4, 120);
    progress.flush();
    QCOMPARE(Defaults::shared().integer(QStringLiteral("merge.best.4"), 0), 120);
}

// 2^53 + 1 and the largest count, which a QML number would round, reach the screens exact.
void MergeProgressTest::bestTextKeepsEveryDigit() {
    // This is 9007199254740993. Doubles of this size hold only even whole numbers, so a trip
    // through one would end in 2 instead of 3.
    const qint64 pastDoubles = (qint64{1} << 53) + 1;
    Defaults::shared().set(QStringLiteral("merge.best.4"), pastDoubles);
    Defaults::shared().set(QStringLiteral("merge.best.5"), std::numeric_limits<qint64>::max());
    MergeProgress progress(ledger());
    // The second argument is the running score, and the text shows the larger of the two: here the
    // stored best beats 120.
    QCOMPARE(progress.bestText(4, 120), QStringLiteral("9007199254740993"));
    QCOMPARE(progress.bestText(5, 0), QStringLiteral("9223372036854775807"));
    QCOMPARE(progress.bestText(6, 340), QStringLiteral("340"));  // the running score is ahead
}

void MergeProgressTest::wonBoardsAreReadDefensively() {
    Defaults::shared().set(QStringLiteral("merge.won.4"), true);
    // Text that cannot be read as true or false counts as not won, just like the missing key for
    // board 6.
    Defaults::shared().set(QStringLiteral("merge.won.5"), QStringLiteral("perhaps"));
    MergeProgress progress(ledger());
    QVERIFY(progress.hasWon(4));
    QVERIFY(!progress.hasWon(5));
    QVERIFY(!progress.hasWon(6));
    QCOMPARE(&progress.d(), &Defaults::shared());
}

void MergeProgressTest::sharedInstanceIsTheQmlSingleton() {
    // The factory must hand QML the very object C++ uses, so addresses are compared rather than
    // contents.
    QCOMPARE(MergeProgressRegistration::create(nullptr, nullptr), &MergeProgress::shared());
    QCOMPARE(&MergeProgress::shared(), &MergeProgress::shared());
}

void MergeProgressTest::qmlSeesTheSharedInstance() {
    // A singleton QML could build itself would be a second, unsynchronised progress.
    QmlWarningRecorder warnings;
    ViewHarness harness;
    QQmlComponent component(&harness.engine());
    // The QML keeps the singleton in a property, so its address can be checked from C++, and calls
    // best(4) to show that the method can be reached from a binding.
    component.setData(
        "import QtQml\nimport Divoziz.Bump\nQtObject { property QtObject progress: "
        "MergeProgress; property int best: MergeProgress.best(4) }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    // A failed import or unknown type gives a null object, and the component's error text then
    // says why.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("progress").value<QObject*>(), &MergeProgress::shared());
    QCOMPARE(object->property("best").toInt(), 0);
    // Checked last because a binding that fails still leaves a created object and shows up as a
    // warning alone.
    QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
}

DIVOZIZ_VIEWTEST_MAIN(MergeProgressTest)
#include "MergeProgressTest.moc"
