// The Orb ledger: what a visit pays by calendar day, what each charge takes and plays, and what
// a damaged stored value means.
#include <QSignalSpy>
#include <QTest>
#include <limits>

#include "foundation/EconomyManager.h"
#include "platform/Defaults.h"
#include "platform/WallClock.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

namespace {

// Each test fills a temporary store, starts an EconomyManager on it and compares balances, stored
// values and sounds. Two clocks are in play: m_now is the date and time given out through
// WallClock, while m_clock runs the work that the ledger has put off. initialize() loads the
// balance at once but leaves the daily bonus waiting, so a test that needs the bonus settled calls
// m_clock->advance() afterwards. Dates are built in local time because the bonus goes by calendar
// day.
QDateTime at(int y, int m, int d, int h, int min, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));  // the user's local time
}

// Names the ledger call that a row of charges() makes; the switch there turns it into the call.
enum class Charge { shuffle, hint, undo, spend, duel };

}  // namespace

// Lets the enum travel through QVariant and so through the data columns. The macro specialises a
// Qt template and must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Charge)

class EconomyManagerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<FakeSound> m_sound;
    // Stays put until a test sets it; advancing m_clock does not move it.
    QDateTime m_now;
    QTemporaryDir m_home;

    Defaults& defaults() { return Defaults::shared(); }

