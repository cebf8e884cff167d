// Who the nearby server lets in: every caller takes a pending place until its first frame says
// what it wants, and a flood of callers from one address, or of lines held open without a word,
// must not keep an honest peer's invitation out.
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "online/net/MultipeerManager.h"
#include "online/net/NearbyConnection.h"

using duel::nearby::FrameKind;

void MultipeerManager::acceptConnections() {
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        std::erase_if(m_unidentified, [](const auto& c) { return c.isNull(); });
        if (!m_settings.allows(socket->peerAddress()) || !makeRoomFor(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_unidentified.push_back(track(new NearbyConnection(socket, this)));
    }
}

bool MultipeerManager::makeRoomFor(const QHostAddress& address) {
    // What already arrived on the lines held open is taken first: a caller whose invitation is
    // in is no longer a line to drop.
    const std::vector<QPointer<NearbyConnection>> lines = m_unidentified;
    for (const QPointer<NearbyConnection>& line : lines) {
        if (line) {
            line->takeArrived();
        }
    }
    std::erase_if(m_unidentified, [](const auto& c) { return c.isNull() || !c->isOpen(); });

    const std::int64_t now = Scheduler::shared().nowMs();
    const auto droppable = [&](const NearbyConnection* connection) {
        return now - connection->openedAtMs() >= kCallerGrace.count();
    };
    const auto from = [&](const NearbyConnection* connection) {
        return connection &&
               connection->peerAddress().isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    };
    // The places this address holds: lines not identified yet (oldest first) and invitations
    // waiting for the player; the oldest of each that may give way.
    std::size_t own = 0;
    auto ownLine = m_unidentified.end();
    for (auto it = m_unidentified.begin(); it != m_unidentified.end(); ++it) {
        if (from(*it)) {
            own += 1;
            if (ownLine == m_unidentified.end() && droppable(*it)) {
                ownLine = it;
            }
        }
    }
    auto ownInvitation = m_invitationHandlers.end();
    for (auto it = m_invitationHandlers.begin(); it != m_invitationHandlers.end(); ++it) {
        const NearbyConnection* connection = it->second.connection;
        if (from(connection)) {
            own += 1;
            if (droppable(connection) &&
                (ownInvitation == m_invitationHandlers.end() ||
                 connection->openedAtMs() < ownInvitation->second.connection->openedAtMs())) {
                ownInvitation = it;
            }
        }
    }
    const auto dropLine = [this](std::vector<QPointer<NearbyConnection>>::iterator line) {
        const QPointer<NearbyConnection> connection = *line;
        m_unidentified.erase(line);
        connection->close();
    };
    if (own >= kMaxPendingPerAddress) {
        if (ownLine != m_unidentified.end()) {
            dropLine(ownLine);
        } else if (ownInvitation != m_invitationHandlers.end()) {
            const QString peerId = ownInvitation->first;
            const QPointer<NearbyConnection> connection = ownInvitation->second.connection;
            m_invitationHandlers.erase(ownInvitation);
            removePending(peerId);
            decline(connection);
        } else {
            return false;
        }
        return true;
    }
    if (pendingConnectionCount() < kMaxPendingConnections) {
        return true;
    }
    // Every place is taken: the oldest line of any address gives way, unless all are new.
    const auto oldest = std::find_if(m_unidentified.begin(), m_unidentified.end(),
                                     [&](const auto& c) { return droppable(c); });
    if (oldest == m_unidentified.end()) {
        return false;
    }
    dropLine(oldest);
    return true;
}
