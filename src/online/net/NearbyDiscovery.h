#pragma once
// Finding nearby peers: a UDP beacon (online/wire/NearbyWire.h) sent every second to each port of
// the settings' span, and the beacons of others heard on the first free port of it. A peer is
// found with its first beacon (and answered at once with ours, so both sides know each other
// without waiting for the next round) and lost when it says it leaves or falls silent for
// kLostAfter (or the settings' longer silence limit, for a machine too busy to beacon on time).
// Only what the settings allow is sent to or heard from.
//
// A flood of made-up peers cannot keep real ones out: one sender (an address and the port its
// beacons come from, which is one copy of the game) names at most kMaxPeersPerSender peers, and a
// full table makes way for a newcomer by dropping the peer heard least recently once it has
// stopped beaconing.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>
#include <chrono>
#include <map>
#include <optional>

#include "foundation/Scheduler.h"
#include "online/net/NearbySettings.h"
#include "online/wire/NearbyWire.h"

class NearbyDiscovery : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBeaconInterval{1000};
    static constexpr std::chrono::milliseconds kLostAfter{3500};
    // Peers tracked at once; while every one of them is beaconing, further ones are ignored.
    static constexpr std::size_t kMaxPeers = 64;
    // Peers one sender may name; a further one takes the place of its peer heard least recently.
    static constexpr std::size_t kMaxPeersPerSender = 4;
    // A peer not heard for this long has missed its beacon: the first to make way.
    static constexpr std::chrono::milliseconds kStaleAfter{1500};

    struct Endpoint {
        QHostAddress address;
        quint16 port = 0;  // where the peer takes invitations
    };

    NearbyDiscovery(NearbySettings settings, duel::nearby::PeerHello self, quint16 invitationPort,
                    QObject* parent);
    // Says goodbye to everyone when it goes.
    ~NearbyDiscovery() override;

    // Binds and sends the first beacon; the error's description when no port could be bound.
    std::optional<QString> start();
    std::optional<Endpoint> endpoint(const QString& peerId) const;
    quint16 boundPort() const { return m_socket.localPort(); }

Q_SIGNALS:
    void peerFound(const duel::nearby::PeerHello& peer);
    void peerLost(const QString& peerId);

private:
    struct Sender {
        QHostAddress address;
        quint16 port = 0;
        friend bool operator==(const Sender&, const Sender&) = default;
    };
    struct Seen {
        Endpoint endpoint;
        Sender sender;
        std::int64_t lastSeenMs = 0;
    };

    void tick();
    void readDatagrams();
    void sendBeacon(bool leaving, const QHostAddress& to, quint16 port);
    void broadcast(bool leaving);
    // Whether a new peer of this sender may be listed, making room for it when it may.
    bool makeRoom(const Sender& sender);
    void forget(std::map<QString, Seen>::iterator peer);

    NearbySettings m_settings;
    duel::nearby::PeerHello m_self;
    quint16 m_invitationPort;
    QUdpSocket m_socket;
    std::map<QString, Seen> m_peers;
    TaskSlot m_ticker;
};
