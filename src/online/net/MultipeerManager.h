#pragma once
// The nearby transport: finds other copies of the game on the local network, lets the player
// invite one of them or accept an invitation, holds the one resulting session and carries duel
// envelopes over it. The duel lobbies drive it; the duel flows see it as a DuelTransport.
//
// Discovery is NearbyDiscovery's UDP beacons; invitations and the session are framed TCP
// connections (NearbyConnection). The session opens with a three-way handshake (invite, accept,
// confirm), so a side counts itself connected only when the other does, and:
// - there is one peer per session: once connected, further invitations are declined and every
//   other attempt is dropped, so no second duel (and no second fee) can start on top of the first;
// - when two players accept each other's invitations at once, both keep the connection whose
//   inviter has the smaller peer id, and its inviter is the host, so exactly one side hosts.
//
// Main thread only. The lists follow discovery at once; the connection state, the messages and
// the loss of the peer reach the lobby and the duel flows on a later turn of the event loop, in
// the order they happened.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"
#include "online/net/NearbySettings.h"
#include "online/wire/NearbyWire.h"

class NearbyConnection;
class NearbyDiscovery;
class QHostAddress;
class QTcpServer;

// A peer as the lobby lists it: its identity and the display name it announced.
struct NearbyPeer {
    QString peerId;
    QString displayName;
    // The display name without the " ~" suffix that tells apart machines named alike.
    QString shownName() const;
    // Peers are the same peer when their identities are equal.
    friend bool operator==(const NearbyPeer& a, const NearbyPeer& b) {
        return a.peerId == b.peerId;
    }
};

