// The nearby transport between copies of the game on one machine: two transports in this process
// (and, where a test needs a peer that misbehaves, a raw peer) find each other over UDP beacons
// on 127.0.0.1, connect over TCP on 127.0.0.1 and exchange duel envelopes. The clock is virtual:
// heartbeats, silences and time-outs pass only when a test steps it.
#include <QSignalSpy>
#include <QtTest>

#include "NearbyFixture.h"
#include "online/net/MultipeerManager.h"
#include "online/net/NearbyConnection.h"
#include "online/net/NearbyDiscovery.h"
#include "online/wire/Base64.h"
#include "online/wire/DuelMessage.h"
#include "platform/Defaults.h"
#include "support/StateWaits.h"

using duel::DuelMessage;
using duel::DuelMessageType;
using namespace nearbytest;
using namespace std::chrono_literals;

namespace {

// Wraps one transport and records what its three callbacks report, so tests can compare counters
// and messages. The callbacks capture this, so a Player has to stay at one address while its
// transport lives; the fixture holds players by unique_ptr or as a local and replaces them rather
// than moving them.
struct Player {
    MultipeerManager transport;
    std::vector<DuelMessage> received;
    int connects = 0;
    int losses = 0;

    // Players given the same basePort can hear each other. The default silence of 2000ms equals
    // what NearbySettings::from() yields with no setting, so tests that pass nothing run with the
    // normal limit.
    explicit Player(quint16 basePort, std::chrono::milliseconds silence = 2000ms)
        : transport([&] {
              // The settings are adjusted inside a lambda because the transport takes them at
              // construction; by the constructor body it would be too late to change the limit.
              auto settings = NearbySettings::loopback(basePort);
              settings.silenceLimit = silence;
              return settings;
          }()) {
        transport.setOnMessageReceived([this](const DuelMessage& m) { received.push_back(m); });
        transport.setOnPlayerDisconnected([this] { ++losses; });
        transport.setOnPeerConnected([this] { ++connects; });
    }
    const QString& id() const { return transport.myPeerID().peerId; }
    bool lists(const std::vector<NearbyPeer>& peers, const QString& peerId) const {
        // An empty list gives false, so the negated checks in the tests also hold when nobody is
        // listed at all.
        return std::any_of(peers.begin(), peers.end(),
                           [&](const NearbyPeer& p) { return p.peerId == peerId; });
    }
    // One direction only: that this player lists the other says nothing about the reverse, which
    // is why tests that need both sides ready check found() on each.
    bool found(const Player& other) const { return lists(transport.discoveredPeers(), other.id()); }
    bool invitedBy(const Player& other) const {
        return lists(transport.pendingInvitations(), other.id());
    }
    bool invitedBy(const QString& peerId) const {
        return lists(transport.pendingInvitations(), peerId);
    }
};

// Spins the event loop until the condition holds or kStateWaitMs of real time has passed. It lets
// socket traffic through but leaves the virtual clock where it is, so whatever comes true in here
// did not need a heartbeat or time-out to fall due.
bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kStateWaitMs);
}

}  // namespace

class MultipeerManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryDefaults> defaults;
    // Created before the players and destroyed after them, see init() and cleanup(), so that their
    // timers run on virtual time for their whole life.
    std::unique_ptr<VirtualClock> clock;
    quint16 base = 0;
    std::unique_ptr<Player> ann;
    std::unique_ptr<Player> bo;

    // Returns once both sides list each other, because an invitation can go either way afterwards.
    // QVERIFY leaves just this helper on failure: the test is marked failed but its own body goes
    // on.
    void discoverEachOther(const QString& game = QStringLiteral("connect")) {
        ann->transport.start(game);
        bo->transport.start(game);
        QVERIFY(waitFor([&] { return ann->found(*bo) && bo->found(*ann); }));
    }
    // Ann invites Bo and Bo accepts.
    void connectPair() {
        discoverEachOther();
        ann->transport.invitePeer(bo->id());
        // The invitation travels over a socket, so Bo can accept it only after his event loop has
        // read it. Accepting straight after invitePeer() would name an invitation he does not have
        // yet.
        QVERIFY(waitFor([&] { return bo->invitedBy(*ann); }));
        bo->transport.acceptInvitation(ann->id());
        // Compares with exactly 1, so the helper expects players that have not connected before.
        QVERIFY(waitFor([&] { return ann->connects == 1 && bo->connects == 1; }));
    }
    // A raw peer that invited Ann and was taken: Ann is connected to it as the guest.
    std::unique_ptr<RawPeer> connectRawPeer(const QString& id = QStringLiteral("raw-1")) {
        // Plays the inviter's half of the handshake by hand: beacon, TCP connection, invite, wait
        // for accept, confirm. Each wait that times out yields nullptr, since QVERIFY cannot be
        // used in a function that returns a value; callers check the pointer themselves. Ann must
        // be a player with no connection so far, as the last wait looks for connects == 1.
        auto raw = std::make_unique<RawPeer>(base, id, QStringLiteral("Raw ~0000"));
        // Some tests have started Ann already and hold an open connection to her at this point, so
        // discovery is started just when it is not running.
        if (!ann->transport.isDiscovering()) {
            ann->transport.start(QStringLiteral("connect"));
        }
        raw->announce();
        // Ann's TCP port is learned from her own beacon. Nothing steps the clock here, so her
        // beacon has to arrive without a timer falling due.
        if (!waitFor([&] { return raw->portOf(ann->id()).has_value(); }) ||
            !raw->connectTo(*raw->portOf(ann->id()))) {
            return nullptr;
        }
        raw->invite();
        if (!waitFor([&] { return ann->invitedBy(id); })) {
            return nullptr;
        }
        ann->transport.acceptInvitation(id);
        if (!waitFor([&] { return raw->received(FrameKind::accept); })) {
            return nullptr;
        }
        // Accepting is not the end of the handshake: the inviter answers the accept frame with a
        // confirm, and the helper expects Ann to report the connection after that.
        raw->send(FrameKind::confirm);
        if (!waitFor([&] { return ann->connects == 1; })) {
            return nullptr;
        }
        return raw;
    }

