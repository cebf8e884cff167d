#pragma once
// Two ends of one in-memory duel connection on the virtual clock, standing in for a nearby
// session: what one end sends is encoded as an envelope, carried for the link's delay, checked as
// a transport checks peer bytes, and delivered to the other end's handler in order. The link can
// drop progress reports, lose what is in flight, or be cut; each end then notices the loss after
// the link's notice time, as the nearby transport notices a silent peer.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"
#include "online/wire/DuelMessage.h"

namespace duel::testing {

class PairedLink;

class PairedEnd : public DuelTransport {
public:
    PairedEnd(PairedLink& link, QString peerName, bool host)
        : m_link(link), m_peerName(std::move(peerName)), m_host(host) {}

    std::optional<QString> remotePlayerName() const override {
        return m_connected ? std::optional<QString>(m_peerName) : std::nullopt;
    }
    bool isHost() const override { return m_host; }
    bool isConnected() const override { return m_connected; }
    void send(DuelMessageType type, const std::string& payload) override;
    void sendUnreliable(DuelMessageType type, const std::string& payload) override;
    void disconnect() override;

    // Everything this end sent while it counted itself connected, in order.
    std::vector<DuelMessage> sent;
    int disconnects = 0;
    // The kinds sent, for short comparisons.
    std::vector<DuelMessageType> sentTypes() const {
        std::vector<DuelMessageType> types;
        for (const auto& message : sent) {
            types.push_back(message.type);
        }
        return types;
    }
    int sentCount(DuelMessageType type) const {
        int count = 0;
        for (const auto& message : sent) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }

private:
    friend class PairedLink;
    void arrive(const std::string& bytes);
    void lose();

    PairedLink& m_link;
    QString m_peerName;
    bool m_host;
    bool m_connected = true;
};

class PairedLink {
public:
    // How long a message travels, and how long an end takes to notice a peer that is gone.
    int delayMs = 20;
    int lossNoticeMs = 2000;
    // Progress reports the link loses (the unreliable channel); none by default.
    std::function<bool(const DuelMessage&)> dropUnreliable;

    PairedLink(const QString& hostName = QStringLiteral("Host"),
               const QString& guestName = QStringLiteral("Guest"))
        : host(*this, guestName, true), guest(*this, hostName, false) {}

    PairedEnd host;
    PairedEnd guest;

    PairedEnd& other(const PairedEnd& end) { return &end == &host ? guest : host; }

    // The cable is pulled: what is in flight is lost and both ends notice after lossNoticeMs.
    void cut() {
        ++m_generation;
        for (PairedEnd* end : {&host, &guest}) {
            noticeLoss(*end);
        }
    }
    // Loses every message in flight, keeping the connection.
    void loseInFlight() { ++m_generation; }
    // Messages on their way (lost ones included until they would have arrived).
    int inFlight() const { return m_inFlight; }

private:
    friend class PairedEnd;

    void carry(PairedEnd& from, const DuelMessage& message, bool unreliable) {
        if (!from.m_connected) {
            return;
        }
        from.sent.push_back(message);
        if (m_cut) {
            return;
        }
        if (unreliable && dropUnreliable && dropUnreliable(message)) {
            return;
        }
        const auto bytes = encodeEnvelope(message);
        if (!bytes) {
            return;
        }
        PairedEnd& to = other(from);
        QPointer<PairedEnd> receiver(&to);
        const std::uint64_t generation = m_generation;
        ++m_inFlight;
        Scheduler::shared().after(Scheduler::Duration(delayMs), &to,
                                  [this, receiver, generation, data = *bytes] {
                                      --m_inFlight;
                                      if (receiver && generation == m_generation) {
                                          receiver->arrive(data);
                                      }
                                  });
    }
    // An end that leaves: what it sent before still arrives, then the other end notices.
    void closedBy(PairedEnd& end) {
        m_cut = true;
        PairedEnd& to = other(end);
        QPointer<PairedEnd> receiver(&to);
        Scheduler::shared().after(Scheduler::Duration(delayMs), &to, [this, receiver] {
            if (receiver) {
                noticeLoss(*receiver);
            }
        });
    }
    void noticeLoss(PairedEnd& end) {
        m_cut = true;
        QPointer<PairedEnd> held(&end);
        Scheduler::shared().after(Scheduler::Duration(lossNoticeMs), &end, [held] {
            if (held) {
                held->lose();
            }
        });
    }

    std::uint64_t m_generation = 0;
    bool m_cut = false;
    int m_inFlight = 0;
};

inline void PairedEnd::send(DuelMessageType type, const std::string& payload) {
    m_link.carry(*this, {type, payload}, false);
}

inline void PairedEnd::sendUnreliable(DuelMessageType type, const std::string& payload) {
    m_link.carry(*this, {type, payload}, true);
}

inline void PairedEnd::disconnect() {
    ++disconnects;
    if (!m_connected) {
        return;
    }
    m_connected = false;
    Q_EMIT isConnectedChanged();
    m_link.closedBy(*this);
}

inline void PairedEnd::arrive(const std::string& bytes) {
    if (!m_connected) {
        return;
    }
    const IncomingMessage incoming = inspectIncoming(bytes);
    if (incoming.verdict == IncomingMessage::Verdict::deliver) {
        deliverMessage(*incoming.message);
    }
}

inline void PairedEnd::lose() {
    if (!m_connected) {
        return;
    }
    m_connected = false;
    Q_EMIT isConnectedChanged();
    reportPlayerDisconnected();
}

}  // namespace duel::testing
