/*
 * Keeps a table of nearby peers, keyed by peer id, in step with the UDP beacons that arrive, and
 * reports changes through peerFound and peerLost. start() has to bind a port first; from then on
 * datagrams are handled as they arrive, and a one-second tick drains the socket, drops silent
 * peers and sends our beacon again. Removals go through forget(), so a peer that goodbye, silence
 * or lack of room takes out is reported lost in the same way.
 */
#include "online/net/NearbyDiscovery.h"

#include <QNetworkDatagram>
#include <algorithm>

using duel::nearby::Beacon;

namespace {
std::int64_t nowMs() {
    return Scheduler::shared().nowMs();
}
}  // namespace

NearbyDiscovery::NearbyDiscovery(NearbySettings settings, duel::nearby::PeerHello self,
                                 quint16 invitationPort, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_self(std::move(self)),
      m_invitationPort(invitationPort),
      m_socket(this) {}

// If no port was ever bound, no beacon announced this copy, so there is nobody to say goodbye to.
NearbyDiscovery::~NearbyDiscovery() {
    if (m_socket.state() == QAbstractSocket::BoundState) {
        broadcast(/*leaving=*/true);
    }
}

std::optional<QString> NearbyDiscovery::start() {
    QString lastError;
    // With a first port of 5000 and a span of 8 this tries 5000 to 5007 and stops at the first
    // success; if all fail, the caller gets the error of the last one.
    for (int i = 0; i < m_settings.portSpan; ++i) {
        const auto port = static_cast<quint16>(m_settings.beaconPort + i);
        // Exclusive: on a shared port only one of two copies would hear a unicast beacon.
        if (m_socket.bind(m_settings.bindAddress(), port, QAbstractSocket::DontShareAddress)) {
            break;
        }
        lastError = m_socket.errorString();
    }
    if (m_socket.state() != QAbstractSocket::BoundState) {
        return lastError;
    }
    QObject::connect(&m_socket, &QUdpSocket::readyRead, this, &NearbyDiscovery::readDatagrams);
    m_ticker = Scheduler::shared().every(kBeaconInterval, this, [this] { tick(); });
    broadcast(false);
    return std::nullopt;
}

std::optional<NearbyDiscovery::Endpoint> NearbyDiscovery::endpoint(const QString& peerId) const {
    const auto it = m_peers.find(peerId);
    if (it == m_peers.end()) {
        return std::nullopt;
    }
    return it->second.endpoint;
}

void NearbyDiscovery::tick() {
    // Beacons that came while this copy was busy count before anyone is judged silent.
    readDatagrams();
    const std::int64_t now = nowMs();
    // The settings can lengthen the wait but not shorten it: a silence limit of 2000 ms still
    // gives 3500, one of 60000 gives 60000.
    const std::int64_t lostAfter = std::max(kLostAfter, m_settings.silenceLimit).count();
    for (auto it = m_peers.begin(); it != m_peers.end();) {
        if (now - it->second.lastSeenMs >= lostAfter) {
            // The iterator has to step on before forget() erases its node; other map iterators
            // stay valid.
            forget(it++);
        } else {
            ++it;
        }
    }
    broadcast(false);
}

void NearbyDiscovery::readDatagrams() {
    while (m_socket.hasPendingDatagrams()) {
        // Beacons are small: anything longer is read only as far as the limit and refused.
        const QNetworkDatagram datagram =
            m_socket.receiveDatagram(static_cast<qint64>(duel::nearby::kMaxBeaconBytes) + 1);
        const QHostAddress from = datagram.senderAddress();
        if (!m_settings.allows(from)) {
            continue;
        }
        const QByteArray data = datagram.data();
        // A datagram over the limit arrives cut to one byte more than the limit, so the decoder
        // still sees it as too long. Cut at the limit itself, it could not be told from one that
        // fits.
        auto beacon = duel::nearby::decodeBeacon(std::string_view(data.constData(), data.size()));
        // Our own beacons come back because broadcast() covers the port we are bound to as well.
        if (!beacon || beacon->peer.peerId == m_self.peerId) {
            continue;
        }
        const QString id = QString::fromStdString(beacon->peer.peerId);
        const auto it = m_peers.find(id);
        if (beacon->leaving) {
            if (it != m_peers.end()) {
                forget(it);
            }
            continue;
        }
        const Sender sender{from, static_cast<quint16>(datagram.senderPort())};
        if (it != m_peers.end()) {
            // The whole entry is replaced, so a changed address or port takes effect, but
            // peerFound is not repeated.
            it->second = {{from, beacon->port}, sender, nowMs()};
            continue;
        }
        if (!makeRoom(sender)) {
            continue;
        }
        // Listed before the signal goes out, so a slot that calls endpoint() finds the peer.
        m_peers.emplace(id, Seen{{from, beacon->port}, sender, nowMs()});
        // Only a newly listed peer is answered, which is why two copies cannot keep answering each
        // other without end.
        if (datagram.senderPort() > 0) {
            sendBeacon(false, from, static_cast<quint16>(datagram.senderPort()));
        }
        Q_EMIT peerFound(beacon->peer);
    }
}

bool NearbyDiscovery::makeRoom(const Sender& sender) {
    // The least recently heard peer of this sender, and of all.
    auto ownOldest = m_peers.end();
    auto oldest = m_peers.end();
    std::size_t own = 0;
    for (auto it = m_peers.begin(); it != m_peers.end(); ++it) {
        if (it->second.sender == sender) {
            ++own;
            if (ownOldest == m_peers.end() ||
                it->second.lastSeenMs < ownOldest->second.lastSeenMs) {
                ownOldest = it;
            }
        }
        if (oldest == m_peers.end() || it->second.lastSeenMs < oldest->second.lastSeenMs) {
            oldest = it;
        }
    }
    // This comes before the check on the full table because the swap leaves the total unchanged: a
    // sender's fifth peer replaces the oldest of its four even when 64 are listed.
    if (own >= kMaxPeersPerSender) {
        forget(ownOldest);
        return true;
    }
    if (m_peers.size() < kMaxPeers) {
        return true;
    }
    // The table is full here, so oldest points at a real entry. If even that one was heard under
    // 1500 ms ago, the newcomer is turned away.
    if (nowMs() - oldest->second.lastSeenMs < kStaleAfter.count()) {
        return false;
    }
    forget(oldest);
    return true;
}

void NearbyDiscovery::forget(std::map<QString, Seen>::iterator peer) {
    // The id is copied because erasing destroys the key, and the signal follows the erase so that
    // slots see the table without the peer.
    const QString id = peer->first;
    m_peers.erase(peer);
    Q_EMIT peerLost(id);
}

void NearbyDiscovery::broadcast(bool leaving) {
    for (int i = 0; i < m_settings.portSpan; ++i) {
        sendBeacon(leaving, m_settings.beaconAddress,
                   static_cast<quint16>(m_settings.beaconPort + i));
    }
}

void NearbyDiscovery::sendBeacon(bool leaving, const QHostAddress& to, quint16 port) {
    if (!m_settings.allows(to)) {
        return;
    }
    const auto datagram = duel::nearby::encodeBeacon({m_self, m_invitationPort, leaving});
    if (datagram) {
        m_socket.writeDatagram(datagram->data(), static_cast<qint64>(datagram->size()), to, port);
    }
}