private Q_SLOTS:
    void initTestCase() {
        // No old installation of the developer's own is carried into these ledgers.
        qputenv("HOME", m_home.path().toUtf8());
        // The lambda reads m_now at each call, so a test may still set another time later. It
        // holds a pointer to this object, which is why cleanupTestCase() replaces it again.
        WallClock::replaceForTests([this] { return m_now; });
    }
    void cleanupTestCase() { WallClock::replaceForTests({}); }

    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_clock = std::make_unique<VirtualClock>();
        m_sound = std::make_unique<FakeSound>();
        m_now = at(2025, 3, 14, 10, 0);
    }
    // Undoes init() in reverse order. The ledgers are local variables of the tests, so they are
    // gone before their clock, sound and store are.
    void cleanup() {
        m_sound.reset();
        m_clock.reset();
        m_defaults.reset();
    }

    void dailyVisit_data() {
        QTest::addColumn<QVariant>("lastLogin");  // stored as the ledger stores it, or raw text
        QTest::addColumn<qint64>("streakBefore");
        QTest::addColumn<qint64>("balanceBefore");  // -1: nothing stored
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("amount");  // 0: nothing paid
        QTest::addColumn<qint64>("balance");

        // The same moment that init() gives m_now. It is repeated here because Qt Test runs a
        // _data function before init(), when m_now is not yet set for these rows.
        const QDateTime now = at(2025, 3, 14, 10, 0);
        // The start balance of 10 plus 2 for the first day of a streak makes 12. The LL suffixes
        // matter: a value must have exactly the type of its column, here qint64, or Qt Test
        // rejects it at run time.
        QTest::newRow("first visit on a clean machine")
            << QVariant() << 0LL << -1LL << 1LL << 2LL << 12LL;
        // Only ten hours and a second have passed, but the date has changed: the streak goes from
        // 1 to 2 and pays 5, so 12 becomes 17.
        QTest::newRow("the next calendar day, a second before midnight")
            << QVariant(at(2025, 3, 13, 23, 59, 59)) << 1LL << 12LL << 2LL << 5LL << 17LL;
        // The twelfth day pays 5, just as the second does.
        QTest::newRow("a long streak goes on")
            << QVariant(now.addDays(-1)) << 11LL << 40LL << 12LL << 5LL << 45LL;
        QTest::newRow("a day skipped")
            << QVariant(now.addDays(-2)) << 4LL << 20LL << 1LL << 2LL << 22LL;
        // From 0:01 to 10:00 the date is the same, so nothing is paid and the streak stays at 3.
        QTest::newRow("the same day twice")
            << QVariant(at(2025, 3, 14, 0, 1)) << 3LL << 20LL << 3LL << 0LL << 20LL;
        // A last visit dated tomorrow counts as a broken streak: it starts again at 1 and pays 2.
        QTest::newRow("a clock moved backwards")
            << QVariant(now.addDays(1)) << 6LL << 20LL << 1LL << 2LL << 22LL;
        QTest::newRow("a stored date that is not a date")
            << QVariant(QStringLiteral("Tuesday")) << 6LL << 20LL << 1LL << 2LL << 22LL;
    }
    void dailyVisit() {
        QFETCH(QVariant, lastLogin);
        QFETCH(qint64, streakBefore);
        QFETCH(qint64, balanceBefore);
        QFETCH(qint64, streak);
        QFETCH(qint64, amount);
        QFETCH(qint64, balance);
        // The column covers three cases: a date is stored as a date, a text as text, and an
        // invalid QVariant leaves the key absent. A streak of 0 and a balance of -1 leave their
        // keys absent in the same way.
        if (lastLogin.typeId() == QMetaType::QDateTime) {
            defaults().setDate(EconomyManager::kLoginDateKey, lastLogin.toDateTime());
        } else if (lastLogin.isValid()) {
            defaults().set(EconomyManager::kLoginDateKey, lastLogin.toString());
        }
        if (streakBefore > 0) {
            defaults().set(EconomyManager::kStreakKey, streakBefore);
        }
        if (balanceBefore >= 0) {
            defaults().set(EconomyManager::kStorageKey, balanceBefore);
        }

        EconomyManager ledger;
        ledger.initialize();
        // The start balance is stored at once; the check waits for the rest of the start-up.
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, -1),
                 balanceBefore >= 0 ? balanceBefore : 10);
        QVERIFY(!ledger.showDailyReward());
        // The check waits without a delay, so advancing by zero is enough to run it.
        m_clock->advance(Scheduler::Duration(0));

        QCOMPARE(ledger.currentStreak(), streak);
        QCOMPARE(ledger.orbBalance(), balance);
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, -1), balance);
        QCOMPARE(ledger.showDailyReward(), amount > 0);
        QCOMPARE(m_sound->output().eventsStartingWith(QStringLiteral("play")),
                 amount > 0 ? QStringList{QStringLiteral("play win")} : QStringList{});
        if (amount > 0) {
            QCOMPARE(ledger.dailyRewardAmount(), amount);
            QCOMPARE(defaults().date(EconomyManager::kLoginDateKey), std::optional(m_now));
            QCOMPARE(defaults().integer(EconomyManager::kStreakKey, -1), streak);
        } else {
            // Without a payment the stored date stays as it was, here 0:01 and not 10:00.
            QCOMPARE(defaults().date(EconomyManager::kLoginDateKey),
                     std::optional(lastLogin.toDateTime()));
        }
    }

    // A clean start gives 10 + 2 = 12. Then 99 is written past the ledger, so a second load would
    // show in the balance, and the reward flag is cleared, so a second bonus would set it again.
    // The pending count shows that no new check was queued either.
    void aSecondInitializeDoesNothing() {
        EconomyManager ledger;
        ledger.initialize();
        m_clock->advance(Scheduler::Duration(0));
        QCOMPARE(ledger.orbBalance(), qint64(12));
        ledger.setShowDailyReward(false);
        defaults().set(EconomyManager::kStorageKey, qint64(99));
        ledger.initialize();
        m_clock->advance(Scheduler::Duration(0));
        QCOMPARE(ledger.orbBalance(), qint64(12));
        QVERIFY(!ledger.showDailyReward());
        QCOMPARE(m_clock->scheduler().pendingCount(), std::size_t(0));
    }

    // The rows test the prices: shuffle 3, undo 2, hint 1 and duel 5. With 2 Orbs a shuffle is
    // refused and the 2 stay; with 3 it leaves 0. A refused charge takes nothing, not even a part.
    void charges_data() {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<Charge>("charge");
        QTest::addColumn<qint64>("amount");  // for spendOrbs
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QStringList>("sounds");
        const QStringList none;
        const QStringList click{QStringLiteral("play click")};
        QTest::newRow("shuffle short by one")
            << 2LL << Charge::shuffle << 0LL << false << 2LL << none;
        QTest::newRow("shuffle takes 3 and clicks")
            << 3LL << Charge::shuffle << 0LL << true << 0LL << click;
        QTest::newRow("duel fee short") << 2LL << Charge::duel << 0LL << false << 2LL << none;
        QTest::newRow("duel fee takes 5 and clicks")
            << 5LL << Charge::duel << 0LL << true << 0LL << click;
        QTest::newRow("undo takes the last 2") << 2LL << Charge::undo << 0LL << true << 0LL << none;
        QTest::newRow("undo short") << 1LL << Charge::undo << 0LL << false << 1LL << none;
        QTest::newRow("hint takes 1 silently") << 1LL << Charge::hint << 0LL << true << 0LL << none;
        QTest::newRow("hint with nothing") << 0LL << Charge::hint << 0LL << false << 0LL << none;
        QTest::newRow("spend the whole balance")
            << 7LL << Charge::spend << 7LL << true << 0LL << none;
        QTest::newRow("spend more than held")
            << 7LL << Charge::spend << 8LL << false << 7LL << none;
        QTest::newRow("spend nothing") << 7LL << Charge::spend << 0LL << true << 7LL << none;
        // Taking away -5 would add 5, and -5 is below any balance held, so comparing with the
        // balance alone would let it through.
        QTest::newRow("a negative amount is refused")
            << 7LL << Charge::spend << -5LL << false << 7LL << none;
        // The smallest qint64 has no positive counterpart: negating it overflows, and so would 7
        // minus it.
        QTest::newRow("the smallest count is refused")
            << 7LL << Charge::spend << std::numeric_limits<qint64>::min() << false << 7LL << none;
    }
    void charges() {
        QFETCH(qint64, before);
        QFETCH(Charge, charge);
        QFETCH(qint64, amount);
        QFETCH(bool, accepted);
        QFETCH(qint64, after);
        QFETCH(QStringList, sounds);
        // No login date is stored, so the daily check would pay 2 Orbs and play the win sound if
        // it ran. The clock is not advanced in this test, which keeps both out of the figures.
        defaults().set(EconomyManager::kStorageKey, before);
        EconomyManager ledger;
        ledger.initialize();  // the daily check is left waiting
        // The spies start after initialize(), so whatever loading signals or writes is not counted
        // with the charge.
        QSignalSpy changes(&ledger, &EconomyManager::orbBalanceChanged);
        QSignalSpy writes(&defaults(), &Defaults::changed);

        // Only spendOrbs() and payForDuel() have their result checked. For the other three,
        // acceptance shows in the balance, the writes and the sounds.
        bool result = true;
        switch (charge) {
            case Charge::shuffle:
                ledger.spendForShuffle();
                break;
            case Charge::hint:
                ledger.spendForHint();
                break;
            case Charge::undo:
                ledger.spendForUndo();
                break;
            case Charge::spend:
                result = ledger.spendOrbs(amount);
                break;
            case Charge::duel:
                result = ledger.payForDuel();
                break;
        }
        if (charge == Charge::spend || charge == Charge::duel) {
            QCOMPARE(result, accepted);
        }
        QCOMPARE(ledger.orbBalance(), after);
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, -1), after);
        // A refusal and a charge of 0 both leave the balance as it was, and neither may signal a
        // change.
        QCOMPARE(changes.count(), before != after ? 1 : 0);
        // An accepted charge writes the balance (also when it is unchanged); a refusal writes
        // nothing.
        QCOMPARE(writes.count(), accepted ? 1 : 0);
        QCOMPARE(m_sound->output().eventsStartingWith(QStringLiteral("play")), sounds);
    }

    void rewardsPlayWinAndNeverWrap() {
        // One below the maximum: adding 5 would pass it by 4, so the balance stops at the maximum,
        // and the reward still plays its sound.
        defaults().set(EconomyManager::kStorageKey, std::numeric_limits<qint64>::max() - 1);
        EconomyManager ledger;
        ledger.initialize();
        ledger.addOrbs(5);
        QCOMPARE(ledger.orbBalance(), std::numeric_limits<qint64>::max());
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, 0),
                 std::numeric_limits<qint64>::max());
        QCOMPARE(m_sound->output().eventsStartingWith(QStringLiteral("play")),
                 QStringList{QStringLiteral("play win")});
        // Removes the win of the first call, so the list shows the second call alone. Adding -3
        // must not take Orbs: the balance stays and nothing is heard.
        m_sound->output().clear();
        ledger.addOrbs(-3);
        QCOMPARE(ledger.orbBalance(), std::numeric_limits<qint64>::max());
        QVERIFY(m_sound->output().events.isEmpty());
    }

    // In these rows a text that reads as a count from 0 up is kept, and otherwise the start
    // balance of 10 comes in. Zero is a real balance and must not be taken for a missing one.
    void damagedStoredBalance_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("balance");
        QTest::newRow("a count") << QStringLiteral("37") << 37LL;
        QTest::newRow("zero") << QStringLiteral("0") << 0LL;
        QTest::newRow("not a number") << QStringLiteral("lots") << 10LL;
        QTest::newRow("negative") << QStringLiteral("-4") << 10LL;
        // About 10^20, while a qint64 ends near 9.2 * 10^18.
        QTest::newRow("beyond 64 bits") << QStringLiteral("99999999999999999999") << 10LL;
    }
    void damagedStoredBalance() {
        QFETCH(QString, stored);
        QFETCH(qint64, balance);
        defaults().set(EconomyManager::kStorageKey, stored);
        defaults().setDate(EconomyManager::kLoginDateKey, m_now);  // no bonus today
        EconomyManager ledger;
        ledger.initialize();
        m_clock->advance(Scheduler::Duration(0));
        QCOMPARE(ledger.orbBalance(), balance);
        // The replacement is written back, so the damaged value is gone from the store after one
        // start.
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, -1), balance);
    }

    // The extremes of the stored range and 2^53 + 1 (the first count a QML number cannot hold):
    // the balance and the streak load, grow without wrapping, and read as their exact digits.
    void extremeStoredCounts_data() {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("balance");     // after loading
        QTest::addColumn<qint64>("afterBonus");  // after the daily bonus of a continued streak
        QTest::addColumn<qint64>("streak");      // after that visit
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        // This is 9007199254740993. A double has 53 bits of precision and would round it to
        // 9007199254740992, so a detour through double shows as a wrong last digit.
        constexpr qint64 kPastDoubles = (qint64{1} << 53) + 1;
        // Both counts stop at the maximum; adding 5 to the balance or 1 to the streak would
        // overflow.
        QTest::newRow("largest") << kMax << kMax << kMax << kMax;
        // The negative balance is replaced by 10. The negative streak is not continued although
        // the last visit was yesterday: this visit counts as day one and pays 2, which makes 12.
        QTest::newRow("smallest") << kMin << 10LL << 12LL << 1LL;
        QTest::newRow("2^53 + 1") << kPastDoubles << kPastDoubles << kPastDoubles + 5
                                  << kPastDoubles + 1;
    }
    void extremeStoredCounts() {
        QFETCH(qint64, stored);
        QFETCH(qint64, balance);
        QFETCH(qint64, afterBonus);
        QFETCH(qint64, streak);
        // The same number goes in as balance and as streak, so one row tests both.
        defaults().set(EconomyManager::kStorageKey, stored);
        defaults().set(EconomyManager::kStreakKey, stored);
        // A visit yesterday lets a usable streak go on and earn 5.
        defaults().setDate(EconomyManager::kLoginDateKey, m_now.addDays(-1));
        EconomyManager ledger;
        QSignalSpy balanceTexts(&ledger, &EconomyManager::orbBalanceChanged);
        ledger.initialize();
        QCOMPARE(ledger.orbBalance(), balance);
        QCOMPARE(ledger.orbBalanceText(), QString::number(balance));
        m_clock->advance(Scheduler::Duration(0));
        QCOMPARE(ledger.currentStreak(), streak);
        QCOMPARE(ledger.currentStreakText(), QString::number(streak));
        QCOMPARE(ledger.orbBalance(), afterBonus);
        QCOMPARE(ledger.orbBalanceText(), QString::number(afterBonus));
        QCOMPARE(defaults().integer(EconomyManager::kStorageKey, 0), afterBonus);
        QCOMPARE(defaults().integer(EconomyManager::kStreakKey, 0), streak);
        // A lower bound, since loading may signal as well. In the largest row the bonus leaves the
        // balance unchanged, so no signal is required.
        QVERIFY(balanceTexts.count() >= (afterBonus != balance ? 1 : 0));
        // A charge of the largest balance is exact to the last Orb.
        QVERIFY(ledger.spendOrbs(1));
        // In the 2^53 + 1 row this is 9007199254740993 + 5 - 1 = 9007199254740997, again an odd
        // number that a double cannot hold.
        QCOMPARE(ledger.orbBalanceText(), QString::number(afterBonus - 1));
    }

    // The wait lasts ten minutes from the stored time: watched at 10:00, a start at 10:05 waits
    // until 10:10, and at 10:11 the wait is over. An invalid QDateTime means no wait, and a
    // missing or unreadable date gives the same.
    void houseMessageCooldownSurvivesARestart_data() {
        QTest::addColumn<QVariant>("watched");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("until");
        const QDateTime ten = at(2025, 3, 14, 10, 0, 0);
        QTest::newRow("five minutes later")
            << QVariant(ten) << at(2025, 3, 14, 10, 5) << at(2025, 3, 14, 10, 10);
        QTest::newRow("eleven minutes later")
            << QVariant(ten) << at(2025, 3, 14, 10, 11) << QDateTime();
        QTest::newRow("never watched") << QVariant() << ten << QDateTime();
        QTest::newRow("not a date") << QVariant(QStringLiteral("soon")) << ten << QDateTime();
    }
    void houseMessageCooldownSurvivesARestart() {
        QFETCH(QVariant, watched);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, until);
        if (watched.typeId() == QMetaType::QDateTime) {
            defaults().setDate(EconomyManager::kAdDateKey, watched.toDateTime());
        } else if (watched.isValid()) {
            defaults().set(EconomyManager::kAdDateKey, watched.toString());
        }
        // Set before the ledger starts, because initialize() compares the stored time with the
        // present. The clock is not advanced here: nextAdDate() must be right as soon as
        // initialize() returns, unlike the bonus, which waits.
        m_now = start;
        EconomyManager ledger;
        ledger.initialize();
        QCOMPARE(ledger.nextAdDate(), until);
    }
};

QTEST_GUILESS_MAIN(EconomyManagerTest)
#include "tst_EconomyManager.moc"