private Q_SLOTS:
    // Runs before each test, and the order matters: constructing a transport reads or makes the
    // stored name suffix, which must land in the temporary defaults, and its timers must find the
    // virtual clock in place.
    void init() {
        defaults = std::make_unique<TemporaryDefaults>();
        clock = std::make_unique<VirtualClock>();
        // Only the beacon port is taken from these settings. Both players and every raw peer of a
        // test are built on this one number, which is how they come to hear each other.
        base = NearbySettings::loopbackOnFreePorts().beaconPort;
        ann = std::make_unique<Player>(base);
        bo = std::make_unique<Player>(base);
    }
    // Tears down in the reverse order of need. Events still queued when the players go are
    // processed while the clock and the defaults exist. Tests that already destroyed a player are
    // fine, as reset() on an empty pointer does nothing.
    void cleanup() {
        ann.reset();
        bo.reset();
        QCoreApplication::processEvents();
        clock.reset();
        defaults.reset();
    }

    void displayNamesFitAndShowWithoutTheirSuffix() {
        QCOMPARE(
            MultipeerManager::makeDisplayName(QStringLiteral("studio"), QStringLiteral("ab12")),
            QStringLiteral("studio ~ab12"));
        const QString longHost(70, u'a');
        const QString fitted = MultipeerManager::makeDisplayName(longHost, QStringLiteral("ab12"));
        // The suffix \" ~ab12\" takes 6 bytes of the 63 allowed, so the 70 letters are cut to 57
        // and the suffix survives whole.
        QCOMPARE(fitted.toUtf8().size(), 63);
        QVERIFY(fitted.endsWith(QStringLiteral(" ~ab12")));
        const QString wide = QString(30, QChar(0x65E5));  // 日, three bytes each
        const QByteArray wideName =
            MultipeerManager::makeDisplayName(wide, QStringLiteral("ab12")).toUtf8();
        // The limit counts UTF-8 bytes, not characters: 30 characters would need 90 bytes, the 57
        // bytes left beside the suffix hold 19 of them, and 19 * 3 + 6 is 63 again.
        QCOMPARE(wideName.size(), 19 * 3 + 6);
        QVERIFY(QString::fromUtf8(wideName).endsWith(QStringLiteral(" ~ab12")));

        // The shown name ends at the first space followed by a tilde, so \"A ~b ~c\" becomes \"A\"
        // and not \"A ~b\". A tilde without the space before it belongs to the name, as in
        // \"A~b\".
        const std::pair<QString, QString> shown[] = {
            {QStringLiteral("Ann ~ab12"), QStringLiteral("Ann")},
            {QStringLiteral("Ann"), QStringLiteral("Ann")},
            {QStringLiteral("A ~b ~c"), QStringLiteral("A")},
            {QStringLiteral("A~b"), QStringLiteral("A~b")},
        };
        for (const auto& [name, expected] : shown) {
            QCOMPARE(MultipeerManager::shownName(name), expected);
        }
        // Two machines named alike: the same shown name, different display names.
        QCOMPARE(ann->transport.myPeerID().shownName(), bo->transport.myPeerID().shownName());
        // Both transports read one stored suffix, so in this process the peer id is what tells
        // them apart.
        QVERIFY(ann->id() != bo->id());
    }

    void theSuffixIsMadeOnceAndKept() {
        // Nothing is set up here because init() has already built two transports, and building the
        // first one stored the suffix.
        const QString suffix = Defaults::shared().string(MultipeerManager::kSuffixKey);
        QCOMPARE(suffix.size(), 4);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{4}$")).match(suffix).hasMatch());
        QVERIFY(ann->transport.myPeerID().displayName.endsWith(QStringLiteral(" ~") + suffix));
        QCOMPARE(MultipeerManager::peerSuffix(), suffix);
        // A stored value that is not four lower-case hex digits is not used as it stands: the next
        // call makes a new suffix and writes it back over the bad one.
        Defaults::shared().set(MultipeerManager::kSuffixKey, QStringLiteral("<b>no</b>"));
        const QString fresh = MultipeerManager::peerSuffix();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{4}$")).match(fresh).hasMatch());
        QCOMPARE(Defaults::shared().string(MultipeerManager::kSuffixKey), fresh);
    }

    void theEnvironmentChoosesTheAddressAndAMistakeMeansLoopback() {
        const auto lan = NearbySettings::from(std::nullopt, std::nullopt);
        // With no address given, beacons go to the broadcast address and the sockets listen on all
        // IPv4 interfaces.
        QCOMPARE(lan.beaconAddress, QHostAddress(QStringLiteral("255.255.255.255")));
        QVERIFY(!lan.isLoopback());
        QCOMPARE(lan.bindAddress(), QHostAddress(QHostAddress::AnyIPv4));

        const auto local =
            NearbySettings::from(QStringLiteral("127.0.0.1"), QStringLiteral("40100"));
        QVERIFY(local.isLoopback());
        QCOMPARE(local.beaconPort, quint16(40100));
        QCOMPARE(local.bindAddress(), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(local.allows(QHostAddress(QHostAddress::LocalHost)));
        QVERIFY(!local.allows(QHostAddress(QStringLiteral("192.168.1.20"))));
        QVERIFY(!local.allows(QHostAddress(QStringLiteral("10.0.0.1"))));

        // ignoreMessage() has to come before the call that warns. It is also a check, because Qt
        // Test fails the test if the expected warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DIVOZIZ_NEARBY_ADDRESS"));
        QVERIFY(NearbySettings::from(QStringLiteral("my-laptop"), std::nullopt).isLoopback());
        // 65530 would fit a 16-bit port and is refused all the same, so the accepted range ends
        // below it. A refused port gives the default one, and each refusal logs its own warning,
        // hence the new ignoreMessage() per round.
        for (const char* port : {"0", "65530", "x"}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DIVOZIZ_NEARBY_PORT"));
            QCOMPARE(NearbySettings::from(QStringLiteral("127.0.0.1"), QString::fromLatin1(port))
                         .beaconPort,
                     lan.beaconPort);
        }
        // A silent peer may be given longer, never less than the heartbeats need.
        QCOMPARE(lan.silenceLimit, 2000ms);
        QCOMPARE(
            NearbySettings::from(std::nullopt, std::nullopt, QStringLiteral("15000")).silenceLimit,
            15000ms);
        // 1999 and 60001 lie just outside the accepted range. A value outside it is replaced by
        // the default and not clamped: 60001 gives 2000ms, nowhere near 60000.
        for (const char* silence : {"500", "1999", "60001", "soon"}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DIVOZIZ_NEARBY_SILENCE_MS"));
            QCOMPARE(NearbySettings::from(std::nullopt, std::nullopt, QString::fromLatin1(silence))
                         .silenceLimit,
                     2000ms);
        }
    }

    // Covers the whole normal path: the inviter becomes the host, discovery ends on both sides
    // once they are connected, and each message kind arrives with its payload intact.
    void twoCopiesFindInviteAcceptAndExchangeEveryKindInOrder() {
        QCOMPARE(ann->transport.remotePlayerName(), std::nullopt);
        connectPair();
        QVERIFY(ann->transport.isConnected() && bo->transport.isConnected());
        QVERIFY(ann->transport.isHost());
        QVERIFY(!bo->transport.isHost());
        QVERIFY(ann->transport.isInviter());
        QVERIFY(!bo->transport.isInviter());
        QCOMPARE(ann->transport.remotePlayerName(), bo->transport.myPeerID().shownName());
        QCOMPARE(bo->transport.remotePlayerName(), ann->transport.myPeerID().shownName());
        QVERIFY(!ann->transport.isDiscovering());
        QVERIFY(!bo->transport.isDiscovering());
        QVERIFY(bo->transport.pendingInvitations().empty());

        std::vector<DuelMessage> sent;
        // Walks the list of all kinds, so a kind added there is tested without a change here. The
        // payload holds quotes and the kind's own name, which shows up both an escaping mistake
        // and a mix-up between messages.
        for (const DuelMessageType type : duel::kAllMessageTypes) {
            const DuelMessage m{type, "{\"kind\":\"" + std::string(duel::rawName(type)) + "\"}"};
            sent.push_back(m);
            // Reliable and unreliable kinds leave by different calls, yet the comparison with sent
            // below demands one common order. A transport that let one sort overtake the other
            // would fail it.
            if (duel::isUnreliableKind(type)) {
                ann->transport.sendUnreliable(m.type, m.payload);
            } else {
                ann->transport.send(m.type, m.payload);
            }
        }
        // The other direction, with an empty payload: it must arrive as an empty message and not
        // be dropped.
        bo->transport.send(DuelMessageType::ready, "");
        QVERIFY(waitFor([&] { return bo->received.size() == sent.size(); }));
        QCOMPARE(bo->received, sent);
        QVERIFY(waitFor([&] { return ann->received.size() == 1; }));
        QCOMPARE(ann->received.front(), (DuelMessage{DuelMessageType::ready, ""}));
        QCOMPARE(ann->losses + bo->losses, 0);
        QCOMPARE(ann->connects, 1);
    }

    void aPeerThatStopsAnsweringIsLostWithinThreeSeconds() {
        auto raw = connectRawPeer();
        QVERIFY(raw);
        // The raw peer sent the invitation, so Ann is the guest here, the reverse of
        // connectPair().
        QVERIFY(!ann->transport.isHost());
        QCOMPARE(ann->transport.remotePlayerName(), std::optional<QString>(QStringLiteral("Raw")));
        // The raw peer says nothing from now on, heartbeats included.
        const auto silentSince = clock->scheduler().nowMs();
        // 1750 ms is still under the 2000 ms limit. The next step brings the total to 3000 ms, by
        // which time the loss must have been reported exactly once.
        step(*clock, 1750ms);
        QCOMPARE(ann->losses, 0);
        QVERIFY(raw->received(FrameKind::heartbeat));  // ours kept going out
        step(*clock, 1250ms);
        QCOMPARE(ann->losses, 1);
        QVERIFY(clock->scheduler().nowMs() - silentSince <= 3000);
        QVERIFY(!ann->transport.isConnected());
        QCOMPARE(ann->transport.remotePlayerName(), std::nullopt);
        // The loss is noticed inside step(), but the closing of the socket reaches the raw peer
        // through the event loop, so this one is waited for.
        QVERIFY(waitFor([&] { return raw->closedByPeer; }));
    }

    // With a longer limit from the settings, the same silence is waited out.
    void aLongerSilenceLimitWaitsLonger() {
        // The new player is built before the old one is destroyed, so for a moment two transports
        // exist on the same base port. Neither has started discovery at this point.
        ann = std::make_unique<Player>(base, 6000ms);
        auto raw = connectRawPeer();
        QVERIFY(raw);
        const auto silentSince = clock->scheduler().nowMs();
        // 5750 ms stays below the limit of 6000 and would be far beyond the usual 2000; with the
        // next 500 ms the silence reaches 6250 and the peer is lost.
        step(*clock, 5750ms);
        QCOMPARE(ann->losses, 0);
        QVERIFY(ann->transport.isConnected());
        step(*clock, 500ms);
        QCOMPARE(ann->losses, 1);
        QVERIFY(clock->scheduler().nowMs() - silentSince <= 6500);
    }

    void aLivePeerIsNeverTakenForSilent() {
        connectPair();
        // Five times the silence limit. The session survives because step() lets heartbeats travel
        // while it moves the clock; one bare clock->advance() of the same length would leave them
        // unread.
        step(*clock, 10s);
        QVERIFY(ann->transport.isConnected() && bo->transport.isConnected());
        QCOMPARE(ann->losses + bo->losses, 0);
    }

    void leavingIsReportedOnlyToThePeer() {
        connectPair();
        // The side that leaves gets no loss callback for its own act. Its session is still there
        // when disconnect() returns and is gone once the event loop has run, which the wait for
        // Bo's loss takes care of.
        ann->transport.disconnect();
        QVERIFY(ann->transport.isConnected());  // cleared on the next turn
        QVERIFY(waitFor([&] { return bo->losses == 1; }));
        QVERIFY(!ann->transport.isConnected());
        QVERIFY(!bo->transport.isConnected());
        QCOMPARE(ann->losses, 0);
        QCOMPARE(ann->transport.remotePlayerName(), std::nullopt);
        QVERIFY(ann->transport.discoveredPeers().empty());
        ann->transport.send(DuelMessageType::quit, "");  // no session: nothing
        QTest::qWait(50);                                // time for a message that would come
        QVERIFY(bo->received.empty());
    }

    void aPeerWhoseGameEndsIsLost() {
        connectPair();
        // Bo goes without calling disconnect(). The clock is not stepped, so Ann must learn of it
        // from the closed connection and not from the silence limit.
        bo.reset();
        QVERIFY(waitFor([&] { return ann->losses == 1; }));
        QVERIFY(!ann->transport.isConnected());
    }

    void disconnectWhileIdleStopsDiscoveryAndEmptiesTheLists() {
        discoverEachOther();
        ann->transport.invitePeer(bo->id());
        QVERIFY(waitFor([&] { return bo->invitedBy(*ann); }));
        // Bo holds an invitation but no session. Discovery is off as soon as the call returns,
        // while his peer list is given a turn of the event loop to empty. No loss is reported, as
        // nothing was connected.
        bo->transport.disconnect();
        QVERIFY(!bo->transport.isDiscovering());
        QVERIFY(waitFor([&] { return bo->transport.discoveredPeers().empty(); }));
        QVERIFY(bo->transport.pendingInvitations().empty());
        QCOMPARE(bo->losses, 0);
        // Ann's invitation was declined: the attempt failed, so Bo leaves her list.
        QVERIFY(waitFor([&] { return !ann->found(*bo); }));
        QCOMPARE(ann->connects, 0);
    }

    void anUnansweredInvitationEndsAfterThirtySeconds() {
        discoverEachOther();
        ann->transport.invitePeer(bo->id());
        QVERIFY(waitFor([&] { return bo->invitedBy(*ann); }));
        // Half a second short of the limit, and many times the 2000 ms silence limit. The next 750
        // ms bring the total to 30250 ms, past the 30 seconds.
        step(*clock, 29500ms);
        QVERIFY(bo->invitedBy(*ann));  // heartbeats kept the waiting invitation alive
        QVERIFY(ann->found(*bo));
        step(*clock, 750ms);
        // Ann's own timer ends the attempt within step(), so her list is checked directly. Bo
        // hears of it through the socket and is waited for.
        QVERIFY(!ann->found(*bo));
        QVERIFY(waitFor([&] { return !bo->invitedBy(*ann); }));
        QCOMPARE(ann->connects + bo->connects, 0);
        // Listed again only when found again.
        bo->transport.stop();
        step(*clock, 250ms);
        bo->transport.start(QStringLiteral("connect"));
        QVERIFY(waitFor([&] { return ann->found(*bo); }));
    }

    void peersOfAnotherGameAreNeitherListedNorHeard() {
        ann->transport.start(QStringLiteral("solo"));
        bo->transport.start(QStringLiteral("connect"));
        RawPeer raw(base, QStringLiteral("raw-solo"), QStringLiteral("Raw"),
                    QStringLiteral("solo"));
        raw.announce();
        // The raw peer notes ports from every beacon it hears, whatever the game. That gives it
        // the port of Bo, who plays another game than it announces.
        QVERIFY(waitFor([&] { return raw.portOf(bo->id()) && raw.portOf(ann->id()); }));
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().size() == 1; }));
        QCOMPARE(ann->transport.discoveredPeers().front().peerId, QStringLiteral("raw-solo"));
        QVERIFY(bo->transport.discoveredPeers().empty());
        // Goes straight to Bo's port and so past the filter on beacons: the game is checked again
        // when an invitation arrives, and a wrong one is declined and the connection closed.
        QVERIFY(raw.connectTo(*raw.portOf(bo->id())));
        raw.invite();
        QVERIFY(waitFor([&] { return raw.received(FrameKind::decline); }));
        QVERIFY(waitFor([&] { return raw.closedByPeer; }));
        QVERIFY(bo->transport.pendingInvitations().empty());

        // No game at all counts as Connect.
        RawPeer plain(base, QStringLiteral("raw-plain"), QStringLiteral("Plain"));
        plain.hello().game.clear();
        // Written by hand so that the game field is absent altogether, which is not the same as a
        // field with another game in it.
        const auto body =
            std::string("{\"service\":\"pelavo-duel\",\"peer\":\"raw-plain\",\"name\":\"P\"}");
        // This peer sent no beacon and heard none, so it borrows the port that the other raw peer
        // learned.
        QVERIFY(plain.connectTo(*raw.portOf(bo->id())));
        plain.send(FrameKind::invite, body);
        QVERIFY(waitFor([&] { return bo->invitedBy(QStringLiteral("raw-plain")); }));
    }

    void aPeerIsListedOnceAndLostWhenItLeavesOrFallsSilent() {
        ann->transport.start(QStringLiteral("connect"));
        RawPeer raw(base, QStringLiteral("raw-1"), QStringLiteral("Raw ~1234"));
        raw.announce();
        raw.announce();
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().size() == 1; }));
        QTest::qWait(20);  // time for the second beacon to add a row it should not
        QCOMPARE(ann->transport.discoveredPeers().size(), std::size_t(1));
        // The list made for display carries the name without its suffix, while the peer itself
        // announced \"Raw ~1234\".
        QCOMPARE(ann->transport.discoveredPeerList().front().toMap().value("name").toString(),
                 QStringLiteral("Raw"));
        // A beacon marked as leaving removes the row without any clock step, in contrast to the 4
        // s of silence further down.
        raw.announce(9, /*leaving=*/true);
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().empty(); }));
        raw.announce();
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().size() == 1; }));
        step(*clock, 4s);  // no more beacons from it
        QVERIFY(ann->transport.discoveredPeers().empty());
    }

    // A copy too busy to read its socket on time still counts the beacons that came meanwhile,
    // and a longer silence limit (a busy machine's setting) gives silent peers as long.
    void aBusyCopyKeepsPeersWhoseBeaconsCame() {
        ann->transport.start(QStringLiteral("connect"));
        RawPeer raw(base, QStringLiteral("raw-1"), QStringLiteral("Raw ~1234"));
        raw.announce();
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().size() == 1; }));
        // 3 s pass here and 1 s below, the same 4 s that emptied the list in the test before. What
        // differs is the beacon sent in between, which must be read before the peer is judged
        // silent.
        step(*clock, 3s);
        raw.announce();  // waits in the socket: the clock moves on before events are read
        // advance() instead of step(): the timers see the later time first, as on a machine that
        // was too busy to read. The check that follows does not wait either, since waiting would
        // let the beacon in by the normal way.
        clock->advance(1s);
        QCOMPARE(ann->transport.discoveredPeers().size(), std::size_t(1));

        ann = std::make_unique<Player>(base, 10000ms);
        ann->transport.start(QStringLiteral("connect"));
        raw.announce();
        QVERIFY(waitFor([&] { return ann->transport.discoveredPeers().size() == 1; }));
        // With a limit of 10 s, 8 s of silence keep the peer; 3 s more make 11 and remove it.
        step(*clock, 8s);
        QCOMPARE(ann->transport.discoveredPeers().size(), std::size_t(1));
        step(*clock, 3s);
        QVERIFY(ann->transport.discoveredPeers().empty());
    }

    void invitationsAreListedOnceAndPeerNamesCapped() {
        ann->transport.start(QStringLiteral("connect"));
        const QString longName = QString(40, QChar(0x65E5)) + QStringLiteral(" ~abcd");
        // Two connections that claim the same peer id, to see which invitation is kept. The second
        // does not announce itself and uses the port the first one learned.
        RawPeer first(base, QStringLiteral("raw-1"), longName);
        RawPeer again(base, QStringLiteral("raw-1"), longName);
        first.announce();
        QVERIFY(waitFor([&] { return first.portOf(ann->id()).has_value(); }));
        const quint16 port = *first.portOf(ann->id());
        QVERIFY(first.connectTo(port) && again.connectTo(port));
        first.invite();
        QVERIFY(waitFor([&] { return ann->invitedBy(QStringLiteral("raw-1")); }));
        again.invite();
        QVERIFY(waitFor([&] { return first.closedByPeer; }));  // the newer invitation counts
        QCOMPARE(ann->transport.pendingInvitations().size(), std::size_t(1));
        const QString shown = ann->transport.pendingInvitations().front().displayName;
        // A name from outside is cut plainly at 63 bytes, which is 21 characters of three bytes.
        // Unlike in makeDisplayName() no room is kept for the suffix, so \" ~abcd\" is lost.
        QCOMPARE(shown.toUtf8().size(), 63);
        QCOMPARE(shown, QString(21, QChar(0x65E5)));
        // An inviter that gives up takes its invitation with it.
        again.hangUp();
        QVERIFY(waitFor([&] { return ann->transport.pendingInvitations().empty(); }));
    }

    void anInvitationOnTopOfTheSessionIsRefused() {
        ann->transport.start(QStringLiteral("connect"));
        RawPeer late(base, QStringLiteral("raw-late"), QStringLiteral("Late"));
        late.announce();
        QVERIFY(waitFor([&] { return late.portOf(ann->id()).has_value(); }));
        QVERIFY(late.connectTo(*late.portOf(ann->id())));  // open before the session forms
        // The connection must be counted on Ann's side before connectRawPeer() forms the session.
        // Later than that it could not be opened at all, as the end of this test shows.
        QVERIFY(waitFor([&] { return ann->transport.pendingConnectionCount() == 1; }));
        auto raw = connectRawPeer();
        QVERIFY(raw);
        late.invite();
        QVERIFY(waitFor([&] { return late.received(FrameKind::decline) && late.closedByPeer; }));
        QVERIFY(ann->transport.pendingInvitations().empty());
        QCOMPARE(ann->connects, 1);
        // Discovery ended with the connection: nobody else can even reach the port.
        RawPeer later(base, QStringLiteral("raw-later"), QStringLiteral("Later"));
        QVERIFY(!later.connectTo(*late.portOf(ann->id())));
    }

    void waitingInvitationsAndOtherAttemptsEndWhenOneConnects() {
        // A third copy on the same base port. Being a local, it is destroyed at the end of the
        // test, before cleanup() takes the clock and the defaults away.
        Player cy(base);
        discoverEachOther();
        cy.transport.start(QStringLiteral("connect"));
        QVERIFY(waitFor([&] { return cy.found(*bo) && bo->found(cy); }));
        cy.transport.invitePeer(bo->id());
        ann->transport.invitePeer(bo->id());
        QVERIFY(waitFor([&] { return bo->invitedBy(*ann) && bo->invitedBy(cy); }));
        // Bo now has all three things that must be settled by one acceptance: Ann's invitation,
        // Cy's invitation and his own to Cy.
        bo->transport.invitePeer(cy.id());
        QVERIFY(waitFor([&] { return cy.invitedBy(*bo); }));

        bo->transport.acceptInvitation(ann->id());
        QVERIFY(bo->transport.pendingInvitations().empty());  // Cy's declined at once
        QVERIFY(waitFor([&] { return ann->connects == 1 && bo->connects == 1; }));
        // Cy's invitation failed and Bo's invitation to Cy was withdrawn.
        QVERIFY(
            waitFor([&] { return !cy.found(*bo) && cy.transport.pendingInvitations().empty(); }));
        // Gives a leftover handshake with Cy time to complete by mistake before the counters are
        // read.
        step(*clock, 1s);
        QCOMPARE(cy.connects, 0);
        QCOMPARE(bo->connects, 1);
        QVERIFY(ann->transport.isHost() && !bo->transport.isHost());
    }

    void crossedAcceptancesMakeExactlyOneHost() {
        discoverEachOther();
        ann->transport.invitePeer(bo->id());
        bo->transport.invitePeer(ann->id());
        QVERIFY(waitFor([&] { return ann->invitedBy(*bo) && bo->invitedBy(*ann); }));
        // Both click Accept before either hears of the other's click.
        ann->transport.acceptInvitation(bo->id());
        bo->transport.acceptInvitation(ann->id());
        QVERIFY(waitFor([&] { return ann->connects == 1 && bo->connects == 1; }));
        QTest::qWait(50);  // time for a second connection that should not come
        QCOMPARE(ann->connects, 1);
        QCOMPARE(bo->connects, 1);
        QVERIFY(ann->transport.isHost() != bo->transport.isHost());
        // The surviving connection is the one the smaller id opened, and its opener hosts.
        QCOMPARE(ann->transport.isHost(), ann->id() < bo->id());
        // A message in each direction shows that both sides kept the same connection. Had they
        // kept different ones, one of these would not arrive.
        ann->transport.send(DuelMessageType::ready, "");
        bo->transport.send(DuelMessageType::startRace, "");
        QVERIFY(waitFor([&] { return ann->received.size() == 1 && bo->received.size() == 1; }));
        QCOMPARE(ann->losses + bo->losses, 0);
    }

    // Input beyond the limits of the protocol ends the session with one warning; input that is
    // merely malformed is dropped, see the next test.
    void hostileStreamsEndTheSessionWithAConsoleLine() {
        struct Case {
            const char* name;
            std::string bytes;
            const char* consoleLine;
        };
        // 17 arrays inside the outer object make 18 levels. Brackets are balanced, so the depth is
        // what gets it refused.
        const std::string deep =
            "{\"type\":\"ready\",\"payload\":\"\",\"x\":" + std::string(17, '[') +
            std::string(17, ']') + "}";
        // The envelope itself is flat here. The 17 brackets are hidden in the base64 payload, so
        // the depth has to be checked again on the decoded bytes.
        const std::string deepPayload =
            "{\"type\":\"ready\",\"payload\":\"" + duel::base64Encode(std::string(17, '[')) + "\"}";
        // The first two cases are raw bytes: a big-endian length of four bytes, then the kind. 00
        // 01 00 01 is 65537, one over the limit; in the second case a length of 1 covers the kind
        // byte 0x63, which is 99. They hold zero bytes, so the string lengths are given
        // explicitly. The last two are properly framed.
        const Case cases[] = {
            {"a frame over 64 KiB", std::string("\x00\x01\x00\x01", 4),
             "^\\[MultipeerManager\\] Closing a connection: frame of 65537 bytes exceeds 65536$"},
            {"an unknown frame kind", std::string("\x00\x00\x00\x01\x63", 5),
             "^\\[MultipeerManager\\] Closing a connection: unknown frame kind 99$"},
            {"an envelope nested 18 deep", *duel::nearby::encodeFrame(FrameKind::reliable, deep),
             "^\\[MultipeerManager\\] Closing the session: a message of \\d+ bytes is nested too "
             "deeply or too large$"},
            {"a payload nested 17 deep",
             *duel::nearby::encodeFrame(FrameKind::reliable, deepPayload),
             "^\\[MultipeerManager\\] Closing the session: .*"},
        };
        for (const Case& c : cases) {
            // Each case needs a new Ann, because connectRawPeer() waits for connects == 1 and the
            // loop for losses == 1, and both counters keep counting.
            ann = std::make_unique<Player>(base);
            auto raw = connectRawPeer(QStringLiteral("raw-") + QString::number(qHash(c.name)));
            QVERIFY2(raw, c.name);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(c.consoleLine));
            raw->sendRaw(c.bytes);
            QVERIFY2(waitFor([&] { return ann->losses == 1; }), c.name);
            QVERIFY(ann->received.empty());
            QVERIFY(waitFor([&] { return raw->closedByPeer; }));
        }
    }

    void bytesThatAreNoEnvelopeAreDroppedAndTheSessionStays() {
        auto raw = connectRawPeer();
        QVERIFY(raw);
        raw->send(FrameKind::reliable, "not json");
        // Kinds are matched with their case: \"Quit\" is not \"quit\".
        raw->send(FrameKind::reliable, "{\"type\":\"Quit\",\"payload\":\"\"}");
        // A known kind, but \"%\" is not base64, so the whole message is dropped rather than
        // delivered with an empty payload.
        raw->send(FrameKind::unreliable, "{\"type\":\"quit\",\"payload\":\"%\"}");
        raw->send(FrameKind::confirm);  // out of place, ignored
        // The one good envelope, with its fields in another order and an unknown extra field, both
        // of which are accepted. It goes last, so once it has arrived the frames before it have
        // been dealt with.
        raw->send(FrameKind::reliable, "{\"payload\":\"\",\"type\":\"quit\",\"more\":{}}");
        QVERIFY(waitFor([&] { return ann->received.size() == 1; }));
        QCOMPARE(ann->received.front(), (DuelMessage{DuelMessageType::quit, ""}));
        QVERIFY(ann->transport.isConnected());
        QCOMPARE(ann->losses, 0);
    }

    // A caller that never finishes its first frame is cut off 3 s after it called, however
    // often a byte of it trickles in.
    void aCallerThatNeverFinishesItsFirstFrameIsCutOff() {
        ann->transport.start(QStringLiteral("connect"));
        RawPeer slow(base, QStringLiteral("slow"), QStringLiteral("Slow"));
        slow.announce();
        QVERIFY(waitFor([&] { return slow.portOf(ann->id()).has_value(); }));
        QVERIFY(slow.connectTo(*slow.portOf(ann->id())));
        // Announces a length of exactly 65536, the largest that is allowed, so the connection is
        // not closed for its size and the deadline alone decides.
        slow.sendRaw(std::string("\x00\x01\x00\x00\x06", 5));
        // Five rounds of 500 ms make 2.5 s, each ending with one more byte. If a byte restarted
        // the deadline, the caller would still be connected after the 750 ms that follow, at 3.25
        // s.
        for (int i = 0; i < 5; ++i) {
            step(*clock, 500ms);
            slow.sendRaw("x");
        }
        QVERIFY(!slow.closedByPeer);  // 2.5 s
        step(*clock, 750ms);
        QVERIFY(waitFor([&] { return slow.closedByPeer; }));
    }

    // The lobby under a flood from 127.0.0.1: one sender beaconing 64 made-up peers a second,
    // and 16 callers that each hold a 64 KiB frame open with a byte every 1.5 s and call again
    // when cut off. An honest copy that starts meanwhile is listed and connects within 5 s.
    void anHonestPeerGetsThroughAFlood() {
        ann->transport.start(QStringLiteral("connect"));
        RawPeer flood(base, QStringLiteral("fake-0"), QStringLiteral("Fake"));
        flood.announce();
        QVERIFY(waitFor([&] { return flood.portOf(ann->id()).has_value(); }));
        const quint16 annPort = *flood.portOf(ann->id());

        // One caller's line: its socket, whether the frame header went out on the current
        // connection, when it last wrote in virtual time, and how often it has called.
        struct Caller {
            std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
            bool begun = false;
            std::int64_t lastByteMs = 0;
            int calls = 0;
        };
        std::vector<Caller> callers(16);
        int fakes = 0;
        const std::string header("\x00\x01\x00\x00\x06", 5);  // a 64 KiB frame, begun
        // One 250 ms step of the flood: 16 new peers, and every caller keeps its line.
        const auto floodStep = [&] {
            for (int i = 0; i < 16; ++i) {
                // 16 new ids per step and four steps a second give the 64 a second. All of them
                // come from the one flood socket.
                flood.hello().peerId = "fake-" + std::to_string(++fakes);
                flood.announce(9);
            }
            const std::int64_t now = Scheduler::shared().nowMs();
            for (Caller& caller : callers) {
                // The socket is closed at the start and after each cut-off, so both lead here.
                // Connecting takes events to finish; a caller still at it is skipped below and
                // sends its header in a later step.
                if (caller.socket->state() == QAbstractSocket::UnconnectedState) {
                    caller.socket->connectToHost(QHostAddress::LocalHost, annPort);
                    caller.calls += 1;
                    caller.begun = false;
                }
                if (caller.socket->state() != QAbstractSocket::ConnectedState) {
                    continue;
                }
                if (!caller.begun) {
                    caller.socket->write(bytes(header));
                    caller.begun = true;
                    caller.lastByteMs = now;
                } else if (now - caller.lastByteMs >= 1500) {
                    caller.socket->write(QByteArray(1, 'x'));
                    caller.lastByteMs = now;
                }
            }
            step(*clock, 250ms);
        };
        // 12 steps of 250 ms are 3 s of flood and 192 made-up peers before the honest copy starts.
        for (int i = 0; i < 12; ++i) {
            floodStep();
        }
        // The flood's made-up peers take four places at most.
        QVERIFY(ann->transport.discoveredPeers().size() <= NearbyDiscovery::kMaxPeersPerSender);

        const std::int64_t started = Scheduler::shared().nowMs();
        bo->transport.start(QStringLiteral("connect"));
        bool invited = false;
        bool accepted = false;
        // Bounded by virtual time, which floodStep() moves on by 250 ms a round, so the loop ends
        // even if nothing connects. The flood goes on throughout.
        while (Scheduler::shared().nowMs() - started <= 5000 &&
               !(ann->connects == 1 && bo->connects == 1)) {
            // The two flags let each click happen once. Without them the invitation and its
            // acceptance would be repeated every round until the connection stands.
            if (!invited && ann->found(*bo) && bo->found(*ann)) {
                bo->transport.invitePeer(ann->id());
                invited = true;
            }
            if (!accepted && ann->invitedBy(*bo)) {
                ann->transport.acceptInvitation(bo->id());
                accepted = true;
            }
            floodStep();
        }
        QVERIFY2(invited, "the honest peers were not listed on both sides within 5 s");
        QVERIFY2(accepted, "the honest invitation did not arrive within 5 s");
        QCOMPARE(ann->connects, 1);
        QCOMPARE(bo->connects, 1);
        qInfo("connected %lld ms after the honest copy started",
              static_cast<long long>(Scheduler::shared().nowMs() - started));
        QVERIFY(bo->transport.isHost() && !ann->transport.isHost());
        // Every caller was cut off, again and again, and called back.
        for (const Caller& caller : callers) {
            // The first call plus at least one after a cut-off, which shows that the deadline
            // really ended connections during the flood.
            QVERIFY(caller.calls >= 2);
        }
    }

    // A full table makes way for a newcomer only once one of its peers has stopped beaconing,
    // and then for the one heard least recently; peers that still beacon keep their places.
    void aFullTableMakesWayOnlyForPeersThatStoppedBeaconing() {
        ann->transport.start(QStringLiteral("connect"));
        // Sixteen senders of four peers each fill the table.
        std::vector<std::unique_ptr<RawPeer>> senders;
        // Reuses one socket for four ids, so the table sees four peers from one sender. Four is
        // all that a sender needs here: 16 senders of four make 64 peers.
        const auto announceAll = [](RawPeer& sender, int index) {
            for (int i = 0; i < 4; ++i) {
                sender.hello().peerId = "full-" + std::to_string(index) + "-" + std::to_string(i);
                sender.announce();
            }
        };
        for (int s = 0; s < 16; ++s) {
            // The senders are kept in the vector so that their sockets stay open and each remains
            // a sender of its own. The id given here is replaced before each beacon.
            senders.push_back(
                std::make_unique<RawPeer>(base, QStringLiteral("full"), QStringLiteral("Full")));
            announceAll(*senders.back(), s);
        }
        QVERIFY(waitFor(
            [&] { return ann->transport.discoveredPeers().size() == NearbyDiscovery::kMaxPeers; }));
        RawPeer early(base, QStringLiteral("early"), QStringLiteral("Early"));
        RawPeer late(base, QStringLiteral("late"), QStringLiteral("Late"));
        step(*clock, 1000ms);
        announceAll(*senders.front(), 0);  // these go on beaconing
        // At this moment the other senders have been quiet for 1 s, which is not yet long enough
        // to lose a place, so this newcomer is turned away although the table holds peers that
        // will not beacon again.
        early.announce();
        QTest::qWait(50);  // time for a beacon that would be taken
        QVERIFY(!ann->lists(ann->transport.discoveredPeers(), QStringLiteral("early")));
        step(*clock, 750ms);  // the others have been silent for 1.75 s
        late.announce();
        // The first sender was heard 0.75 s ago and the rest 1.75 s ago, so the place comes from
        // the rest. The size stays at the maximum, meaning that one peer made way and the silent
        // ones were not cleared out together.
        QVERIFY(waitFor(
            [&] { return ann->lists(ann->transport.discoveredPeers(), QStringLiteral("late")); }));
        QCOMPARE(ann->transport.discoveredPeers().size(), NearbyDiscovery::kMaxPeers);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(
                ann->lists(ann->transport.discoveredPeers(), QStringLiteral("full-0-%1").arg(i)));
        }
    }

    void aMessageWithoutAHandlerIsLost() {
        connectPair();
        // With no handler set, an incoming message has nowhere to go. arrivedCount() still counts
        // it, which is the one way to tell that it has come before a new handler is set.
        bo->transport.setOnMessageReceived(nullptr);
        const std::uint64_t arrived = bo->transport.arrivedCount();
        ann->transport.send(DuelMessageType::ready, "");
        QVERIFY(waitFor([&] { return bo->transport.arrivedCount() == arrived + 1; }));
        bo->transport.setOnMessageReceived(
            [&](const DuelMessage& m) { bo->received.push_back(m); });
        ann->transport.send(DuelMessageType::startRace, "");
        QVERIFY(waitFor([&] { return bo->received.size() == 1; }));
        // If the first message had been kept for the new handler, ready would be at the front here
        // instead of startRace.
        QCOMPARE(bo->received.front().type, DuelMessageType::startRace);
    }
};

// Runs the tests on a QCoreApplication: the sockets need an event loop but no window system.
QTEST_GUILESS_MAIN(MultipeerManagerTest)
#include "tst_MultipeerManager.moc"
