// Recording mode: while the bot plays and the pointer rests for more than 3.5 s, the HUD fades
// and stops taking clicks; moving the pointer brings it back within half a second.
#include <QQuickItem>
#include <QTest>

#include "MainWindowFixture.h"
#include "connect/DivozizViewModel.h"
#include "foundation/AutoPlaySettings.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class RecordingModeTest : public MainWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<VirtualClock> m_clock;

private Q_SLOTS:
    void initTestCase() {
        // Every model's delays, the idle watcher's checks included, run on this clock.
        m_clock = std::make_unique<VirtualClock>();
        AutoPlaySettings::shared().setRecordingMode(true);
        QVERIFY(openMainWindow());
    }

    void theHudFadesOnlyWhileTheBotPlaysAndThePointerRests() {
        QQuickItem* hud = m_view->item(QStringLiteral("hudLayer"));
        QVERIFY(hud);
        // Resting without a bot: the HUD stays.
        m_clock->advanceSeconds(4);
        QCOMPARE(hud->opacity(), 1.0);

        QObject* autoPlay =
            m_view->item(QStringLiteral("contentView"))->property("autoPlay").value<QObject*>();
        QObject* vm = m_view->item(QStringLiteral("contentView"))->property("vm").value<QObject*>();
        QMetaObject::invokeMethod(autoPlay, "start",
                                  Q_ARG(DivozizViewModel*, qobject_cast<DivozizViewModel*>(vm)),
                                  Q_ARG(bool, false), Q_ARG(bool, true));
        QVERIFY(autoPlay->property("isActive").toBool());
        m_clock->advanceSeconds(4);
        QTRY_COMPARE(hud->opacity(), 0.0);
        QVERIFY(!hud->isEnabled());
        m_view->grabAndKeep(QStringLiteral("recording-hidden"));

        // Any pointer movement wakes it at the watcher's next check.
        QTest::mouseMove(m_view->window(), QPoint(400, 300));
        QTest::mouseMove(m_view->window(), QPoint(420, 310));
        m_clock->advanceSeconds(0.5);
        QTRY_COMPARE(hud->opacity(), 1.0);
        QVERIFY(hud->isEnabled());
        QMetaObject::invokeMethod(autoPlay, "stop", Q_ARG(bool, true));
    }

    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        m_view.reset();
        m_clock.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(RecordingModeTest)
#include "tst_RecordingMode.moc"
