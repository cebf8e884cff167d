// The Solo model and bot as QML sees them: published, bound and driven without a warning.
#include <QTest>

#include "classic-solo/SoloAutoPlayController.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Loads a QML scene that owns a Solo model and bot, and drives both through the scene's functions
// and properties. A seeded random source fixes the deal, and a virtual clock makes the bot's steps
// happen only when the test advances it. The order is fixed: deal, throw one tile by hand, start
// the bot, wait for its first focus, stop it. Warnings are collected over the whole run and
// checked at the end.
class SoloBindingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theModelAndTheBotFromQml() {
        TemporaryDefaults defaults;
        VirtualClock clock;
        // A known deal, whose hand is not complete at once.
        auto rng = std::make_shared<MergeRNG>(3);
        SystemRandom::replaceForTests([rng] { return rng->next(); });
        // Recording starts before the scene is loaded, so warnings from its first bindings count
        // too.
        QmlWarningRecorder warnings;
        ViewHarness harness;
        QObject* root = harness.load(QUrl::fromLocalFile(
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/classic-solo/qml/SoloBindings.qml")));
        QVERIFY(root);
        // Loading the scene deals nothing; the hand appears only once deal is invoked.
        QCOMPARE(root->property("handCount").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(root, "deal"));
        QCOMPARE(root->property("handCount").toInt(), 14);
        QCOMPARE(root->property("wallCount").toInt(), 126);
        QCOMPARE(root->property("drawsLeft").toInt(), 69);
        QCOMPARE(root->property("groups").toInt(), 4);
        QCOMPARE(root->property("stateName").toString(), QStringLiteral("playing"));
        QVERIFY(!root->property("recommended").toString().isEmpty());
        QVariant thrown;
        QVERIFY(
            QMetaObject::invokeMethod(root, "throwRecommended", Q_RETURN_ARG(QVariant, thrown)));
        QVERIFY(thrown.toBool());
        QCOMPARE(root->property("status").toString(), QStringLiteral("BOT PLAYING"));
        QVariant started;
        QVERIFY(QMetaObject::invokeMethod(root, "startBot", Q_RETURN_ARG(QVariant, started)));
        QVERIFY(started.toBool());
        QVERIFY(root->property("botActive").toBool());
        // The bot focuses a tile after a delay on the clock. The loop ends at the first focus, and
        // its limit of 100 steps turns a bot that never acts into a failure instead of a hang.
        for (int i = 0; i < 100 && root->property("focusId").toString().isEmpty(); ++i) {
            clock.advance(Scheduler::Duration(20));
        }
        QVERIFY(!root->property("focusId").toString().isEmpty());
        auto* autoPlay = root->property("autoPlay").value<SoloAutoPlayController*>();
        QVERIFY(autoPlay);
        autoPlay->stop();
        QVERIFY(!root->property("botActive").toBool());
        QVERIFY(root->property("focusId").toString().isEmpty());
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join('\n')));
        SystemRandom::replaceForTests({});
    }
};

DIVOZIZ_VIEWTEST_MAIN(SoloBindingsTest)
#include "tst_SoloBindings.moc"
