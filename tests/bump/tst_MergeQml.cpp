// What the Bump screens will bind to: QML makes the game model and the bot, follows the tiles and
// sparks through their lists as a move slides and settles, and reaches the shared merge notes.
#include <QQmlComponent>
#include <QTest>
#include <memory>

#include "bump/BumpModelFixture.h"
#include "bump/MergeAutoPlayController.h"
#include "support/ViewTest.h"

using namespace bumptest;

// Builds one QML item bound to the game model, the bot and the shared notes, then plays a single
// move through it. The test drives the model from C++ and reads most results back as properties of
// the root item, so those values count only once they have passed through the QML bindings. The
// slide and the spark end when the test advances the environment's clock, in that order. The
// warning check comes last, so it also covers the bindings and calls before it.
class MergeQmlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screensReachTheModelTheBotAndTheNotes();
};

void MergeQmlTest::screensReachTheModelTheBotAndTheNotes() {
    ModelEnvironment env;
    QmlWarningRecorder warnings;
    ViewHarness harness;
    QQmlComponent component(&harness.engine());
    // The two Repeaters turn model rows into delegates, so their counts follow the lists.
    // mergedCount rises in onCompleted, so it counts only tiles whose merged role is already true
    // when their delegate is created.
    component.setData(
        "import QtQuick\n"
        "import Divoziz.Bump\n"
        "Item {\n"
        "  property MergeGameModel game: MergeGameModel {}\n"
        "  property MergeAutoPlayController bot: MergeAutoPlayController {}\n"
        "  property QtObject notes: MergeSound\n"
        "  property int tileCount: tiles.count\n"
        "  property int sparkCount: sparks.count\n"
        "  property int mergedCount: 0\n"
        "  property string status: bot.statusText\n"
        "  property int outcome: game.outcome\n"
        "  property var remaining: game.movesLeft\n"
        "  property bool arrow: game.flash !== undefined && game.flash !== null\n"
        "  Repeater { id: tiles; model: game.tiles\n"
        "    Item { property int tile: tileId; property int at: cellIndex; property int rung: "
        "level\n"
        "      property bool gone: dying; property bool made: merged; property bool dropped: "
        "fresh\n"
        "      Component.onCompleted: if (made) mergedCount++ } }\n"
        "  Repeater { id: sparks; model: game.sparks\n"
        "    Item { property string spark: sparkId; property int strength: intensity } }\n"
        "}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* game = root->property("game").value<MergeGameModel*>();
    QVERIFY(game);
    QCOMPARE(root->property("tileCount").toInt(), 2);
    // Compared by address: QML must reach the same object that C++ code gets, not a second
    // instance.
    QCOMPARE(root->property("notes").value<QObject*>(), &MergeSound::shared());
    QCOMPARE(root->property("status").toString(), QStringLiteral("BOT PLAYING"));
    QVERIFY(root->property("remaining").isNull() || !root->property("remaining").isValid());

    // 4 Bamboo and 4 Bamboo make 8 Bamboo; 8 Bing and 8 Bing make 1 Bamboo, which sparks.
    game->newClassic(4);
    QVERIFY(game->loadPosition(position({7, 7, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    QCOMPARE(root->property("tileCount").toInt(), 4);
    // Called by name through the meta-object, as QML would; this returns false if the method is
    // not invokable or the argument type does not match.
    QVERIFY(QMetaObject::invokeMethod(game, "moveRaw", Q_ARG(int, 0)));
    QVERIFY(root->property("arrow").toBool());
    env.clock().advance(MergeGameModel::kSlide);
    // Four tiles become two merged ones, 7+7 to 8 and 4+4 to 5, and one further tile joins them,
    // which makes three. Only one of the two merges sparks.
    QCOMPARE(root->property("tileCount").toInt(), 3);
    QCOMPARE(root->property("mergedCount").toInt(), 2);
    QCOMPARE(root->property("sparkCount").toInt(), 1);
    env.clock().advance(MergeGameModel::kSparkTime);
    QCOMPARE(root->property("sparkCount").toInt(), 0);

    auto* bot = root->property("bot").value<MergeAutoPlayController*>();
    QVERIFY(
        QMetaObject::invokeMethod(bot, "start", Q_ARG(MergeGameModel*, game), Q_ARG(bool, false)));
    QVERIFY(game->botDriven());
    QVERIFY(QMetaObject::invokeMethod(bot, "stop"));
    QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
}

DIVOZIZ_VIEWTEST_MAIN(MergeQmlTest)
#include "tst_MergeQml.moc"
