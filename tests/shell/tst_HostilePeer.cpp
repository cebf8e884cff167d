// A hostile peer against a running copy of the game (DuelPeerProcess.cpp, steered through its
// standard input), everything on 127.0.0.1: the test speaks the nearby protocol itself (beacons,
// framed sessions, duel envelopes) as an outside tester's program would, and replays the attacks
// a peer can make with well-formed messages: a board shuffle that lays the ghost's tiles out where
// no board has them (flat and stacked), a rematch the player never asked for, a name written as
// markup, a flood of beacons for fake peers and connections that never finish their first frame.
// After each the copy must still run, its Orbs must show only the fees the player agreed to, and
// an honest peer (a nearby transport of the test's own) must still be listed and served.
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "GameCopy.h"
#include "connect/rules/Deal.h"
#include "duel/wire/DuelPayloads.h"
#include "foundation/rules/Random.h"
#include "online/net/MultipeerManager.h"
#include "online/net/NearbyConnection.h"
#include "online/net/NearbyDiscovery.h"
#include "support/TestSupport.h"

using namespace shell::testing;
using duel::DuelMessageType;
using duel::nearby::FrameKind;

namespace {

constexpr std::chrono::milliseconds kPatientSilence{60000};

// A peer that means harm, built from the transport's own parts: it beacons, invites, confirms,
// and then sends whatever the test tells it to.
class HostilePeer : public QObject {
public:
    HostilePeer(const NearbySettings& settings, const QString& displayName)
        : m_hello{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                  displayName.toStdString(), "connect"} {
        m_invitations.listen(QHostAddress::LocalHost);  // named in its beacon, never answered
        m_discovery =
            std::make_unique<NearbyDiscovery>(settings, m_hello, m_invitations.serverPort(), this);
    }

    bool start() { return !m_discovery->start().has_value(); }
    QString id() const { return QString::fromStdString(m_hello.peerId); }
    std::optional<NearbyDiscovery::Endpoint> endpoint(const QString& peerId) const {
        return m_discovery->endpoint(peerId);
    }

    // Opens a session with the peer: invite, and confirm its acceptance.
    bool invite(const QString& peerId) {
        const auto at = endpoint(peerId);
        if (!at) {
            return false;
        }
        m_session = new NearbyConnection(at->address, at->port, this);
        m_session->setSilenceLimit(kPatientSilence);
        QObject::connect(m_session, &NearbyConnection::connected, this, [this] {
            m_session->sendFrame(FrameKind::invite, *duel::nearby::encodeHello(m_hello));
        });
        QObject::connect(m_session, &NearbyConnection::frameReceived, this,
                         [this](const duel::nearby::Frame& frame) { onFrame(frame); });
        QObject::connect(m_session, &NearbyConnection::closed, this, [this] { m_open = false; });
        return true;
    }
    bool isConnected() const { return m_open; }
    void send(DuelMessageType type, const std::string& payload = {}) {
        if (m_session) {
            m_session->sendFrame(FrameKind::reliable, *duel::encodeEnvelope({type, payload}));
        }
    }
    int receivedCount(DuelMessageType type) const {
        int count = 0;
        for (const auto& message : m_received) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }

private:
    void onFrame(const duel::nearby::Frame& frame) {
        if (frame.kind == FrameKind::accept) {
            m_session->sendFrame(FrameKind::confirm);
            m_open = true;
        } else if (frame.kind == FrameKind::reliable || frame.kind == FrameKind::unreliable) {
            if (auto message = duel::decodeEnvelope(frame.body)) {
                m_received.push_back(std::move(*message));
            }
        }
    }

    duel::nearby::PeerHello m_hello;
    QTcpServer m_invitations;
    std::unique_ptr<NearbyDiscovery> m_discovery;
    QPointer<NearbyConnection> m_session;
    bool m_open = false;
    std::vector<duel::DuelMessage> m_received;
};

// The board a copy deals from the seed as a guest: the Duel's square board, Turtle, flat or
// stacked.
connect::ConnectBoard dealtBoard(std::uint64_t seed, bool stacked) {
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
    connect::DrawSource draws(rng);
    std::uint64_t next = 0;
    return connect::dealBoard(
               {connect::BoardShape::classicSquare, connect::Difficulty::easy,
                connect::LayoutType::turtle, stacked, false, connect::TileSet::traditional},
               draws,
               [&next] {
                   return connect::TileId{7, ++next};
               })
        .board;
}

// Answers every connection and counts them: where a name written as markup would send the game.
class CountingServer : public QTcpServer {
public:
    CountingServer() {
        QObject::connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                ++requests;
                socket->abort();
                socket->deleteLater();
            }
        });
        listen(QHostAddress::LocalHost);
    }
    int requests = 0;
};

}  // namespace

