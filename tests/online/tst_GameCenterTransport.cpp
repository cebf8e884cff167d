// The duel transport over a match: two services joined by a loopback pair of matches, as two
// players' machines would be by the matchmaking service.
#include <QSignalSpy>
#include <QtTest>

#include "online/LoopbackMatch.h"
#include "online/wire/DuelMessage.h"

using duel::DuelMessage;
using duel::DuelMessageType;

namespace {

// This identifier sorts before the other one, which is what makes Ann's side the host in the tests
// below.
const GameCenterPlayer kAnn{QStringLiteral("T:_1111"), QStringLiteral("Ann")};
const GameCenterPlayer kBo{QStringLiteral("T:_2222"), QStringLiteral("Bo")};

// One player's end of the duel: a service whose handlers record what it reports. The handlers
// capture this, so a Side has to stay at its address once built; the tests hold it through a
// unique_ptr for its whole life.
struct Side {
    GameCenterManager service;
    std::vector<DuelMessage> received;
    int disconnects = 0;
    int matchReady = 0;

    explicit Side(const GameCenterPlayer& player) {
        service.setLocalPlayer(player);
        service.setOnMessageReceived([this](const DuelMessage& m) { received.push_back(m); });
        service.setOnPlayerDisconnected([this] { ++disconnects; });
        service.setOnMatchReady([this](GameCenterMatch*) { ++matchReady; });
    }
};

// One pass may not be enough, because handling one event can queue another: the loopback delivers
// from a zero timer, and the service applies connection reports on a later turn. processEvents
// does not wait for new events, hence the repeated passes.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

class GameCenterTransportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Side> ann;
    std::unique_ptr<Side> bo;
    // The test owns both matches. The services get them as raw pointers, and the loopback's
    // counters stay readable after a service has left its match.
    std::unique_ptr<LoopbackMatch> annMatch;
    std::unique_ptr<LoopbackMatch> boMatch;

    // Both sides found the match and heard their opponent connect.
    void connectPair() {
        // The match must be found before any player is reported, since this call makes the service
        // the match's delegate, and reportRemote does nothing without one. The final settle() is
        // needed for isConnected() to turn true.
        ann->service.matchmakerDidFindMatch(annMatch.get());
        bo->service.matchmakerDidFindMatch(boMatch.get());
        annMatch->reportRemote(GameCenterManager::PlayerState::connected);
        boMatch->reportRemote(GameCenterManager::PlayerState::connected);
        settle();
    }

private Q_SLOTS:
    void init() {
        ann = std::make_unique<Side>(kAnn);
        bo = std::make_unique<Side>(kBo);
        // The pair is crossed: annMatch has Bo as its remote player, and boMatch has Ann. It is
        // built anew for every test, because the send counters and the disconnected flag are never
        // reset.
        std::tie(annMatch, boMatch) = LoopbackMatch::pair(kAnn, kBo);
    }
    void cleanup() {
        // The services go first, while the matches they may still point to are alive.
        ann.reset();
        bo.reset();
        annMatch.reset();
        boMatch.reset();
    }

    void aFoundMatchIsReadyBeforeItsPlayerConnects() {
        QCOMPARE(ann->service.remotePlayerName(), std::nullopt);
        QVERIFY(ann->service.isHost());  // no match yet
        ann->service.matchmakerDidFindMatch(annMatch.get());
        // The ready handler runs inside the call that hands over the match, with no turn of the
        // event loop in between.
        QCOMPARE(ann->matchReady, 1);
        QCOMPARE(ann->service.currentMatch(), annMatch.get());
        QCOMPARE(annMatch->delegate(), &ann->service);
        QCOMPARE(ann->service.remotePlayerName(), std::optional<QString>(QStringLiteral("Bo")));
        QVERIFY(!ann->service.isConnected());

        // The spy has to exist before the report, or it could miss the change it counts.
        QSignalSpy connected(&ann->service, &DuelTransport::isConnectedChanged);
        annMatch->reportRemote(GameCenterManager::PlayerState::connected);
        QVERIFY(!ann->service.isConnected());  // reported on the main thread's next turn
        settle();
        QVERIFY(ann->service.isConnected());
        QCOMPARE(connected.count(), 1);
        QCOMPARE(ann->matchReady, 1);  // not again: no search was running
    }

    void exactlyOneSideHostsByTheOrderOfTheIdentifiers() {
        connectPair();
        QVERIFY(ann->service.isHost());
        QVERIFY(!bo->service.isHost());
        // Equal identifiers: neither claims to host.
        bo->service.setLocalPlayer(kAnn);
        QVERIFY(!bo->service.isHost());
        // With no remote player there is no identifier to compare, and the service falls back to
        // hosting, just as it does before a match is found.
        boMatch->setWithoutPlayers(true);
        QVERIFY(bo->service.isHost());
    }

