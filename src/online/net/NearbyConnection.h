#pragma once
// One TCP connection between two nearby peers, cut into frames (online/wire/NearbyWire.h): an
// invitation being made or answered, or the duel session itself.
//
// Both ends send a heartbeat whenever they have sent nothing for kHeartbeatInterval, and a
// connection that has heard nothing for kSilenceLimit is closed, so a peer that stops answering is
// known to be gone within three seconds. A connection taken from a server whose first frame is not
// complete within kFirstFrameLimit is closed too, however many bytes of it trickle in. A stream
// that breaks the framing rules (a frame over 64 KiB, an unknown kind) closes the connection with
// a console line.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <chrono>
#include <string_view>

#include "foundation/Scheduler.h"
#include "online/wire/NearbyWire.h"

class NearbyConnection : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHeartbeatInterval{500};
    static constexpr std::chrono::milliseconds kSilenceLimit{2000};
    static constexpr std::chrono::milliseconds kWatchInterval{250};
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    // An invitation is one small frame sent as soon as the line is open.
    static constexpr std::chrono::milliseconds kFirstFrameLimit{3000};
    // How long a closed connection may still take to hand over what was written last.
    static constexpr std::chrono::milliseconds kLingerLimit{5000};
    // An unreliable frame is dropped while this much is still waiting to go out.
    static constexpr qint64 kUnreliableBacklogBytes = 16 * 1024;

    enum class Direction { outgoing, incoming };

    // Takes over a socket that a server accepted.
    NearbyConnection(QTcpSocket* accepted, QObject* parent);
    // Opens a connection to a peer; connected() follows, or closed().
    NearbyConnection(const QHostAddress& address, quint16 port, QObject* parent);
    ~NearbyConnection() override;

    Direction direction() const { return m_direction; }
    bool isOpen() const { return !m_closed; }
    // Where the other end is (for a connection taken from a server, who called).
    QHostAddress peerAddress() const;
    // When the connection was taken or opened, on the scheduler's clock.
    std::int64_t openedAtMs() const { return m_openedAtMs; }

    // False when the frame cannot be sent (too large, or the connection is closed).
    bool sendFrame(duel::nearby::FrameKind kind, std::string_view body = {});
    // Sent only when the line is not backed up; false when dropped.
    bool sendDroppableFrame(duel::nearby::FrameKind kind, std::string_view body);
    // Reads what has already arrived, now (frameReceived() for each frame complete in it).
    void takeArrived();
    // Closes without a closed() signal: the owner asked for it.
    void close();
    // How long a connection may hear nothing before it counts as lost (kSilenceLimit unless the
    // owner's settings say longer; a caller's first frame is given at least as long).
    void setSilenceLimit(std::chrono::milliseconds limit) { m_silenceLimit = limit; }

Q_SIGNALS:
    void connected();
    void frameReceived(const duel::nearby::Frame& frame);
    // The connection ended without close(): the peer left, went silent or broke the rules.
    void closed();

private:
    void attach();
    void readAvailable();
    void watch();
    void end(const QString& consoleLine);

    Direction m_direction;
    QPointer<QTcpSocket> m_socket;
    duel::nearby::FrameReader m_reader;
    bool m_closed = false;
    bool m_isConnected = false;
    bool m_heardFrame = false;
    std::int64_t m_openedAtMs = 0;
    std::int64_t m_lastReceivedMs = 0;
    std::int64_t m_lastSentMs = 0;
    std::chrono::milliseconds m_silenceLimit = kSilenceLimit;
    TaskSlot m_watch;
};
