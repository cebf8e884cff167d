// Two copies of the game on this machine, each a process of its own with its own settings
// folders, race each other over the real nearby transport on 127.0.0.1: they find each other in
// the duel lobby, one invites and the other accepts, both pay the fee and race the same board,
// each sees the other's play on its ghost board, and the first to clear wins on both screens.
// MAIN MENU then ends the duel on both sides. The Classic duel the same way: found in its own
// lobby, the same hand dealt on both sides and played by clicks to mirrored winners, then either
// left from the menu or played again from both cards. The test steers each copy through its
// standard input (see DuelPeerProcess.cpp) and plays its board by clicking tiles.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <memory>

#include "GameCopy.h"
#include "connect/rules/Scoring.h"
#include "online/net/NearbySettings.h"

using namespace shell::testing;

namespace {

// One pair of the copy's own board, clicked as the player would; false when it has none now.
bool playPair(GameCopy& copy) {
    const QStringList pair = copy.ask(QStringLiteral("pair")).split(u' ');
    if (pair.size() != 3) {
        return false;
    }
    for (int i = 1; i <= 2; ++i) {
        copy.ask(QStringLiteral("click playerPanel/tile_") + pair[i]);
    }
    return true;
}

// What both copies show, for a failure's message.
QByteArray seen(GameCopy& ann, GameCopy& bo) {
    return "ann: " + ann.ask(QStringLiteral("state")).toUtf8() +
           "\nbo: " + bo.ask(QStringLiteral("state")).toUtf8();
}

}  // namespace

