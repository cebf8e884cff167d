// The thanks dialog and the Watch Bot Play speed picker as the player meets them.
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "foundation/AutoPlaySettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Clicks through a QML fixture holding the thanks dialog and two speed pickers, then reads back
// item properties, the settings singletons and the stored defaults. The view is loaded once, in
// initTestCase, and all tests share it, so state carries over from one to the next. Qt Test runs
// the slots in the order they are declared, and the speed tests need that: medium must still be
// selected when the pill is first checked, before a later test chooses fast.
class ServiceViewsTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem* item(const char* name) { return m_view->item(QString::fromUtf8(name)); }
    QString text(const char* name) { return item(name)->property("text").toString(); }
    // Searches inside one picker, because both pickers hold items of the same name. Callers rely
    // on the order: index 0 is slow, 1 is medium and 2 is fast.
    QList<QQuickItem*> segments(const char* picker) {
        return ViewHarness::items(item(picker), QStringLiteral("speedSegment"));
    }
    QQuickItem* caption(QQuickItem* segment) {
        return ViewHarness::item(segment, QStringLiteral("speedCaption"));
    }
    // The size a caption is drawn at, after fitting.
    static int shownPixelSize(QQuickItem* text) {
        // Evaluated in the item's own QML context. fontInfo tells the size really used, while
        // font.pixelSize would give back the size asked for, even on a shrunken caption.
        QQmlExpression size(qmlContext(text), text, QStringLiteral("fontInfo.pixelSize"));
        return size.evaluate().toInt();
    }
    int selectedCount(const char* picker) {
        int n = 0;
        // Counts over the whole picker, so that comparing with 1 catches two selected segments as
        // well as none.
        for (QQuickItem* segment : segments(picker)) {
            n += segment->property("selected").toBool() ? 1 : 0;
        }
        return n;
    }

private Q_SLOTS:
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        const QString fixture =
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/foundation/qml/ServicesFixture.qml");
        QVERIFY(m_view->load(QUrl::fromLocalFile(fixture)));
        QVERIFY(m_view->waitExposed());
    }
    // Runs after each test, so a QML warning fails the test that raised it, and the comparison
    // prints its text.
    void cleanup() { QCOMPARE(m_warnings.warnings(), QStringList()); }

    void theThanksDialogShowsTheBonusAndClosesFromDoneOrReturn() {
        QCOMPARE(text("thanksAmount"), QStringLiteral("+10"));
        QCOMPARE(text("thanksTitle"), QStringLiteral("THANK YOU"));
        m_view->click(item("doneButton"));
        QCOMPARE(m_view->root()->property("doneCount").toInt(), 1);
        // Return is DONE's shortcut. Tests running side by side on one display cannot always
        // make their window the active one; then the shortcut is fired as Qt would fire it.
        QObject* shortcut = m_view->find(QStringLiteral("doneShortcut"));
        // Firing the shortcut directly would pass over the key binding, so its enabled state and
        // its key are checked on their own first.
        QVERIFY(shortcut->property("enabled").toBool());
        QCOMPARE(shortcut->property("sequences").toList().value(0).toString(),
                 QStringLiteral("Return"));
        m_view->pressKeys(QKeySequence(Qt::Key_Return));
        QCOMPARE(m_view->root()->property("doneCount").toInt(), 2);
        // Every line fits inside the sheet.
        QQuickItem* gift = item("thanksGift");
        // The lower left corner of the gift line is mapped into the dialog's coordinates; its y
        // must stay below 400 - 28 - 40 = 332.
        const QPointF bottom = gift->mapToItem(item("thanks"), QPointF(0, gift->height()));
        QVERIFY(bottom.y() < 400 - 28 - 40);
        m_view->grabAndKeep(QStringLiteral("thanks-en"));
    }

    void theThanksDialogSpeaksTheChosenLanguage() {
        AppLanguageStore::shared().setSelected(AppLanguage::zhHant);
        QTRY_COMPARE(text("thanksTitle"), QStringLiteral("謝謝你"));
        QCOMPARE(text("thanksAmount"), QStringLiteral("+10"));
        m_view->grabAndKeep(QStringLiteral("thanks-zh-Hant"));
        // The language store is shared by the whole process, and the tests after this one compare
        // English captions.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QTRY_COMPARE(text("thanksTitle"), QStringLiteral("THANK YOU"));
    }

    void exactlyTheCurrentSpeedCarriesThePill() {
        const auto all = segments("picker");
        QCOMPARE(all.size(), 3);
        QCOMPARE(caption(all[0])->property("text").toString(), QStringLiteral("SLOW"));
        QCOMPARE(selectedCount("picker"), 1);
        QVERIFY(all[1]->property("selected").toBool());  // medium on a first start
        QQuickItem* pill = ViewHarness::item(item("picker"), QStringLiteral("speedPill"));
        // The segment's origin is mapped into the picker to compare it with the pill's x. The
        // retrying compare gives the pill time to arrive.
        QTRY_COMPARE(pill->x(), all[1]->mapToItem(item("picker"), QPointF()).x());
        QCOMPARE(all[2]->property("help").toString(),
                 QStringLiteral("Rapid clear. Shows off the hardest layouts quickly."));
    }

    void aClickChoosesAndStoresTheSpeedAndMovesThePill() {
        const auto all = segments("picker");
        m_view->click(all[2]);
        QCOMPARE(AutoPlaySettings::shared().speed(), AutoPlaySettings::Speed::fast);
        QCOMPARE(Defaults::shared().string(AutoPlaySettings::kSpeedKey), QStringLiteral("Fast"));
        QCOMPARE(selectedCount("picker"), 1);
        QVERIFY(all[2]->property("selected").toBool());
        // Both pickers show the one shared setting.
        QVERIFY(segments("narrowPicker")[2]->property("selected").toBool());
        QQuickItem* pill = ViewHarness::item(item("picker"), QStringLiteral("speedPill"));
        QTRY_COMPARE(pill->x(), all[2]->mapToItem(item("picker"), QPointF()).x());
        m_view->grabAndKeep(QStringLiteral("speed-picker"));
        // Clicking the current speed assigns it again.
        QSignalSpy writes(&Defaults::shared(), &Defaults::changed);
        m_view->click(all[2]);
        QCOMPARE(writes.count(), 1);
    }

    void aCaptionTooWideShrinksToSeventyPercentBeforeItIsCut() {
        QCOMPARE(shownPixelSize(caption(segments("picker")[1])), 12);
        QQuickItem* medium = caption(segments("narrowPicker")[1]);
        QCOMPARE(shownPixelSize(medium), 13);  // 70% of 18, rounded up to whole pixels
        // Truncation shows that the text was still too wide at the smallest size and was cut there
        // instead of shrinking further.
        QVERIFY(medium->property("truncated").toBool());
        m_view->grabAndKeep(QStringLiteral("speed-picker-narrow"));
    }
};

DIVOZIZ_VIEWTEST_MAIN(ServiceViewsTest)
#include "tst_ServiceViews.moc"
