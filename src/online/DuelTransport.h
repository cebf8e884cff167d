#pragma once
// The connection to the other player of a duel, as the duel flows see it: who the peer is, which
// side leads the handshake, two handlers, and sends of duel envelopes. The nearby transport and
// the matchmaking transport implement it; a flow written against it runs over either.
//
// Everything here is used on the main thread. A transport delivers each decoded envelope, in
// arrival order, on a later turn of the main event loop; a message that arrives while no handler
// is installed is lost. The transport owns its handlers; a flow captures itself weakly in them.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "online/wire/DuelMessage.h"

class DuelTransport : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
public:
    using MessageHandler = std::function<void(const duel::DuelMessage&)>;
    using DisconnectHandler = std::function<void()>;

    // Characters of a peer's name that the game shows at most.
    static constexpr qsizetype kMaxShownNameLength = 64;

    using QObject::QObject;

    // A peer's name as the game keeps it for showing: its first kMaxShownNameLength characters,
    // never cut inside a character.
    static QString shownName(const QString& name) {
        if (name.size() <= kMaxShownNameLength) {
            return name;
        }
        qsizetype cut = kMaxShownNameLength;
        if (name.at(cut - 1).isHighSurrogate()) {
            cut -= 1;
        }
        return name.left(cut);
    }

    // The other player's name to show; none while no peer is connected.
    virtual std::optional<QString> remotePlayerName() const = 0;
    // Which side deals: the two sides of one connection always disagree.
    virtual bool isHost() const = 0;
    virtual bool isConnected() const = 0;

    const MessageHandler& onMessageReceived() const { return m_onMessageReceived; }
    void setOnMessageReceived(MessageHandler handler) { m_onMessageReceived = std::move(handler); }
    // Called when the connected peer is lost without this side having asked for it.
    const DisconnectHandler& onPlayerDisconnected() const { return m_onPlayerDisconnected; }
    void setOnPlayerDisconnected(DisconnectHandler handler) {
        m_onPlayerDisconnected = std::move(handler);
    }

    // Wraps the kind and payload in an envelope and sends it on the reliable, ordered channel.
    // Returns at once; with no peer, or a message that cannot be encoded, nothing is sent.
    virtual void send(duel::DuelMessageType type, const std::string& payload) = 0;
    // The same on the channel where a message may be lost (progress reports only).
    virtual void sendUnreliable(duel::DuelMessageType type, const std::string& payload) = 0;
    // Ends the connection and clears the connection state; the handlers stay installed.
    virtual void disconnect() = 0;
    // How many envelopes have arrived, delivered or lost for want of a handler (for tests).
    std::uint64_t arrivedCount() const { return m_arrived; }

Q_SIGNALS:
    void isConnectedChanged();
    void remotePlayerNameChanged();

protected:
    // The handler installed at this moment gets the message. A copy is called, so that a handler
    // may replace itself while it runs.
    void deliverMessage(const duel::DuelMessage& message) {
        ++m_arrived;
        if (auto handler = m_onMessageReceived) {
            handler(message);
        }
    }
    void reportPlayerDisconnected() {
        if (auto handler = m_onPlayerDisconnected) {
            handler();
        }
    }

private:
    MessageHandler m_onMessageReceived;
    DisconnectHandler m_onPlayerDisconnected;
    std::uint64_t m_arrived = 0;
};
