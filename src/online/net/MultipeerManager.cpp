/*
 * Finds players on the local network, exchanges invitations with them and runs one duel session
 * over a direct connection. start() opens a listening server and a discovery that announces its
 * port; invitePeer() sends an invite, the other side answers accept, the inviter confirms, and
 * both ends pass through becomeConnected(). A connection's role is given by the member that holds
 * it, from m_unidentified, m_invitationHandlers, m_attempts or m_accepted to m_session, and
 * onFrame() and onClosed() branch on that. Connection changes and messages are published on a
 * later turn of the event loop, and m_generation cancels those still queued when disconnect() is
 * called.
 */
#include "online/net/MultipeerManager.h"

#include <QDebug>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>
#include <QVariantMap>
#include <algorithm>

#include "online/net/NearbyConnection.h"
#include "online/net/NearbyDiscovery.h"
#include "online/wire/WireJson.h"
#include "platform/Defaults.h"

using duel::nearby::Frame;
using duel::nearby::FrameKind;
using duel::nearby::PeerHello;

namespace {

NearbyPeer peerOf(const PeerHello& hello) {
    return {QString::fromStdString(hello.peerId), QString::fromStdString(hello.displayName)};
}

// Builds the form the views read: one map per peer, with its id for calls back into the manager
// and its name without the suffix.
QVariantList listed(const std::vector<NearbyPeer>& peers) {
    QVariantList list;
    for (const NearbyPeer& peer : peers) {
        list.append(QVariantMap{{QStringLiteral("peerId"), peer.peerId},
                                {QStringLiteral("name"), peer.shownName()}});
    }
    return list;
}

// Replaces the list when it differs (by identity or by name); true when it did.
bool assignPeers(std::vector<NearbyPeer>& list, std::vector<NearbyPeer> peers) {
    // Both ends of both ranges are given, so lists of different length compare as different
    // instead of reading past the shorter one. Order counts too.
    const bool same = std::equal(peers.begin(), peers.end(), list.begin(), list.end(),
                                 [](const NearbyPeer& a, const NearbyPeer& b) {
                                     return a.peerId == b.peerId && a.displayName == b.displayName;
                                 });
    if (!same) {
        list = std::move(peers);
    }
    return !same;
}

// Accepts exactly four lowercase hex digits: "0a9f" passes, while "0A9F" and "0a9" do not.
bool isSuffix(const QString& text) {
    if (text.size() != 4) {
        return false;
    }
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString NearbyPeer::shownName() const {
    return MultipeerManager::shownName(displayName);
}

MultipeerManager::MultipeerManager(QObject* parent)
    : MultipeerManager(NearbySettings::fromEnvironment(), parent) {}

MultipeerManager::MultipeerManager(NearbySettings settings, QObject* parent)
    : DuelTransport(parent), m_settings(std::move(settings)) {
    QString host = QHostInfo::localHostName();
    if (host.isEmpty()) {
        host = kFallbackHostName;
    }
    // The id is new for each manager, while the suffix comes from the stored defaults, so a device
    // keeps its name tail across runs but not its id.
    m_myPeerID = {QUuid::createUuid().toString(QUuid::WithoutBraces),
                  makeDisplayName(host, peerSuffix())};
}

MultipeerManager::~MultipeerManager() {
    ++m_generation;
    stop();
}

QString MultipeerManager::shownName(const QString& displayName) {
    const qsizetype cut = displayName.indexOf(kSeparator);
    // The cut is at the first separator; a name without one is shown whole.
    return cut < 0 ? displayName : displayName.left(cut);
}

QString MultipeerManager::makeDisplayName(const QString& hostName, const QString& suffix) {
    const QByteArray tail = (kSeparator + suffix).toUtf8();
    // The suffix is kept whole and the host name gets the bytes left over: under a limit of 60, a
    // 5-byte tail leaves 55. The comparison comes first because the subtraction is unsigned and
    // would wrap to a huge budget if the tail were longer than the limit. Sizes are UTF-8 bytes,
    // not characters.
    const auto budget = duel::nearby::kMaxDisplayNameBytes > static_cast<std::size_t>(tail.size())
                            ? duel::nearby::kMaxDisplayNameBytes - tail.size()
                            : 0;
    const std::string host = duel::wirejson::capUtf8(hostName.toStdString(), budget);
    return QString::fromStdString(host) + QString::fromUtf8(tail);
}

QString MultipeerManager::peerSuffix() {
    Defaults& defaults = Defaults::shared();
    const auto stored = defaults.optionalString(kSuffixKey);
    if (stored && isSuffix(*stored)) {
        return *stored;
    }
    // Missing, or not what this game writes: a fresh one, kept from now on.
    const QString suffix = QUuid::createUuid().toString(QUuid::WithoutBraces).left(4).toLower();
    // The first four characters of a UUID without braces are hex digits, so the stored value
    // passes isSuffix() at the next read.
    defaults.set(kSuffixKey, suffix);
    return suffix;
}

QVariantList MultipeerManager::discoveredPeerList() const {
    return listed(m_discoveredPeers);
}

QVariantList MultipeerManager::pendingInvitationList() const {
    return listed(m_pendingInvitations);
}

// Built anew at each call, so it carries the game set at that moment.
PeerHello MultipeerManager::hello() const {
    return {m_myPeerID.peerId.toStdString(), m_myPeerID.displayName.toStdString(),
            m_game.toStdString()};
}

// Discovery -------------------------------------------------------------------------------------

void MultipeerManager::start(const QString& game) {
    // A second start() replaces the earlier server and discovery. Because both members are empty
    // from here on, a failure below leaves the manager plainly stopped.
    stop();
    setError(std::nullopt);
    // Must come before hello() below, which copies m_game into the announcement. Found peers and
    // incoming invitations are filtered by it as well.
    setGame(game);
    auto* server = new QTcpServer(this);
    // Port 0 lets the system pick a free port. The discovery is therefore made only after listen()
    // has succeeded, when serverPort() can tell it which port to announce.
    if (!server->listen(m_settings.bindAddress(), 0)) {
        setError(server->errorString());
        delete server;
        return;
    }
    auto discovery =
        std::make_unique<NearbyDiscovery>(m_settings, hello(), server->serverPort(), nullptr);
    if (const auto failure = discovery->start()) {
        setError(*failure);
        delete server;
        return;
    }
    QObject::connect(server, &QTcpServer::newConnection, this,
                     &MultipeerManager::acceptConnections);
    QObject::connect(discovery.get(), &NearbyDiscovery::peerFound, this,
                     &MultipeerManager::onPeerFound);
    QObject::connect(discovery.get(), &NearbyDiscovery::peerLost, this,
                     &MultipeerManager::onPeerLost);
    // The members are set only once both parts are running, so a non-null m_discovery means that
    // peers can be looked up and invited.
    m_server = server;
    m_discovery = std::move(discovery);
}

// Ends searching and listening only. The session, attempts and invitations are left in place,
// which lets becomeConnected() call this for a session that has just begun.
void MultipeerManager::stop() {
    m_discovery.reset();
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
    }
    m_server = nullptr;
}

void MultipeerManager::onPeerFound(const PeerHello& hello) {
    // Players of another game share the network but are not listed.
    if (QString::fromStdString(hello.game) != m_game) {
        return;
    }
    const NearbyPeer peer = peerOf(hello);
    if (std::find(m_discoveredPeers.begin(), m_discoveredPeers.end(), peer) ==
        m_discoveredPeers.end()) {
        auto peers = m_discoveredPeers;
        peers.push_back(peer);
        setDiscoveredPeers(std::move(peers));
    }
}

void MultipeerManager::onPeerLost(const QString& peerId) {
    removeDiscovered(peerId);
    const auto it = m_invitationHandlers.find(peerId);
    if (it != m_invitationHandlers.end()) {
        // The pointer is copied out because erasing destroys the record. The record goes before
        // the connection is closed, so a closed signal raised by that finds no invitation left to
        // handle.
        const QPointer<NearbyConnection> connection = it->second.connection;
        m_invitationHandlers.erase(it);
        decline(connection);
    }
    removePending(peerId);
}

// Connections -----------------------------------------------------------------------------------

NearbyConnection* MultipeerManager::track(NearbyConnection* connection) {
    // Common setup for incoming and outgoing lines. Both handlers pass the connection along
    // because its role can change during its life; it is looked up by pointer when a frame or a
    // close arrives.
    connection->setSilenceLimit(m_settings.silenceLimit);
    QObject::connect(connection, &NearbyConnection::frameReceived, this,
                     [this, connection](const Frame& frame) { onFrame(connection, frame); });
    QObject::connect(connection, &NearbyConnection::closed, this,
                     [this, connection] { onClosed(connection); });
    return connection;
}

std::size_t MultipeerManager::pendingConnectionCount() const {
    // Counts the lines still in the handshake; the session is not among them. Two attempts, one
    // invitation, an accepted one and three unidentified lines, one of them already destroyed,
    // give 2 + 1 + 1 + 2 = 6. makeRoomFor() compares this with its limit.
    std::size_t count = m_attempts.size() + m_invitationHandlers.size() + (m_accepted ? 1 : 0);
    for (const auto& connection : m_unidentified) {
        count += connection ? 1 : 0;
    }
    return count;
}

// Returns a copy of the key, not a reference into the map: callers go on using the id after the
// entry has been erased.
std::optional<QString> MultipeerManager::attemptPeer(NearbyConnection* connection) const {
    for (const auto& [peerId, attempt] : m_attempts) {
        if (attempt.connection == connection) {
            return peerId;
        }
    }
    return std::nullopt;
}

std::optional<QString> MultipeerManager::invitingPeer(NearbyConnection* connection) const {
    for (const auto& [peerId, invited] : m_invitationHandlers) {
        if (invited.connection == connection) {
            return peerId;
        }
    }
    return std::nullopt;
}

// Tells the other side before closing, so that it can end its attempt on the frame. A null
// connection is accepted, since the QPointers passed here may have been cleared.
void MultipeerManager::decline(NearbyConnection* connection) {
    if (connection != nullptr) {
        connection->sendFrame(FrameKind::decline);
        connection->close();
    }
}

void MultipeerManager::onFrame(NearbyConnection* connection, const Frame& frame) {
    // The session is checked first; the remaining tests follow the handshake roles, and a
    // connection is handled by the first one that matches.
    if (connection == m_session) {
        onSessionFrame(frame);
        return;
    }
    if (m_accepted && connection == m_accepted->connection) {
        if (frame.kind == FrameKind::confirm) {
            // The peer is copied and m_accepted reset before becomeConnected(), which closes
            // whatever connection m_accepted still holds. Left in place, that would be the very
            // line about to become the session.
            const NearbyPeer peer = m_accepted->peer;
            m_accepted.reset();
            becomeConnected(connection, peer, /*host=*/false);
        } else if (frame.kind == FrameKind::decline) {
            acceptedFailed();
        }
        return;
    }
    if (const auto peerId = attemptPeer(connection)) {
        if (frame.kind == FrameKind::accept) {
            const auto hello = duel::nearby::decodeHello(frame.body);
            // The answer must come from the peer that was invited. An unreadable hello or another
            // id counts as a failed attempt.
            if (hello && QString::fromStdString(hello->peerId) == *peerId) {
                onAcceptance(*peerId, connection, *hello);
            } else {
                attemptFailed(*peerId);
            }
        } else if (frame.kind == FrameKind::decline) {
            attemptFailed(*peerId);
        }
        return;
    }
    const auto unidentified = std::find(m_unidentified.begin(), m_unidentified.end(), connection);
    if (unidentified != m_unidentified.end()) {
        // A caller has one frame to say what it wants. It leaves the unidentified list now and
        // either becomes an invitation or is closed.
        m_unidentified.erase(unidentified);
        const auto hello =
            frame.kind == FrameKind::invite ? duel::nearby::decodeHello(frame.body) : std::nullopt;
        if (hello) {
            onInvitation(connection, *hello);
        } else {
            connection->close();
        }
    }
    // A waiting invitation only keeps its line alive.
}

// Cleans up according to the role the connection still has. Code that closes a line on purpose
// usually removes it from its holder first, so that the close is not taken for a failure here.
void MultipeerManager::onClosed(NearbyConnection* connection) {
    if (connection == m_session) {
        sessionLost();
    } else if (m_accepted && connection == m_accepted->connection) {
        acceptedFailed();
    } else if (const auto peerId = attemptPeer(connection)) {
        attemptFailed(*peerId);
    } else if (const auto inviter = invitingPeer(connection)) {
        // The inviter gave up or timed out: its invitation can no longer be accepted.
        m_invitationHandlers.erase(*inviter);
        removePending(*inviter);
    } else {
        std::erase(m_unidentified, connection);
    }
}

// Invitations -----------------------------------------------------------------------------------

void MultipeerManager::onInvitation(NearbyConnection* connection, const PeerHello& hello) {
    const NearbyPeer peer = peerOf(hello);
    // One peer per session: while connected, or committed to an accepted invitation, no other.
    if (m_session || m_accepted || QString::fromStdString(hello.game) != m_game ||
        peer.peerId == m_myPeerID.peerId) {
        // The inviter receives this in onFrame(), where attemptFailed() ends its attempt and takes
        // this player off its list.
        decline(connection);
        return;
    }
    auto& invited = m_invitationHandlers[peer.peerId];
    if (invited.connection && invited.connection != connection) {
        invited.connection->close();  // the same peer invited again: its newer invitation counts
    }
    invited.connection = connection;
    invited.peer = peer;
    // A repeated invitation replaces the connection above but does not list the peer a second
    // time.
    if (std::find(m_pendingInvitations.begin(), m_pendingInvitations.end(), peer) ==
        m_pendingInvitations.end()) {
        auto pending = m_pendingInvitations;
        pending.push_back(peer);
        setPendingInvitations(std::move(pending));
    }
}

void MultipeerManager::invitePeer(const QString& peerId) {
    m_isInviter = true;
    // The peer's address is known only to a running discovery, and no new invitation goes out
    // while a session is held.
    if (!m_discovery || m_session) {
        return;
    }
    const auto endpoint = m_discovery->endpoint(peerId);
    if (!endpoint || !m_settings.allows(endpoint->address)) {
        return;
    }
    // Inviting the same peer again closes the earlier attempt, so there is at most one per peer.
    endAttempt(peerId);
    auto* connection = track(new NearbyConnection(endpoint->address, endpoint->port, this));
    // The line is not open yet when the constructor returns, so the invite waits for the connected
    // signal.
    QObject::connect(connection, &NearbyConnection::connected, this, [this, connection] {
        if (const auto body = duel::nearby::encodeHello(hello())) {
            connection->sendFrame(FrameKind::invite, *body);
        }
    });
    Attempt& attempt = m_attempts[peerId];
    attempt.connection = connection;
    attempt.timeout = Scheduler::shared().after(kInvitationTimeout, this, [this, peerId] {
        // The attempt may have been answered or ended by the time this runs.
        if (m_attempts.count(peerId) > 0) {
            attemptFailed(peerId);
        }
    });
}

void MultipeerManager::onAcceptance(const QString& peerId, NearbyConnection* connection,
                                    const PeerHello& hello) {
    const NearbyPeer peer = peerOf(hello);
    if (m_accepted) {
        // Both players accepted each other's invitation: both keep the connection whose inviter
        // has the smaller id. Any other acceptance comes too late: we are committed already.
        const bool ours = m_accepted->peerId == peerId && m_myPeerID.peerId < peerId;
        // Take ids "a" and "b" that accepted each other. On "a", "a" < "b" holds, so it drops the
        // line "b" opened and confirms its own; on "b" the test fails, so it declines its own line
        // and waits for the confirm from "a". Both end up on the line opened by "a".
        if (!ours) {
            m_attempts.erase(peerId);
            decline(connection);
            return;
        }
        const QPointer<NearbyConnection> theirs = m_accepted->connection;
        // Reset before the close, so that a closed signal from that line is not handled as a
        // failed acceptance, which would remove the peer from the list.
        m_accepted.reset();
        if (theirs) {
            theirs->close();
        }
    } else if (m_session) {
        // Erased first, so the close inside decline() does not go through attemptFailed().
        m_attempts.erase(peerId);
        decline(connection);
        return;
    }
    // It also has to leave the map before becomeConnected(), which closes the connection of each
    // attempt still there.
    m_attempts.erase(peerId);  // the connection lives on as the session
    // The accepting side treats the line as its session only when this frame arrives.
    connection->sendFrame(FrameKind::confirm);
    becomeConnected(connection, peer, /*host=*/true);
}

void MultipeerManager::acceptInvitation(const QString& peerId) {
    m_isInviter = false;
    const auto it = m_invitationHandlers.find(peerId);
    if (it == m_invitationHandlers.end()) {
        return;
    }
    const Invited invited = it->second;
    // Taken out of the map before declineAllInvitations() runs below, which would otherwise
    // decline the invitation being accepted. The copy above keeps its data usable.
    m_invitationHandlers.erase(it);
    removePending(peerId);
    const auto body = duel::nearby::encodeHello(hello());
    if (!invited.connection || m_session || m_accepted || !body) {
        decline(invited.connection);
        declineAllInvitations();
        return;
    }
    // Accepting does not connect yet, because the inviter may have committed to someone else.
    // m_accepted holds the line until a confirm arrives; a decline, a close or the timeout gives
    // it up.
    invited.connection->sendFrame(FrameKind::accept, *body);
    m_accepted = std::make_unique<Accepted>();
    m_accepted->peerId = peerId;
    m_accepted->connection = invited.connection;
    m_accepted->peer = invited.peer;
    m_accepted->timeout = Scheduler::shared().after(kConfirmTimeout, this, [this] {
        if (m_accepted) {
            acceptedFailed();
        }
    });
    declineAllInvitations();
}

void MultipeerManager::declineAllInvitations() {
    // The entries are moved to a local map, so a closed signal raised while declining cannot
    // change the container being walked. The clear() gives the moved-from member a definite empty
    // state.
    auto handlers = std::move(m_invitationHandlers);
    m_invitationHandlers.clear();
    for (auto& [peerId, invited] : handlers) {
        decline(invited.connection);
    }
    setPendingInvitations({});
}

// The id is used again after the attempt has been erased, so it must not be a reference to the key
// inside m_attempts.
void MultipeerManager::attemptFailed(const QString& peerId) {
    endAttempt(peerId);
    removeDiscovered(peerId);
}

void MultipeerManager::acceptedFailed() {
    // Expects m_accepted to be set, which the callers check. The id is copied because reset()
    // destroys the record it belongs to.
    const QString peerId = m_accepted->peerId;
    if (m_accepted->connection) {
        m_accepted->connection->close();
    }
    m_accepted.reset();
    removeDiscovered(peerId);
}

void MultipeerManager::endAttempt(const QString& peerId) {
    const auto it = m_attempts.find(peerId);
    if (it == m_attempts.end()) {
        return;
    }
    const QPointer<NearbyConnection> connection = it->second.connection;
    // Removed before closing, so onClosed() does not find an attempt and remove a peer that is
    // merely being invited again.
    m_attempts.erase(it);
    if (connection) {
        connection->close();
    }
}

// The session -----------------------------------------------------------------------------------

void MultipeerManager::becomeConnected(NearbyConnection* connection, const NearbyPeer& peer,
                                       bool host) {
    // Set at once, although the views learn of it a turn later: invitations and acceptances
    // arriving in between are turned away, and frames on this line already count as session
    // frames.
    m_session = connection;
    // Every other attempt ends here, before either side could take it for a second session.
    auto attempts = std::move(m_attempts);
    m_attempts.clear();
    for (auto& [peerId, attempt] : attempts) {
        if (attempt.connection) {
            attempt.connection->close();
        }
    }
    if (m_accepted) {
        if (m_accepted->connection) {
            m_accepted->connection->close();
        }
        m_accepted.reset();
    }
    const std::uint64_t generation = m_generation;
    const QPointer<NearbyConnection> session(connection);
    // Queued calls run in the order they were posted, so this announcement comes before any
    // message that onSessionFrame() queues afterwards.
    QMetaObject::invokeMethod(
        this,
        [this, generation, session, peer, host] {
            // If the line was lost or disconnect() was called before this turn, the connection is
            // never announced.
            if (generation != m_generation || !session || session != m_session) {
                return;
            }
            setRemotePlayerName(peer.shownName());
            setConnected(true);
            m_isHost = host;
            // With an opponent found, searching and listening end, and invitations still waiting
            // are declined.
            stop();
            declineAllInvitations();
            // Called last, when the published state is in place, and through a copy so that the
            // handler may be replaced while it runs.
            if (auto connected = m_onPeerConnected) {
                connected();
            }
        },
        Qt::QueuedConnection);
}

void MultipeerManager::onSessionFrame(const Frame& frame) {
    if (frame.kind != FrameKind::reliable && frame.kind != FrameKind::unreliable) {
        return;  // heartbeats, and handshake frames that are late or out of place
    }
    auto incoming = duel::inspectIncoming(frame.body);
    switch (incoming.verdict) {
        case duel::IncomingMessage::Verdict::drop:
            return;
        case duel::IncomingMessage::Verdict::deliver: {
            const std::uint64_t generation = m_generation;
            QMetaObject::invokeMethod(
                this,
                [this, generation, message = std::move(*incoming.message)] {
                    // Only the generation is compared, not the session: messages received before
                    // the line dropped are still delivered, ahead of the loss report queued after
                    // them, while those queued before a disconnect() are discarded.
                    if (generation == m_generation) {
                        deliverMessage(message);
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        case duel::IncomingMessage::Verdict::closeSession:
            qWarning().noquote() << QStringLiteral(
                                        "[MultipeerManager] Closing the session: a message of %1 "
                                        "bytes is nested too deeply or too large")
                                        .arg(frame.body.size());
            m_session->close();
            // Called directly, without relying on a closed signal. Should that signal arrive as
            // well, the loss is still reported once, because the second queued call finds
            // m_isConnected already false.
            sessionLost();
            return;
    }
}

void MultipeerManager::sessionLost() {
    m_session = nullptr;
    const std::uint64_t generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            // A session lost before it was announced ends here without a report, since
            // m_isConnected was never set.
            if (generation != m_generation || !m_isConnected) {
                return;
            }
            setConnected(false);
            setRemotePlayerName(std::nullopt);
            reportPlayerDisconnected();
        },
        Qt::QueuedConnection);
}

void MultipeerManager::send(duel::DuelMessageType type, const std::string& payload) {
    sendEnvelope(type, payload, /*droppable=*/false);
}

void MultipeerManager::sendUnreliable(duel::DuelMessageType type, const std::string& payload) {
    sendEnvelope(type, payload, /*droppable=*/true);
}

void MultipeerManager::sendEnvelope(duel::DuelMessageType type, const std::string& payload,
                                    bool droppable) {
    if (!m_session) {
        return;
    }
    const auto bytes = duel::encodeEnvelope({type, payload});
    // Without a session, or when the envelope cannot be encoded or exceeds the limit, the message
    // is dropped and the caller gets no sign of it.
    if (!bytes || bytes->size() > duel::kMaxEnvelopeBytes) {
        return;
    }
    // Both kinds travel over the same session connection; an unreliable message merely goes
    // through the call for frames that may be dropped.
    if (droppable) {
        m_session->sendDroppableFrame(FrameKind::unreliable, *bytes);
    } else {
        m_session->sendFrame(FrameKind::reliable, *bytes);
    }
}

void MultipeerManager::disconnect() {
    // Cancels what is already queued. If the generation goes from 4 to 5, a waiting announcement,
    // message or loss report that captured 4 does nothing, while the reset queued below captures 5
    // and runs.
    ++m_generation;
    stop();
    declineAllInvitations();
    if (m_session) {
        m_session->close();
    }
    m_session = nullptr;
    for (auto& [peerId, attempt] : m_attempts) {
        if (attempt.connection) {
            attempt.connection->close();
        }
    }
    m_attempts.clear();
    if (m_accepted && m_accepted->connection) {
        m_accepted->connection->close();
    }
    m_accepted.reset();
    const std::uint64_t generation = m_generation;
    // The connections are gone at once, but the published state is cleared on the next turn.
    // Unlike sessionLost(), this does not report a disconnected player, since leaving was our own
    // choice.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation != m_generation) {
                return;
            }
            setConnected(false);
            m_isInviter = false;
            setRemotePlayerName(std::nullopt);
            setDiscoveredPeers({});
            setPendingInvitations({});
        },
        Qt::QueuedConnection);
}

