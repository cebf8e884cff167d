// The Daily Fortune: a watched house message pays 5 Orbs once and rests ten minutes; with no
// message to show nothing is paid and nothing rests.
#include <QDesktopServices>
#include <QQuickItem>
#include <QTest>

#include "foundation/EconomyManager.h"
#include "foundation/HouseAdManager.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class ShopTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void openPage(const QUrl& url) { m_opened.append(url); }

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;
    QList<QUrl> m_opened;

    QQuickItem* item(const char* name) { return m_view->item(QString::fromUtf8(name)); }
    QString rowSubtitle() {
        return ViewHarness::item(item("dailyFortune"), QStringLiteral("shopRowSubtitle"))
            ->property("text")
            .toString();
    }

private Q_SLOTS:
    void initTestCase() {
        // Pages the card opens land here instead of in a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openPage");
        Defaults::shared().set(EconomyManager::kStorageKey, qint64(20));
        EconomyManager::shared().initialize();
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(QUrl::fromLocalFile(
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/foundation/qml/ShopFixture.qml"))));
        QVERIFY(m_view->waitExposed());
        // The daily visit bonus of this first start.
        QTRY_COMPARE(EconomyManager::shared().orbBalance(), qint64(22));
    }

    void readyOfferPaysFiveOnceAndRests() {
        EconomyManager& economy = EconomyManager::shared();
        QTRY_VERIFY(AdService::shared().isAdReady());
        QCOMPARE(rowSubtitle(), QStringLiteral("Get +5 Orbs"));
        QVERIFY(item("dailyFortune")->isEnabled());
        m_view->grabAndKeep(QStringLiteral("shop-ready"));

        m_view->click(item("dailyFortune"));
        QVERIFY(economy.isProcessing());
        QTRY_VERIFY(item("houseAdView") && item("houseAdView")->isVisible());
        QVERIFY(item("shopBusy")->isVisible());
        m_view->grabAndKeep(QStringLiteral("shop-busy"));
        // The call-to-action during the countdown opens the page and counts as watched.
        m_view->click(item("ctaButton"));
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(economy.orbBalance(), qint64(27));
        QVERIFY(!economy.isProcessing());
        const qint64 rest = QDateTime::currentDateTimeUtc().secsTo(economy.nextAdDate());
        QVERIFY(rest > 595 && rest <= 600);
        QVERIFY(Defaults::shared().date(EconomyManager::kAdDateKey).has_value());
        QTRY_COMPARE(rowSubtitle(), QStringLiteral("Restocking..."));
        QVERIFY(!item("dailyFortune")->isEnabled());
        m_view->grabAndKeep(QStringLiteral("shop-resting"));

        // While resting a second request changes nothing.
        economy.watchAdForReward();
        QVERIFY(!economy.isProcessing());
        QCOMPARE(economy.orbBalance(), qint64(27));
    }

    void noMessageToShowPaysNothing() {
        EconomyManager& economy = EconomyManager::shared();
        // Every bundled message was just shown, so none is eligible.
        const auto& catalog = HouseAdManager::shared().catalog();
        QVERIFY(catalog.has_value());
        for (const HouseAd& ad : catalog->ads) {
            HouseAdManager::shared().stampShown(ad.id);
        }
        AdService::shared().refreshReadiness();
        QVERIFY(!AdService::shared().isAdReady());
        // A stored rest that is over no longer blocks.
        Defaults::shared().setDate(EconomyManager::kAdDateKey,
                                   QDateTime::currentDateTimeUtc().addSecs(-601));
        const QDateTime before = economy.nextAdDate();
        economy.watchAdForReward();  // refused by the rest still running in this process
        QCOMPARE(economy.orbBalance(), qint64(27));
        QCOMPARE(economy.nextAdDate(), before);
        QVERIFY(!economy.isProcessing());
    }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(ShopTest)
#include "tst_Shop.moc"