// Waits for the condition, or for the copy to end; on failure the message shows what the copy
// shows.
#define EVENTUALLY(condition, ...)                                                         \
    do {                                                                                   \
        bool met = false;                                                                  \
        eventually([&] { return (met = (condition)) || !game.isRunning(); } __VA_OPT__(, ) \
                       __VA_ARGS__);                                                       \
        if (!met) {                                                                        \
            QFAIL(("copy " + game.exitText() + ": " + game.ask(QStringLiteral("state")) +  \
                   "\nwaited for: " #condition)                                            \
                      .toUtf8()                                                            \
                      .constData());                                                       \
        }                                                                                  \
    } while (false)

class HostilePeerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDefaults> m_defaults;
    NearbySettings m_nearby;

    NearbySettings patient() const {
        NearbySettings settings = m_nearby;
        settings.silenceLimit = kPatientSilence;
        return settings;
    }

    // The copy is up with 20 Orbs in the Connect Duel's lobby.
    void openLobby(GameCopy& game) {
        QCOMPARE(game.nextReply(120000), QStringLiteral("ready"));
        QCOMPARE(game.ask(QStringLiteral("orbs 20")), QStringLiteral("ok"));
        QCOMPARE(game.ask(QStringLiteral("choose duel")), QStringLiteral("ok"));
    }

    // The hostile peer invites the copy, the player accepts, and the peer deals a race: the
    // copy pays its fee and races as the guest.
    void raceWith(GameCopy& game, HostilePeer& peer, std::uint64_t seed, bool stacked) {
        QVERIFY(peer.start());
        const QString gameId = game.get("me");
        EVENTUALLY(peer.endpoint(gameId).has_value());
        QVERIFY(peer.invite(gameId));
        EVENTUALLY(lists(game.state(), "invitations", peer.id()));
        QCOMPARE(game.ask(QStringLiteral("click challenger:%1/acceptButton").arg(peer.id())),
                 QStringLiteral("ok"));
        EVENTUALLY(peer.isConnected());
        EVENTUALLY(game.get("duel") == u"matchmaking");
        peer.send(DuelMessageType::seedExchange,
                  *duel::encodePayload(
                      duel::SeedPayload{seed, "Easy", "Turtle", "Traditional", stacked, false}));
        EVENTUALLY(peer.receivedCount(DuelMessageType::ready) == 1);
        peer.send(DuelMessageType::startRace);
        EVENTUALLY(game.get("duel") == u"racing");
        QCOMPARE(game.state().value(u"orbs").toInt(), 15);
    }

    // An honest peer is listed by the copy, invites it and is accepted; the copy then pays the
    // fee of the duel it accepted. How long the peer waited for its invitation to be listed is
    // written out.
    void servesAnHonestPeer(GameCopy& game) {
        MultipeerManager honest(patient());
        QElapsedTimer waited;
        waited.start();
        honest.start(QStringLiteral("connect"));
        const QString honestId = honest.myPeerID().peerId;
        const QString gameId = game.get("me");
        EVENTUALLY(lists(game.state(), "peers", honestId));
        EVENTUALLY(std::any_of(honest.discoveredPeers().begin(), honest.discoveredPeers().end(),
                               [&](const NearbyPeer& peer) { return peer.peerId == gameId; }));
        honest.invitePeer(gameId);
        EVENTUALLY(lists(game.state(), "invitations", honestId));
        qInfo("an honest peer was listed and its invitation shown after %lld ms",
              static_cast<long long>(waited.elapsed()));
        const qint64 orbs = game.state().value(u"orbs").toInt();
        QCOMPARE(game.ask(QStringLiteral("click challenger:%1/acceptButton").arg(honestId)),
                 QStringLiteral("ok"));
        EVENTUALLY(honest.isConnected());
        EVENTUALLY(game.state().value(u"connected").toBool());
        EVENTUALLY(game.state().value(u"orbs").toInt() == orbs - 5);
        honest.disconnect();
    }

    // From a finished race back to the lobby, as the player would.
    void backToTheLobby(GameCopy& game) {
        EVENTUALLY(game.state().value(u"cardArmed").toBool());
        QCOMPARE(game.ask(QStringLiteral("click mainMenuButton")), QStringLiteral("ok"));
        EVENTUALLY(game.get("route") == u"menu");
        QCOMPARE(game.ask(QStringLiteral("choose duel")), QStringLiteral("ok"));
    }

private Q_SLOTS:
    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_nearby = NearbySettings::loopbackOnFreePorts();
    }
    void cleanup() { m_defaults.reset(); }

    // A shuffle that lays every ghost tile out where the board has no place, two of them at the
    // ends of int: the copy keeps its ghost board as it was and races on.
    void aRelayToNowhere_data() {
        QTest::addColumn<bool>("stacked");
        QTest::newRow("flat") << false;
        QTest::newRow("stacked") << true;
    }
    void aRelayToNowhere() {
        QFETCH(bool, stacked);
        GameCopy game(QStringLiteral("player"), m_nearby);
        openLobby(game);
        HostilePeer peer(patient(), QStringLiteral("Relay"));
        constexpr std::uint64_t seed = 0x5eed;
        raceWith(game, peer, seed, stacked);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QJsonObject start = game.state();
        QCOMPARE(start.value(u"ghost").toString(), start.value(u"board").toString());
        std::vector<duel::TileValueEntry> entries;
        const connect::ConnectBoard board = dealtBoard(seed, stacked);
        for (const auto& tile : board.tiles()) {
            entries.push_back({tile.x + 100, tile.y, tile.z, tile.val.value_or("bamboo_1")});
        }
        entries[0].x = std::numeric_limits<int>::min();
        entries[1].x = std::numeric_limits<int>::max();
        peer.send(DuelMessageType::boardShuffle,
                  *duel::encodePayload(duel::BoardShufflePayload{entries}));
        // The peer leaves right after: the copy reads the shuffle first, in order.
        peer.send(DuelMessageType::quit);
        EVENTUALLY(game.get("duel") == u"finished");
        QVERIFY2(game.isAlive(), qPrintable(game.exitText()));
        const QJsonObject after = game.state();
        QCOMPARE(after.value(u"ghost").toString(), start.value(u"board").toString());
        QCOMPARE(after.value(u"winner").toString(), QStringLiteral("localPlayer"));
        QCOMPARE(after.value(u"orbs").toInt(), 15);
        backToTheLobby(game);
        servesAnHonestPeer(game);
    }

    // After a race the peer accepts a rematch the player never asked for, again and again: no fee
    // is taken and the result stays.
    void anUnaskedRematch() {
        GameCopy game(QStringLiteral("player"), m_nearby);
        openLobby(game);
        HostilePeer peer(patient(), QStringLiteral("Rematch"));
        raceWith(game, peer, 0xfee, false);
        if (QTest::currentTestFailed()) {
            return;
        }
        peer.send(DuelMessageType::gameOver, *duel::encodePayload(duel::GameOverPayload{60, 500}));
        EVENTUALLY(game.get("duel") == u"finished");
        EVENTUALLY(peer.receivedCount(DuelMessageType::gameOver) == 1);
        // Each acceptance reaches the game before the next is sent; one taken would have paid
        // the fee and left the result at once.
        for (int i = 0; i < 3; ++i) {
            const int arrived = game.state().value(u"arrived").toInt();
            peer.send(DuelMessageType::rematchAccept);
            EVENTUALLY(game.state().value(u"arrived").toInt() == arrived + 1);
        }
        QVERIFY2(game.isAlive(), qPrintable(game.exitText()));
        const QJsonObject after = game.state();
        QCOMPARE(after.value(u"orbs").toInt(), 15);
        QCOMPARE(after.value(u"duel").toString(), QStringLiteral("finished"));
        peer.send(DuelMessageType::quit);
        backToTheLobby(game);
        servesAnHonestPeer(game);
    }

    // A name that is markup, pointing at a server of the test's: the lobby, the race and the
    // result card draw it as text and nothing asks that server for anything.
    void aNameWrittenAsMarkup() {
        CountingServer server;
        const QString name =
            QStringLiteral("<img src=\"http://127.0.0.1:%1/a\">").arg(server.serverPort());
        GameCopy game(QStringLiteral("player"), m_nearby);
        openLobby(game);
        HostilePeer peer(patient(), name);
        raceWith(game, peer, 0xabc, false);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTest::qWait(1000);  // time for a fetch that would come while the race shows the name
        peer.send(DuelMessageType::gameOver, *duel::encodePayload(duel::GameOverPayload{60, 500}));
        EVENTUALLY(game.get("duel") == u"finished");
        EVENTUALLY(game.state().value(u"cardArmed").toBool());
        QTest::qWait(1000);  // and while the card does
        QVERIFY2(game.isAlive(), qPrintable(game.exitText()));
        QCOMPARE(server.requests, 0);
        QCOMPARE(game.state().value(u"orbs").toInt(), 15);
        peer.send(DuelMessageType::quit);
        backToTheLobby(game);
        servesAnHonestPeer(game);
    }

    // Sixty-four fake peers beaconing every second fill no lobby: an honest peer is listed and
    // can invite while they go on.
    void aFloodOfFakePeers() {
        GameCopy game(QStringLiteral("player"), m_nearby);
        openLobby(game);
        QUdpSocket squatter;
        QVERIFY(squatter.bind(QHostAddress::LocalHost, 0));
        std::vector<std::string> datagrams;
        for (int i = 0; i < 64; ++i) {
            const duel::nearby::Beacon beacon{
                {QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                 "Squatter " + std::to_string(i), "connect"},
                squatter.localPort(),
                false};
            datagrams.push_back(*duel::nearby::encodeBeacon(beacon));
        }
        const auto beaconAll = [&] {
            for (const auto& datagram : datagrams) {
                for (int port = 0; port < m_nearby.portSpan; ++port) {
                    squatter.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()),
                                           QHostAddress::LocalHost,
                                           static_cast<quint16>(m_nearby.beaconPort + port));
                }
            }
        };
        QTimer everySecond;
        QObject::connect(&everySecond, &QTimer::timeout, &everySecond, beaconAll);
        beaconAll();
        everySecond.start(1000);
        // The lobby has heard them: it lists as many as one sender may name.
        EVENTUALLY(game.state().value(u"peers").toArray().size() ==
                   qsizetype(NearbyDiscovery::kMaxPeersPerSender));
        servesAnHonestPeer(game);
        QVERIFY2(game.isAlive(), qPrintable(game.exitText()));
    }

    // Sixteen connections, each holding an unfinished frame of 64 KiB and sending one more byte
    // every 1.5 s, take no honest invitation's place.
    void slowConnections() {
        GameCopy game(QStringLiteral("player"), m_nearby);
        openLobby(game);
        HostilePeer scout(patient(), QStringLiteral("Scout"));
        QVERIFY(scout.start());
        const QString gameId = game.get("me");
        EVENTUALLY(scout.endpoint(gameId).has_value());
        const auto at = *scout.endpoint(gameId);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (int i = 0; i < 16; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(at.address, at.port);
            QVERIFY(socket->waitForConnected(5000));
            socket->write(QByteArray("\x00\x01\x00\x00", 4));  // a whole 64 KiB frame announced
            slow.push_back(std::move(socket));
        }
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, &trickle, [&slow] {
            for (auto& socket : slow) {
                socket->write("x", 1);
            }
        });
        trickle.start(1500);
        // The game holds as many of them as one address may keep open.
        EVENTUALLY(game.state().value(u"pending").toInt() ==
                   int(MultipeerManager::kMaxPendingPerAddress));
        servesAnHonestPeer(game);
        QVERIFY2(game.isAlive(), qPrintable(game.exitText()));
    }
};

QTEST_GUILESS_MAIN(HostilePeerTest)
#include "tst_HostilePeer.moc"
