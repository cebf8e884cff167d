/*
 * Carries frames over one TCP socket and decides when the line counts as dead. Socket signals and
 * a repeating watch drive it: arriving bytes go through readAvailable() into the frame reader and
 * out as frameReceived(), while the times noted on reading and sending tell watch() when to send a
 * heartbeat or give up. A connection finishes through close() at the owner's request or end()
 * otherwise; both set m_closed first, so the second to come does nothing. Listeners may close the
 * connection from inside a signal, so m_closed is checked again after each frame.
 */
#include "online/net/NearbyConnection.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

using duel::nearby::Frame;
using duel::nearby::FrameKind;

namespace {
std::int64_t nowMs() {
    return Scheduler::shared().nowMs();
}
// Reads are taken in pieces no larger than one whole frame, so one read never holds more.
constexpr qint64 kReadChunk = static_cast<qint64>(duel::nearby::kMaxFrameBytes) + 4;
}  // namespace

NearbyConnection::NearbyConnection(QTcpSocket* accepted, QObject* parent)
    : QObject(parent), m_direction(Direction::incoming), m_socket(accepted) {
    accepted->setParent(this);
    // This socket was connected before attach() could listen, so its connected signal never
    // arrives here and the flag is set by hand.
    m_isConnected = true;
    attach();
}

NearbyConnection::NearbyConnection(const QHostAddress& address, quint16 port, QObject* parent)
    : QObject(parent), m_direction(Direction::outgoing), m_socket(new QTcpSocket(this)) {
    // The signals are hooked up before connecting starts, so no early result is missed.
    attach();
    m_socket->connectToHost(address, port);
}

QHostAddress NearbyConnection::peerAddress() const {
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

NearbyConnection::~NearbyConnection() {
    m_closed = true;
    if (m_socket) {
        // Unhooked first, or the abort would signal back into an object being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void NearbyConnection::attach() {
    m_socket->setReadBufferSize(kReadChunk);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_openedAtMs = m_lastReceivedMs = m_lastSentMs = nowMs();
    QObject::connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_isConnected = true;
        // Silence counts from here, not from opening: a connect that took 3000 ms would otherwise
        // already exceed the 2000 ms limit.
        m_lastReceivedMs = nowMs();
        Q_EMIT connected();
    });
    QObject::connect(m_socket, &QTcpSocket::readyRead, this, &NearbyConnection::readAvailable);
    QObject::connect(m_socket, &QTcpSocket::disconnected, this, [this] { end({}); });
    // A poll of what arrived that finds nothing reports a time-out: no reason to close.
    QObject::connect(m_socket, &QTcpSocket::errorOccurred, this,
                     [this](QAbstractSocket::SocketError error) {
                         if (error != QAbstractSocket::SocketTimeoutError) {
                             end({});
                         }
                     });
    m_watch = Scheduler::shared().every(kWatchInterval, this, [this] { watch(); });
}

bool NearbyConnection::sendFrame(FrameKind kind, std::string_view body) {
    if (m_closed || !m_socket) {
        return false;
    }
    const auto frame = duel::nearby::encodeFrame(kind, body);
    if (!frame) {
        return false;
    }
    // The socket only queues the bytes, so true does not mean that the peer has received them.
    m_socket->write(frame->data(), static_cast<qint64>(frame->size()));
    m_lastSentMs = nowMs();
    return true;
}

bool NearbyConnection::sendDroppableFrame(FrameKind kind, std::string_view body) {
    // The backlog includes frames sent by sendFrame(). Whole frames are dropped before encoding,
    // so the stream stays well framed.
    if (m_socket && m_socket->bytesToWrite() > kUnreliableBacklogBytes) {
        return false;
    }
    return sendFrame(kind, body);
}

void NearbyConnection::close() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_watch.cancel();
    if (m_socket) {
        // What was written still goes out (a decline, a last message) before the close: the
        // socket outlives this object until it is done, or gives up after a while.
        QTcpSocket* socket = m_socket;
        // Letting go of the socket here keeps the destructor from aborting it while its last bytes
        // go out.
        m_socket = nullptr;
        socket->disconnect(this);
        socket->setParent(nullptr);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kLingerLimit, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        socket->disconnectFromHost();
        // A socket that is already unconnected will signal no disconnect, so it is deleted here.
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            socket->deleteLater();
        }
    }
    // Deletion is deferred because close() may be called from a frameReceived() listener, with
    // readAvailable() still running on this object.
    deleteLater();
}

void NearbyConnection::takeArrived() {
    if (!m_closed && m_socket) {
        // A zero wait picks up bytes from the system without the event loop. It can itself trigger
        // readAvailable() or end(), which is why the next call checks everything again.
        m_socket->waitForReadyRead(0);
        readAvailable();
    }
}

void NearbyConnection::readAvailable() {
    while (!m_closed && m_socket && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->read(kReadChunk);
        if (bytes.isEmpty()) {
            break;
        }
        m_lastReceivedMs = nowMs();
        m_reader.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // One read may hold several frames or only part of one; an unfinished rest stays in the
        // reader for the next read.
        while (!m_closed) {
            auto frame = m_reader.next();
            if (!frame) {
                break;
            }
            m_heardFrame = true;
            Q_EMIT frameReceived(*frame);
        }
        // Checked after the loop, so good frames ahead of the broken one are still delivered.
        if (!m_closed && m_reader.failed()) {
            end(QStringLiteral("[MultipeerManager] Closing a connection: ") +
                QString::fromStdString(m_reader.failure()));
        }
    }
}

void NearbyConnection::watch() {
    if (m_closed || !m_socket) {
        return;
    }
    const std::int64_t now = nowMs();
    if (!m_isConnected) {
        if (now - m_openedAtMs >= kConnectTimeout.count()) {
            end({});
        }
        return;
    }
    if (now - m_lastSentMs >= kHeartbeatInterval.count()) {
        sendFrame(FrameKind::heartbeat);
    }
    // Silent too long; or a caller whose first frame is not complete in time, however many bytes
    // of it trickle in: it holds a place that an invitation needs.
    const auto expired = [this](std::int64_t at) {
        // With the default 2000 ms silence limit a caller gets 3000 ms; with a limit of 8000 ms it
        // gets 8000.
        const auto firstFrameLimit = std::max(kFirstFrameLimit, m_silenceLimit).count();
        const bool slowCaller = m_direction == Direction::incoming && !m_heardFrame &&
                                at - m_openedAtMs >= firstFrameLimit;
        return slowCaller || at - m_lastReceivedMs >= m_silenceLimit.count();
    };
    if (expired(now)) {
        // Our own event loop may have been held up: take what already arrived before judging.
        takeArrived();
        // Judged again with a fresh time, since the read may have reset the silence, completed the
        // first frame or closed the connection.
        if (!m_closed && expired(nowMs())) {
            end({});
        }
    }
}

void NearbyConnection::end(const QString& consoleLine) {
    if (m_closed) {
        return;
    }
    if (!consoleLine.isEmpty()) {
        qWarning().noquote() << consoleLine;
    }
    m_closed = true;
    m_watch.cancel();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    // Emitted once everything is settled: listeners already see isOpen() as false, and the object
    // lives until the event loop deletes it.
    Q_EMIT closed();
    deleteLater();
}
