// The Watch Bot Play models as QML sees them: made in QML, bound without a warning, started and
// stopped from QML.
#include <QTest>

#include "duel/AutoPlayController.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// One QML document is loaded and then driven through its root properties and invokable functions,
// so the C++ model is seen only through bindings until the final stop.
class DuelViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void watchBotBindings() {
        TemporaryDefaults defaults;
        VirtualClock clock;
        // The recorder exists before the load, so warnings raised while the bindings are first
        // evaluated count in the check at the end.
        QmlWarningRecorder warnings;
        ViewHarness harness;
        QObject* root = harness.load(QUrl::fromLocalFile(
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/duel/qml/WatchBotBindings.qml")));
        QVERIFY(root);
        QCOMPARE(root->property("status").toString(), QStringLiteral("BOT PLAYING"));
        QCOMPARE(root->property("active").toBool(), false);
        QCOMPARE(root->property("grandmaster").toString(), QStringLiteral("Grandmaster"));
        QVERIFY(QMetaObject::invokeMethod(root, "startOnBoard"));
        QCOMPARE(root->property("active").toBool(), true);
        clock.advanceSeconds(2);
        auto* autoPlay = root->property("autoPlay").value<AutoPlayController*>();
        QVERIFY(autoPlay);
        // invokeMethod returns false when no invokable stop taking a bool is found, so this also
        // checks the signature QML would call.
        QVERIFY(QMetaObject::invokeMethod(autoPlay, "stop", Q_ARG(bool, true)));
        QCOMPARE(root->property("active").toBool(), false);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join('\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(DuelViewsTest)
#include "tst_DuelViews.moc"
