// Stored counts at the ends of the 64-bit range, and 2^53 + 1 (the first count a QML number cannot
// hold), as the main window shows them: the heads-up display, the shop, the daily-bonus toast and
// the victory card read the exact digits, and a won board, the player's or the bot's, adds to them
// without wrapping or taking a damaged record as its par time.
#include <QQuickItem>
#include <QTest>
#include <limits>

#include "MainWindowFixture.h"
#include "connect/ConnectQt.h"
#include "connect/DivozizViewModel.h"
#include "connect/ModelFixture.h"
#include "connect/rules/Scoring.h"
#include "foundation/EconomyManager.h"
#include "foundation/rules/Counters.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

using namespace connect;

namespace {
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kPastDoubles = (qint64{1} << 53) + 1;
}  // namespace

class ExtremeValuesTest : public MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    DivozizViewModel* m_vm = nullptr;

    QString textOf(const QString& name) const {
        QQuickItem* found = m_view->item(name);
        return found ? found->property("text").toString()
                     : QStringLiteral("<missing %1>").arg(name);
    }
    static void setBalance(qint64 balance) {
        EconomyManager& ledger = EconomyManager::shared();
        ledger.spendOrbs(ledger.orbBalance());
        ledger.addOrbs(balance);
    }
    // The value of the result card's row with this label.
    QString victoryValue(const QString& label) const {
        QQuickItem* victory = m_view->item(QStringLiteral("victoryContent"));
        if (!victory) {
            return QStringLiteral("<no victory card>");
        }
        for (QQuickItem* row : ViewHarness::items(victory, QStringLiteral("resultRow"))) {
            const QVariantMap data = row->property("modelData").toMap();
            if (data.value(QStringLiteral("label")).toString() == label) {
                return data.value(QStringLiteral("value")).toString();
            }
        }
        return QStringLiteral("<no row %1>").arg(label);
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("HOME", m_home.path().toUtf8());
        Defaults::shared().set(QStringLiteral("ThanksBonusGranted"), true);
        m_clock = std::make_unique<VirtualClock>();
        QVERIFY(openMainWindow());
        m_vm = m_view->find<DivozizViewModel>(QStringLiteral("connectModel"));
        QVERIFY(m_vm);
        m_clock->advance(Scheduler::Duration(0));  // the daily check
    }
    void cleanupTestCase() {
        m_view.reset();
        m_clock.reset();
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void everyScreenAndWinReadsSaneValues_data() {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("bot");
        for (const bool bot : {false, true}) {
            const char* who = bot ? "bot" : "player";
            QTest::addRow("largest, %s", who) << kMax << bot;
            QTest::addRow("smallest, %s", who) << kMin << bot;
            QTest::addRow("2^53 + 1, %s", who) << kPastDoubles << bot;
        }
    }
    void everyScreenAndWinReadsSaneValues() {
        QFETCH(qint64, stored);
        QFETCH(bool, bot);
        Defaults& defaults = Defaults::shared();
        // The ledger refuses a negative balance; the others are the stored counts themselves.
        const qint64 balance = std::max<qint64>(stored, 0);
        setBalance(balance);
        defaults.set(DivozizViewModel::kTotalXPKey, stored);
        for (const char* key : {"BestTime_2D_Easy", "BestTime_2D_Medium", "BestTime_2D_Hard",
                                "BestTime_3D_Easy", "BestTime_3D_Medium", "BestTime_3D_Hard"}) {
            defaults.set(QString::fromUtf8(key), stored);
        }
        const qint64 xp = std::max<qint64>(stored, 0);  // a negative total reads as none

        // The heads-up display and the shop.
        QCOMPARE(textOf(QStringLiteral("orbBalance")), QString::number(balance));
        QCOMPARE(textOf(QStringLiteral("totalXP")), QString::number(xp));
        QTRY_COMPARE(m_vm->gameStateName(), QStringLiteral("menu"));
        QQuickItem* openShop = m_view->item(QStringLiteral("openShop"));
        QTRY_VERIFY(openShop && openShop->isVisible() && openShop->isEnabled());
        m_view->grabAndKeep(QStringLiteral("extreme-menu"));
        m_view->click(openShop);
        QTRY_VERIFY(m_view->item(QStringLiteral("shopBalance")) &&
                    m_view->item(QStringLiteral("shopBalance"))->isVisible());
        QCOMPARE(textOf(QStringLiteral("shopBalance")),
                 QString::number(balance) + QStringLiteral(" 🔵"));
        m_view->click(m_view->item(QStringLiteral("shopClose")));
        QTRY_VERIFY(!m_view->item(QStringLiteral("shopBalance")) ||
                    !m_view->item(QStringLiteral("shopBalance"))->isVisible());

        // The daily-bonus toast with the streak the ledger would publish.
        QQuickItem* toast = m_view->item(QStringLiteral("dailyBonusToast"));
        QVERIFY(toast);
        toast->setProperty("streak", static_cast<double>(stored));
        toast->setProperty("streakText", QString::number(stored));
        if (stored > 2) {
            QCOMPARE(textOf(QStringLiteral("toastStreak")),
                     QString::number(stored) + QStringLiteral("-day streak"));
        }

        // A board won by the player or by the bot.
        m_vm->setDifficultyIndex(0);
        m_vm->set3DMode(false);
        m_vm->setAutoPlaying(bot);
        m_vm->startNewGame(std::uint64_t{7}, false, true);
        m_vm->enterPlaying();
        QVERIFY(testing::playToWin(*m_vm, *m_clock, 0.1));
        QCOMPARE(m_vm->gameStateName(), QStringLiteral("won"));
        // A damaged record is no par time: the easy board's own 120 s hold.
        QCOMPARE(m_vm->targetTime(), 120.0);
        const qint64 score = m_vm->currentScore();
        QVERIFY(score > 0 && score < 100000);
        const qint64 total = counters::saturatingAdd(xp, score);
        QCOMPARE(defaults.integer(DivozizViewModel::kTotalXPKey, 0), total);
        QCOMPARE(m_vm->totalXP(), total);
        QCOMPARE(m_vm->isNewRecord(), !bot);
        const qint64 orbs = bot ? balance : counters::saturatingAdd(balance, 2);
        QCOMPARE(EconomyManager::shared().orbBalance(), orbs);
        QCOMPARE(defaults.integer(QStringLiteral("BestTime_2D_Easy"), 0),
                 bot ? stored : m_vm->timeElapsed());

        QTRY_VERIFY(m_view->item(QStringLiteral("victoryContent")));
        QCOMPARE(victoryValue(QStringLiteral("SCORE:")), QString::number(score));
        QCOMPARE(victoryValue(QStringLiteral("TOTAL XP:")), QString::number(total));
        QCOMPARE(textOf(QStringLiteral("totalXP")), QString::number(total));
        QCOMPARE(textOf(QStringLiteral("orbBalance")), QString::number(orbs));
        m_view->grabAndKeep(QStringLiteral("extreme-victory"));

        m_vm->setAutoPlaying(false);
        m_vm->returnToMenu();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ExtremeValuesTest)
#include "tst_ExtremeValues.moc"