// Published state -------------------------------------------------------------------------------

void MultipeerManager::setGame(const QString& game) {
    // The setters in this section signal only real changes, and after storing the value, so a
    // listener that reads the property back gets the new one.
    if (m_game != game) {
        m_game = game;
        Q_EMIT gameChanged();
    }
}

void MultipeerManager::setError(std::optional<QString> error) {
    if (m_error != error) {
        m_error = std::move(error);
        Q_EMIT errorChanged();
    }
}

void MultipeerManager::setConnected(bool value) {
    if (m_isConnected != value) {
        m_isConnected = value;
        Q_EMIT isConnectedChanged();
    }
}

void MultipeerManager::setRemotePlayerName(std::optional<QString> value) {
    if (m_remotePlayerName != value) {
        m_remotePlayerName = std::move(value);
        Q_EMIT remotePlayerNameChanged();
    }
}

void MultipeerManager::setDiscoveredPeers(std::vector<NearbyPeer> peers) {
    if (assignPeers(m_discoveredPeers, std::move(peers))) {
        Q_EMIT discoveredPeersChanged();
    }
}

void MultipeerManager::setPendingInvitations(std::vector<NearbyPeer> peers) {
    if (assignPeers(m_pendingInvitations, std::move(peers))) {
        Q_EMIT pendingInvitationsChanged();
    }
}

void MultipeerManager::removeDiscovered(const QString& peerId) {
    auto peers = m_discoveredPeers;
    // Works on a copy, so the setter can compare it with the current list; an id that is not
    // listed changes nothing and raises no signal.
    std::erase_if(peers, [&](const NearbyPeer& p) { return p.peerId == peerId; });
    setDiscoveredPeers(std::move(peers));
}

void MultipeerManager::removePending(const QString& peerId) {
    auto peers = m_pendingInvitations;
    std::erase_if(peers, [&](const NearbyPeer& p) { return p.peerId == peerId; });
    setPendingInvitations(std::move(peers));
}