class MultipeerManager : public DuelTransport {
    Q_OBJECT
    Q_PROPERTY(QString game READ game NOTIFY gameChanged)
    Q_PROPERTY(QVariantList discoveredPeers READ discoveredPeerList NOTIFY discoveredPeersChanged)
    Q_PROPERTY(
        QVariantList pendingInvitations READ pendingInvitationList NOTIFY pendingInvitationsChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(QString remotePlayerName READ shownRemotePlayerName NOTIFY remotePlayerNameChanged)
    Q_PROPERTY(QString error READ shownError NOTIFY errorChanged)

public:
    static constexpr std::chrono::milliseconds kInvitationTimeout{30000};
    // How long an accepted invitation waits for the inviter's confirmation.
    static constexpr std::chrono::milliseconds kConfirmTimeout{10000};
    // Connections that have not become a session yet, at most.
    static constexpr std::size_t kMaxPendingConnections = 16;
    // Of them, the callers from one address, at most: a further caller from it takes the place of
    // its oldest line that has not said who it is yet (else of its oldest waiting invitation). A
    // caller that finds every place taken takes that of the oldest such line of any address. So
    // lines held open by a flood always give way to the next caller, whose invitation comes at
    // once; a line younger than kCallerGrace (whose invitation may still be on its way) never
    // gives way, and a caller that finds only such lines is refused.
    static constexpr std::size_t kMaxPendingPerAddress = 8;
    static constexpr std::chrono::milliseconds kCallerGrace{50};

    static inline const QString kDefaultGame = QStringLiteral("connect");
    static inline const QString kSeparator = QStringLiteral(" ~");
    static inline const QString kFallbackHostName = QStringLiteral("Mac");
    static inline const QString kSuffixKey = QStringLiteral("duel.peerSuffix");

    using PeerConnectedHandler = std::function<void()>;

    // With the settings of the build and the environment.
    explicit MultipeerManager(QObject* parent = nullptr);
    explicit MultipeerManager(NearbySettings settings, QObject* parent = nullptr);
    ~MultipeerManager() override;

    const QString& game() const { return m_game; }
    const std::vector<NearbyPeer>& discoveredPeers() const { return m_discoveredPeers; }
    const std::vector<NearbyPeer>& pendingInvitations() const { return m_pendingInvitations; }
    const std::optional<QString>& error() const { return m_error; }
    bool isInviter() const { return m_isInviter; }
    const NearbyPeer& myPeerID() const { return m_myPeerID; }
    const NearbySettings& settings() const { return m_settings; }
    // Whether advertising and browsing run.
    bool isDiscovering() const { return m_discovery != nullptr; }
    // The connections open without a session: attempts, invitations, and ones not yet known.
    std::size_t pendingConnectionCount() const;

    // Lists for the lobby: one {peerId, name} map per peer, the name without its suffix.
    QVariantList discoveredPeerList() const;
    QVariantList pendingInvitationList() const;
    QString shownRemotePlayerName() const { return m_remotePlayerName.value_or(QString()); }
    QString shownError() const { return m_error.value_or(QString()); }

    // Called once each time a peer becomes connected.
    void setOnPeerConnected(PeerConnectedHandler handler) {
        m_onPeerConnected = std::move(handler);
    }

    // Stops any discovery, then advertises and browses for peers of the game. Found peers and
    // invitations already listed stay.
    Q_INVOKABLE void start(const QString& game);
    Q_INVOKABLE void stop();
    // Invites a found peer; the invitation runs until it is answered or 30 s pass.
    Q_INVOKABLE void invitePeer(const QString& peerId);
    // Accepts a waiting invitation and declines every other one.
    Q_INVOKABLE void acceptInvitation(const QString& peerId);
    Q_INVOKABLE void declineAllInvitations();

    // DuelTransport
    std::optional<QString> remotePlayerName() const override { return m_remotePlayerName; }
    bool isHost() const override { return m_isHost; }
    bool isConnected() const override { return m_isConnected; }
    void send(duel::DuelMessageType type, const std::string& payload) override;
    void sendUnreliable(duel::DuelMessageType type, const std::string& payload) override;
    // Stops discovery, declines the invitations and leaves the session; the published state is
    // cleared on the next turn of the event loop. Reports nothing.
    Q_INVOKABLE void disconnect() override;

    // The part of a display name before its first " ~", or the whole name.
    static QString shownName(const QString& displayName);
    // "host ~suffix" in at most 63 bytes of UTF-8: the host name gives way, the suffix stays whole.
    static QString makeDisplayName(const QString& hostName, const QString& suffix);
    // The four lowercase hex digits kept under "duel.peerSuffix", made and stored once.
    static QString peerSuffix();

Q_SIGNALS:
    void gameChanged();
    void discoveredPeersChanged();
    void pendingInvitationsChanged();
    void errorChanged();

private:
    struct Attempt {
        QPointer<NearbyConnection> connection;
        TaskSlot timeout;
    };
    struct Invited {
        QPointer<NearbyConnection> connection;
        NearbyPeer peer;
    };
    struct Accepted {
        QString peerId;
        QPointer<NearbyConnection> connection;
        NearbyPeer peer;
        TaskSlot timeout;
    };

    duel::nearby::PeerHello hello() const;
    NearbyConnection* track(NearbyConnection* connection);
    void acceptConnections();
    // Every connection reports here; what a frame means depends on the connection's role.
    void onFrame(NearbyConnection* connection, const duel::nearby::Frame& frame);
    void onClosed(NearbyConnection* connection);
    void onInvitation(NearbyConnection* connection, const duel::nearby::PeerHello& hello);
    void onAcceptance(const QString& peerId, NearbyConnection* connection,
                      const duel::nearby::PeerHello& hello);
    void onSessionFrame(const duel::nearby::Frame& frame);
    void becomeConnected(NearbyConnection* connection, const NearbyPeer& peer, bool host);
    void sessionLost();
    // An attempt that ended without a connection: the peer leaves the list until found again.
    void attemptFailed(const QString& peerId);
    void acceptedFailed();
    // Ends an attempt of ours quietly.
    void endAttempt(const QString& peerId);
    std::optional<QString> attemptPeer(NearbyConnection* connection) const;
    std::optional<QString> invitingPeer(NearbyConnection* connection) const;
    void decline(NearbyConnection* connection);
    // Whether a caller from this address may be taken, making room for it when it may.
    bool makeRoomFor(const QHostAddress& address);
    void sendEnvelope(duel::DuelMessageType type, const std::string& payload, bool droppable);

    void onPeerFound(const duel::nearby::PeerHello& hello);
    void onPeerLost(const QString& peerId);

    void setGame(const QString& game);
    void setError(std::optional<QString> error);
    void setConnected(bool value);
    void setRemotePlayerName(std::optional<QString> value);
    void setDiscoveredPeers(std::vector<NearbyPeer> peers);
    void setPendingInvitations(std::vector<NearbyPeer> peers);
    void removeDiscovered(const QString& peerId);
    void removePending(const QString& peerId);

    NearbySettings m_settings;
    QString m_game = kDefaultGame;
    std::vector<NearbyPeer> m_discoveredPeers;
    bool m_isConnected = false;
    std::optional<QString> m_remotePlayerName;
    std::optional<QString> m_error;
    std::vector<NearbyPeer> m_pendingInvitations;
    bool m_isHost = false;
    bool m_isInviter = false;
    PeerConnectedHandler m_onPeerConnected;
    NearbyPeer m_myPeerID;

    // Discovery: present while advertising and browsing.
    std::unique_ptr<NearbyDiscovery> m_discovery;
    QPointer<QTcpServer> m_server;
    // Connections that have not said who they are yet.
    std::vector<QPointer<NearbyConnection>> m_unidentified;
    // Invitations we sent, one per peer.
    std::map<QString, Attempt> m_attempts;
    // Invitations waiting for the player's answer, one per inviting peer.
    std::map<QString, Invited> m_invitationHandlers;
    // An invitation we accepted, waiting for the inviter's confirmation.
    std::unique_ptr<Accepted> m_accepted;
    // The session.
    QPointer<NearbyConnection> m_session;
    // Grows with every disconnect: what was queued before it is not published after it.
    std::uint64_t m_generation = 0;
};
