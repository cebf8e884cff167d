#pragma once
// Two duel transports joined in memory, for the online flows on the virtual clock: what one side
// sends goes through the envelope's own encoding and arrives at the other after the pair's delay,
// in order. The pair can be cut (both sides report the peer lost, nothing more arrives) and every
// envelope sent is recorded.

#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"

class PairedTransport : public DuelTransport {
public:
    PairedTransport(bool isHost, QString remoteName)
        : m_isHost(isHost), m_remoteName(std::move(remoteName)) {}

    // Host and guest, each named after the other side's player.
    static std::pair<std::unique_ptr<PairedTransport>, std::unique_ptr<PairedTransport>> pair(
        const QString& hostName = QStringLiteral("Host Player"),
        const QString& guestName = QStringLiteral("guest player")) {
        auto host = std::make_unique<PairedTransport>(true, guestName);
        auto guest = std::make_unique<PairedTransport>(false, hostName);
        host->m_peer = guest.get();
        guest->m_peer = host.get();
        return {std::move(host), std::move(guest)};
    }

    // Each message takes this long to arrive (0: on the next turn of the clock).
    void setDelay(Scheduler::Duration delay) { m_delay = delay; }
    // The connection drops: both sides report the peer lost; messages on the way are lost.
    void cut() {
        PairedTransport* peer = m_peer;
        dropConnection();
        if (peer) {
            peer->dropConnection();
            peer->reportPlayerDisconnected();
        }
        reportPlayerDisconnected();
    }
    // Delivers bytes as the peer could send them, envelope and all.
    void receiveRaw(const std::string& bytes) {
        if (const auto message = duel::decodeEnvelope(bytes)) {
            deliverMessage(*message);
        }
    }

    std::optional<QString> remotePlayerName() const override {
        return m_connected ? std::optional<QString>(m_remoteName) : std::nullopt;
    }
    bool isHost() const override { return m_isHost; }
    bool isConnected() const override { return m_connected; }

    void send(duel::DuelMessageType type, const std::string& payload) override {
        sent.push_back({type, payload});
        if (!m_connected || !m_peer) {
            return;
        }
        const auto bytes = duel::encodeEnvelope({type, payload});
        if (!bytes) {
            return;
        }
        QPointer<PairedTransport> peer(m_peer);
        const std::uint64_t generation = m_peer->m_generation;
        Scheduler::shared().after(m_delay, m_peer, [peer, bytes = *bytes, generation] {
            if (peer && peer->m_connected && peer->m_generation == generation) {
                peer->receiveRaw(bytes);
            }
        });
    }
    void sendUnreliable(duel::DuelMessageType type, const std::string& payload) override {
        send(type, payload);
    }
    // Leaves the connection. The other side learns it after what was sent before (as over an
    // ordered stream), and reports its peer lost; nothing is reported here.
    void disconnect() override {
        ++disconnects;
        QPointer<PairedTransport> peer(m_peer);
        dropConnection();
        if (!peer) {
            return;
        }
        const std::uint64_t generation = peer->m_generation;
        Scheduler::shared().after(m_delay, peer, [peer, generation] {
            if (peer && peer->m_connected && peer->m_generation == generation) {
                peer->dropConnection();
                peer->reportPlayerDisconnected();
            }
        });
    }

    // The kinds sent so far, in order.
    std::vector<duel::DuelMessageType> sentTypes() const {
        std::vector<duel::DuelMessageType> types;
        for (const duel::DuelMessage& message : sent) {
            types.push_back(message.type);
        }
        return types;
    }

    std::vector<duel::DuelMessage> sent;
    int disconnects = 0;

private:
    void dropConnection() {
        const bool was = m_connected;
        m_connected = false;
        ++m_generation;  // what is still on its way here is lost
        if (m_peer) {
            m_peer->m_peer = nullptr;  // and nothing more reaches this side
        }
        m_peer = nullptr;
        if (was) {
            Q_EMIT isConnectedChanged();
        }
    }

    bool m_isHost;
    QString m_remoteName;
    bool m_connected = true;
    QPointer<PairedTransport> m_peer;
    Scheduler::Duration m_delay{0};
    std::uint64_t m_generation = 0;
};