    void everyKindArrivesInOrderOnItsChannel() {
        connectPair();
        std::vector<DuelMessage> sent;
        for (const DuelMessageType type : duel::kAllMessageTypes) {
            // Each payload holds its own kind's name, a slash and a two-byte character, so a
            // payload that was swapped or altered shows up in the final comparison.
            const DuelMessage m{type, std::string(duel::rawName(type)) + "/\xc3\xa9"};
            sent.push_back(m);
            if (duel::isUnreliableKind(type)) {
                ann->service.sendUnreliable(m.type, m.payload);
                // The loopback notes the mode inside the send call itself, so it can be read
                // before the event loop runs.
                QCOMPARE(annMatch->lastMode, GameCenterMatch::SendMode::unreliable);
            } else {
                ann->service.send(m.type, m.payload);
                QCOMPARE(annMatch->lastMode, GameCenterMatch::SendMode::reliable);
            }
        }
        QVERIFY(bo->received.empty());  // delivered on a later turn
        settle();
        // Order counts across both channels here, since the loopback delivers either mode through
        // the same zero timer.
        QCOMPARE(bo->received, sent);
    }

    void bytesThatAreNoEnvelopeAreDroppedAndTheMatchStays() {
        connectPair();
        // The first three fail in different places: no JSON at all, a type in the wrong case, and
        // a payload that is not base64.
        boMatch->receiveRaw("not json");
        boMatch->receiveRaw(R"({"type":"Ready","payload":""})");
        boMatch->receiveRaw(R"({"type":"ready","payload":"%%%%"})");
        // This one is valid despite its key order and extra key. Its arrival proves that the
        // service still listens after the three refusals.
        boMatch->receiveRaw(R"({"payload":"","type":"quit","extra":true})");
        settle();
        QCOMPARE(bo->received, (std::vector<DuelMessage>{{DuelMessageType::quit, ""}}));
        QVERIFY(bo->service.isConnected());
        QCOMPARE(bo->disconnects, 0);
    }

    void aDeeplyNestedMessageEndsTheMatchAsALostPeer() {
        connectPair();
        // Seventeen arrays inside the envelope's object make 18 levels, over the limit of sixteen.
        // Type and payload are valid, so the depth alone ends the match.
        const QByteArray deep = QByteArray(R"({"type":"ready","payload":"","x":)") +
                                QByteArray(17, '[') + QByteArray(17, ']') + "}";
        // The expectation must be set before the warning is printed. QtTest also fails the test if
        // the warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[GameCenter\\] Leaving the match: .*"));
        boMatch->receiveRaw(deep);
        settle();
        QVERIFY(bo->received.empty());
        // The service leaves the match by itself, yet it tells its owner through the same handler
        // as for a lost player.
        QCOMPARE(bo->disconnects, 1);
        QCOMPARE(boMatch->disconnects, 1);
        QVERIFY(!bo->service.isConnected());
        QCOMPARE(bo->service.currentMatch(), nullptr);
    }

    void disconnectClearsAtOnceAndReportsNothing() {
        connectPair();
        ann->service.send(DuelMessageType::ready, "");  // in flight while bo leaves
        // Leaving clears the match's delegate. When the timer of the message in flight fires, the
        // loopback finds no delegate and the message is lost, which is why bo receives nothing.
        bo->service.disconnect();
        QCOMPARE(boMatch->disconnects, 1);
        QCOMPARE(boMatch->delegate(), nullptr);
        QCOMPARE(bo->service.currentMatch(), nullptr);
        QCOMPARE(bo->service.remotePlayerName(), std::nullopt);
        QVERIFY(!bo->service.isConnected());
        QVERIFY(!bo->service.isMatchmaking());
        settle();
        QVERIFY(bo->received.empty());
        // Leaving by choice is not reported as a lost player, so the caller of disconnect() has to
        // do its own follow-up.
        QCOMPARE(bo->disconnects, 0);
        const int sends = boMatch->sends;
        bo->service.send(DuelMessageType::quit, "");
        QCOMPARE(boMatch->sends, sends);  // no match, nothing sent
    }