// Waits for the condition; on failure the message shows what both copies show.
#define EVENTUALLY(condition, ...)                                               \
    do {                                                                         \
        if (!eventually([&] { return condition; } __VA_OPT__(, ) __VA_ARGS__)) { \
            QFAIL((seen(ann, bo) + "\nwaited for: " #condition).constData());    \
        }                                                                        \
    } while (false)

// Both copies ready with 20 Orbs in the lobby of a mode, each listing the other; their ids.
void openLobbies(GameCopy& ann, GameCopy& bo, const QString& mode, QString& annId, QString& boId) {
    for (GameCopy* copy : {&ann, &bo}) {
        QCOMPARE(copy->nextReply(), QStringLiteral("ready"));
        QCOMPARE(copy->ask(QStringLiteral("orbs 20")), QStringLiteral("ok"));
        QCOMPARE(copy->ask(QStringLiteral("choose ") + mode), QStringLiteral("ok"));
    }
    annId = ann.get("me");
    boId = bo.get("me");
    QVERIFY(!annId.isEmpty() && annId != boId);
    EVENTUALLY(lists(ann.state(), "peers", boId));
    EVENTUALLY(lists(bo.state(), "peers", annId));
}

// Bo invites Ann from the Classic duel lobby; both pay, Bo deals the same hand to both, and each
// plays its side by clicking what its table suggests until the hand is over on both, with
// mirrored winners and Ann's card ready for a click.
void playClassicHand(GameCopy& ann, GameCopy& bo) {
    QString annId;
    QString boId;
    openLobbies(ann, bo, QStringLiteral("soloDuel"), annId, boId);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(bo.ask(QStringLiteral("click nearbyPeer:") + annId), QStringLiteral("ok"));
    EVENTUALLY(lists(ann.state(), "invitations", boId));
    QCOMPARE(ann.ask(QStringLiteral("click challenger:%1/acceptButton").arg(boId)),
             QStringLiteral("ok"));

    // Both pay, Bo (the inviter) deals, both hold the same hand.
    EVENTUALLY(ann.get("table") == u"racing");
    EVENTUALLY(bo.get("table") == u"racing");
    const QJsonObject annStart = ann.state();
    for (const QJsonObject& start : {annStart, bo.state()}) {
        QCOMPARE(start.value(u"tableMode").toString(), QStringLiteral("online"));
        QCOMPARE(start.value(u"route").toString(), QStringLiteral("soloDuel"));
        QCOMPARE(start.value(u"orbs").toInt(), 15);
        QVERIFY(!start.value(u"hand").toString().isEmpty());
    }
    EVENTUALLY(ann.get("hand") == bo.get("hand"));
    ann.ask(QStringLiteral("grab two-copies-classic-ann"));

    QElapsedTimer stalled;
    stalled.start();
    const auto over = [](GameCopy& copy) { return copy.get("table") == u"finished"; };
    while (stalled.elapsed() < kStateWaitMs && !(over(ann) && over(bo))) {
        if (ann.ask(QStringLiteral("move")) == u"ok" || bo.ask(QStringLiteral("move")) == u"ok") {
            stalled.restart();
        } else {
            QTest::qWait(100);  // a move on its way to the other copy, or an automatic draw
        }
    }
    EVENTUALLY(over(ann) && over(bo));
    const QJsonObject annEnd = ann.state();
    const QJsonObject boEnd = bo.state();
    QCOMPARE(annEnd.value(u"hand").toString(), boEnd.value(u"hand").toString());
    const QString annWon = annEnd.value(u"tableWinner").toString();
    const QString boWon = boEnd.value(u"tableWinner").toString();
    QVERIFY2(annWon == u"tie" ? boWon == u"tie" : (annWon != boWon && boWon != u"tie"),
             qPrintable(annWon + u' ' + boWon));
    EVENTUALLY(ann.state().value(u"cardArmed").toBool());
}

class TwoCopiesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoCopiesRaceEachOther() {
        const NearbySettings nearby = NearbySettings::loopbackOnFreePorts();
        GameCopy ann(QStringLiteral("ann"), nearby);
        GameCopy bo(QStringLiteral("bo"), nearby);
        // The lobby lists the other copy; Ann invites, Bo accepts the challenge.
        QString annId;
        QString boId;
        openLobbies(ann, bo, QStringLiteral("duel"), annId, boId);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(ann.ask(QStringLiteral("click nearbyPeer:") + boId), QStringLiteral("ok"));
        EVENTUALLY(lists(bo.state(), "invitations", annId));
        bo.ask(QStringLiteral("grab two-copies-challenge"));
        QCOMPARE(bo.ask(QStringLiteral("click challenger:%1/acceptButton").arg(annId)),
                 QStringLiteral("ok"));

        // Both pay, Ann (the inviter) deals, both count down on the same board.
        const auto started = [](GameCopy& copy) {
            const QString duel = copy.get("duel");
            return duel == u"countdown" || duel == u"racing";
        };
        EVENTUALLY(started(ann));
        EVENTUALLY(started(bo));
        const QJsonObject annStart = ann.state();
        const QJsonObject boStart = bo.state();
        for (const QJsonObject& start : {annStart, boStart}) {
            QCOMPARE(start.value(u"mode").toString(), QStringLiteral("online"));
            QCOMPARE(start.value(u"route").toString(), QStringLiteral("duel"));
            QCOMPARE(start.value(u"orbs").toInt(), 15);
            QCOMPARE(start.value(u"board").toString(), annStart.value(u"board").toString());
            QCOMPARE(start.value(u"ghost").toString(), annStart.value(u"board").toString());
        }
        EVENTUALLY(ann.get("duel") == u"racing");
        EVENTUALLY(bo.get("duel") == u"racing");

        // Ann plays quickly, Bo now and then; each sees the other's board on its ghost. What
        // reaches a copy after its race has ended is not applied, so before Ann's last pair
        // everything on its way has landed: Bo's last pair, a reshuffle, a Shuffle Storm that a
        // quick run of Ann's pairs earned; and Bo plays no more once Ann has cleared.
        QElapsedTimer stalled;
        stalled.start();
        for (int step = 0; ann.get("duel") != u"finished"; ++step) {
            const int left = ann.state().value(u"left").toInt();
            if (stalled.elapsed() > kStateWaitMs) {
                QFAIL((seen(ann, bo) + "\nAnn's board stopped clearing").constData());
            }
            if (left == 2) {
                // The combo lapses on the clock, so that the last pair earns no power-up.
                QTest::qWait(connect::kComboWindowMs + 200);
                EVENTUALLY(ann.get("ghost") == bo.get("board") &&
                           bo.get("ghost") == ann.get("board"));
            }
            if (!playPair(ann)) {
                // No pair left: a free reshuffle is on its way.
                EVENTUALLY(ann.ask(QStringLiteral("pair")).startsWith(u"ok ") ||
                           ann.get("duel") != u"racing");
            }
            if (ann.state().value(u"left").toInt() < left) {
                stalled.restart();
            }
            if (ann.get("duel") == u"finished") {
                break;
            }
            if (step % 4 == 3) {
                playPair(bo);
            }
        }
        ann.ask(QStringLiteral("grab two-copies-ann-finished"));
        EVENTUALLY(bo.get("duel") == u"finished");
        bo.ask(QStringLiteral("grab two-copies-bo-finished"));
        const QJsonObject annEnd = ann.state();
        const QJsonObject boEnd = bo.state();
        QCOMPARE(annEnd.value(u"duel").toString(), QStringLiteral("finished"));
        QCOMPARE(annEnd.value(u"winner").toString(), QStringLiteral("localPlayer"));
        QCOMPARE(boEnd.value(u"winner").toString(), QStringLiteral("opponent"));
        QCOMPARE(annEnd.value(u"left").toInt(), 0);
        QCOMPARE(boEnd.value(u"ghost").toString(), annEnd.value(u"board").toString());
        QCOMPARE(annEnd.value(u"ghost").toString(), boEnd.value(u"board").toString());

        // MAIN MENU on Ann's card: no rematch, the duel ends on both sides.
        EVENTUALLY(ann.state().value(u"cardArmed").toBool());
        QCOMPARE(ann.ask(QStringLiteral("click mainMenuButton")), QStringLiteral("ok"));
        EVENTUALLY(ann.get("route") == u"menu");
        QCOMPARE(ann.get("duel"), QStringLiteral("lobby"));
        EVENTUALLY(!bo.state().value(u"connected").toBool());
        QCOMPARE(bo.get("duel"), QStringLiteral("finished"));
        QCOMPARE(ann.ask(QStringLiteral("quit")), QStringLiteral("bye"));
        QCOMPARE(bo.ask(QStringLiteral("quit")), QStringLiteral("bye"));
    }

    void twoCopiesPlayAClassicHand() {
        const NearbySettings nearby = NearbySettings::loopbackOnFreePorts();
        GameCopy ann(QStringLiteral("ann"), nearby);
        GameCopy bo(QStringLiteral("bo"), nearby);
        playClassicHand(ann, bo);
        if (QTest::currentTestFailed()) {
            return;
        }
        ann.ask(QStringLiteral("grab two-copies-classic-ann-finished"));

        // MAIN MENU on Ann's card: the connection goes, Bo's table stays finished.
        QCOMPARE(ann.ask(QStringLiteral("click mainMenuButton")), QStringLiteral("ok"));
        EVENTUALLY(ann.get("route") == u"menu");
        QCOMPARE(ann.get("table"), QStringLiteral("lobby"));
        EVENTUALLY(!bo.state().value(u"connected").toBool());
        QCOMPARE(bo.get("table"), QStringLiteral("finished"));
        QCOMPARE(ann.ask(QStringLiteral("quit")), QStringLiteral("bye"));
        QCOMPARE(bo.ask(QStringLiteral("quit")), QStringLiteral("bye"));
    }

    // PLAY AGAIN on both cards while the copies are still connected: the two requests cross,
    // each copy pays the fee once, and the next hand is dealt on both.
    void twoCopiesPlayAClassicRematch() {
        const NearbySettings nearby = NearbySettings::loopbackOnFreePorts();
        GameCopy ann(QStringLiteral("ann"), nearby);
        GameCopy bo(QStringLiteral("bo"), nearby);
        playClassicHand(ann, bo);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString firstHand = ann.get("hand");
        EVENTUALLY(bo.state().value(u"cardArmed").toBool());
        // Bo's table hears Ann's request only after Bo has pressed too, as when both press at
        // once and the requests pass each other on the way.
        QCOMPARE(bo.ask(QStringLiteral("hold")), QStringLiteral("ok"));
        QCOMPARE(ann.ask(QStringLiteral("click playAgainButton")), QStringLiteral("ok"));
        QCOMPARE(ann.get("table"), QStringLiteral("rematchWaiting"));
        EVENTUALLY(bo.state().value(u"held").toInt() == 1);
        QCOMPARE(bo.ask(QStringLiteral("click playAgainButton")), QStringLiteral("ok"));
        QCOMPARE(bo.get("table"), QStringLiteral("rematchWaiting"));
        QCOMPARE(bo.ask(QStringLiteral("release")), QStringLiteral("ok 1"));

        EVENTUALLY(ann.get("table") == u"racing");
        EVENTUALLY(bo.get("table") == u"racing");
        EVENTUALLY(ann.get("hand") == bo.get("hand"));
        for (const QJsonObject& again : {ann.state(), bo.state()}) {
            QCOMPARE(again.value(u"route").toString(), QStringLiteral("soloDuel"));
            QCOMPARE(again.value(u"tableMode").toString(), QStringLiteral("online"));
            QVERIFY(again.value(u"connected").toBool());
            QCOMPARE(again.value(u"orbs").toInt(), 10);
            QVERIFY(again.value(u"hand").toString() != firstHand);
        }
        ann.ask(QStringLiteral("grab two-copies-classic-rematch-ann"));
        QCOMPARE(ann.ask(QStringLiteral("quit")), QStringLiteral("bye"));
        QCOMPARE(bo.ask(QStringLiteral("quit")), QStringLiteral("bye"));
    }
};

QTEST_GUILESS_MAIN(TwoCopiesTest)
#include "tst_TwoCopies.moc"
