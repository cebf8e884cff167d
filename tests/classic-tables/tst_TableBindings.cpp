// The table managers and the watching controller as QML sees them: published, bound and driven
// without a warning.
#include <QTest>

#include "TableManagerFixture.h"
#include "support/ViewTest.h"

using namespace tables::testing;

// Drives the tables through a QML root object: methods are invoked by name and results are read
// back as properties, so a broken binding shows up as a wrong value or a recorded warning. One
// test runs in sequence on a shared virtual clock: a two-player bot hand to its end, the opening
// of a four-player hand, then watching and stopping. Each stage starts from the state the previous
// one left, so the order matters.
class TableBindingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTablesFromQml() {
        TableEnvironment env(5);
        // Created before the page loads, so that warnings raised during loading also count in the
        // final check.
        QmlWarningRecorder warnings;
        ViewHarness harness;
        QObject* root = harness.load(QUrl::fromLocalFile(
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/classic-tables/qml/TableBindings.qml")));
        QVERIFY(root);
        QCOMPARE(root->property("duelState").toString(), QStringLiteral("lobby"));
        QCOMPARE(root->property("handSize").toInt(), 0);

        QVERIFY(QMetaObject::invokeMethod(root, "startBot"));
        QCOMPARE(root->property("deals").toInt(), 1);
        QCOMPARE(root->property("duelState").toString(), QStringLiteral("racing"));
        QCOMPARE(root->property("duelMode").toString(), QStringLiteral("bot"));
        QCOMPARE(root->property("duelLevel").toInt(), 3);
        // Either side may start: "You go first" ends in "go first", while a named bot's line ends
        // in "goes first".
        QVERIFY(root->property("ticker").toString().endsWith(QStringLiteral("go first")) ||
                root->property("ticker").toString().endsWith(QStringLiteral("goes first")));
        QCOMPARE(root->property("label").toString(), QStringLiteral("Bot Lv.3 ×1.1"));
        auto* duel = root->property("duel").value<SoloDuelManager*>();
        QVERIFY(duel);
        // The player follows the suggestions until the hand ends.
        bool suggested = true;
        // The condition also plays the hand. A missing suggestion is latched in a flag and checked
        // afterwards, because QVERIFY returns without a value and so cannot be used in a lambda
        // returning bool.
        QVERIFY(advanceUntil(env.clock(), [&] {
            if (root->property("myTurn").toBool()) {
                suggested = suggested && (!root->property("decide").toBool() ||
                                          !root->property("suggestion").toString().isEmpty());
                QMetaObject::invokeMethod(root, "playSuggestion");
            }
            return !root->property("duelWinner").toString().isEmpty();
        }));
        QVERIFY(suggested);
        QCOMPARE(root->property("duelState").toString(), QStringLiteral("finished"));
        // A hand can end without a score card, so lines are required only when there is one.
        if (duel->scoreCard()) {
            QVERIFY(root->property("scoreLineCount").toInt() > 0);
        }

        QVERIFY(QMetaObject::invokeMethod(root, "startFour"));
        QCOMPARE(root->property("fourState").toString(), QStringLiteral("playing"));
        QCOMPARE(root->property("fourTicker").toString(), QStringLiteral("You go first"));
        QCOMPARE(root->property("fourLabel").toString(),
                 QStringLiteral("Classic ×1.6 · Bot Lv.4 ×1.2"));
        // Seat 0's automatic draw comes 500 ms after the deal; until then it cannot discard.
        env.clock().advanceSeconds(0.5);
        QVERIFY(root->property("fourDiscard").toBool());
        QVERIFY(root->property("fourLive").toInt() > 0);
        if (root->property("fourHint").toInt() >= 0) {
            QVERIFY(QMetaObject::invokeMethod(root, "discardFour"));
            // The clock has not moved since the discard, so the ticker still shows the player's
            // own move.
            QCOMPARE(root->property("fourTicker").toString(), QStringLiteral("You discarded"));
            QVERIFY(!root->property("fourDiscard").toBool());
        }

        QVariant started;
        // An untyped QML function returns a QVariant. The outer check covers only the call itself;
        // the function's answer is checked next.
        QVERIFY(QMetaObject::invokeMethod(root, "startWatching", Q_RETURN_ARG(QVariant, started)));
        QVERIFY(started.toBool());
        QVERIFY(root->property("watching").toBool());
        QVERIFY(root->property("thinking").toBool());
        env.clock().advanceSeconds(5);
        QVERIFY(QMetaObject::invokeMethod(root, "stopAll"));
        QVERIFY(!root->property("watching").toBool());
        QCOMPARE(root->property("duelState").toString(), QStringLiteral("lobby"));
        QCOMPARE(root->property("fourState").toString(), QStringLiteral("idle"));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join('\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(TableBindingsTest)
#include "tst_TableBindings.moc"