    void aLostPlayerOrAFailedMatchIsReportedOnce() {
        connectPair();
        // An unknown state changes nothing; it takes an explicit disconnected report to clear the
        // flag.
        annMatch->reportRemote(GameCenterManager::PlayerState::unknown);
        settle();
        QVERIFY(ann->service.isConnected());
        annMatch->reportRemote(GameCenterManager::PlayerState::disconnected);
        settle();
        QVERIFY(!ann->service.isConnected());
        QCOMPARE(ann->disconnects, 1);

        // This plants an older error text, so that the next failure, which brings no text, can be
        // seen to clear it and not leave it standing.
        bo->service.matchmakerDidFail(QStringLiteral("old"));
        QCOMPARE(bo->service.matchError(), std::optional<QString>(QStringLiteral("old")));
        boMatch->reportFailure(std::nullopt);
        settle();
        QCOMPARE(bo->service.matchError(), std::nullopt);
        QCOMPARE(bo->disconnects, 1);
        QVERIFY(bo->service.isConnected());  // a failure keeps the flag as it was
        boMatch->reportFailure(QStringLiteral("The connection was lost."));
        settle();
        QCOMPARE(bo->service.matchError(),
                 std::optional<QString>(QStringLiteral("The connection was lost.")));
        // Every failure report counts, so two failures of one match call the handler twice.
        QCOMPARE(bo->disconnects, 2);
    }

    void aSendErrorIsOneConsoleLine() {
        connectPair();
        // With an error set, the loopback returns before it queues a delivery, so the other side
        // gets nothing. The sender learns of it through the console line alone.
        annMatch->sendError = QStringLiteral("The network is down.");
        QTest::ignoreMessage(QtWarningMsg, "[GameCenter] Send error: The network is down.");
        ann->service.send(DuelMessageType::ready, "");
        settle();
        QVERIFY(bo->received.empty());
    }

    void aMessageWithoutAHandlerIsLostAndAHandlerMayReplaceItself() {
        connectPair();
        // Messages are not kept for a later handler: this ready shows up in neither list below.
        bo->service.setOnMessageReceived(nullptr);
        ann->service.send(DuelMessageType::ready, "");
        settle();
        std::vector<DuelMessageType> first;
        std::vector<DuelMessageType> second;
        // The handler replaces itself while it is running, so the assignment is its last statement
        // and nothing captured is touched afterwards. The second message is sent before the first
        // is handled, and still has to reach the new handler.
        bo->service.setOnMessageReceived([&](const DuelMessage& m) {
            first.push_back(m.type);
            bo->service.setOnMessageReceived(
                [&](const DuelMessage& next) { second.push_back(next.type); });
        });
        ann->service.send(DuelMessageType::seedExchange, "{}");
        ann->service.send(DuelMessageType::startRace, "");
        settle();
        QCOMPARE(first, std::vector<DuelMessageType>{DuelMessageType::seedExchange});
        QCOMPARE(second, std::vector<DuelMessageType>{DuelMessageType::startRace});
    }

    void aSearchEndsWhenTheLastExpectedPlayerConnects() {
        class View : public GameCenterMatchmakerView {
        public:
            int dismissed = 0;
            void dismiss() override { ++dismissed; }
        } view;
        ann->service.matchmakerStarted(&view);
        QVERIFY(ann->service.isMatchmaking());
        QCOMPARE(ann->service.matchmakerVC(), &view);
        // Cancelling dismisses the view and also forgets it, so the service keeps no pointer to
        // it.
        ann->service.cancelMatchmaking();
        QCOMPARE(view.dismissed, 1);
        QCOMPARE(ann->service.matchmakerVC(), nullptr);
        QVERIFY(!ann->service.isMatchmaking());

        // A programmatic search: the match is handed over while the search still runs.
        ann->service.matchmakerStarted(nullptr);
        ann->service.matchmakerDidFindMatch(annMatch.get());
        QCOMPARE(ann->matchReady, 1);
        // The search is started again with the match already in hand, so that only a connecting
        // player can end it.
        ann->service.matchmakerStarted(nullptr);
        // With one player still expected, a connection leaves the search running and matchReady at
        // 1. Once the count is 0, the next connection ends the search and calls the ready handler
        // a second time.
        annMatch->setExpectedPlayerCount(1);
        annMatch->reportRemote(GameCenterManager::PlayerState::connected);
        settle();
        QVERIFY(ann->service.isMatchmaking());
        QCOMPARE(ann->matchReady, 1);
        annMatch->setExpectedPlayerCount(0);
        annMatch->reportRemote(GameCenterManager::PlayerState::connected);
        settle();
        QVERIFY(!ann->service.isMatchmaking());
        QCOMPARE(ann->matchReady, 2);

        view.dismissed = 0;
        ann->service.matchmakerStarted(&view);
        // A cancellation reported to the service dismisses the view just as cancelMatchmaking()
        // does.
        ann->service.matchmakerWasCancelled();
        QCOMPARE(view.dismissed, 1);
        QVERIFY(!ann->service.isMatchmaking());
    }
};

// This main creates a QCoreApplication, which the timers and processEvents() need, and it runs
// without a display.
QTEST_GUILESS_MAIN(GameCenterTransportTest)
#include "tst_GameCenterTransport.moc"
