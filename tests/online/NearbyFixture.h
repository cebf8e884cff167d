#pragma once
// Fixtures of the nearby transport tests: free loopback ports, a clock stepped while the sockets
// run, and a raw peer that speaks the nearby protocol frame by frame (so a test can be the
// hostile or silent peer that a second copy of the game never is). Everything stays on 127.0.0.1.

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>
#include <optional>
#include <vector>

#include "online/net/NearbySettings.h"
#include "online/wire/NearbyWire.h"
#include "support/TestSupport.h"

namespace nearbytest {

using duel::nearby::Frame;
using duel::nearby::FrameKind;

inline QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Moves the virtual clock in small steps and lets the sockets work in between.
inline void step(VirtualClock& clock, std::chrono::milliseconds total,
                 std::chrono::milliseconds by = std::chrono::milliseconds(250)) {
    for (auto done = std::chrono::milliseconds(0); done < total; done += by) {
        clock.advance(by);
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
}

// A peer on 127.0.0.1 that does only what the test tells it to.
class RawPeer {
public:
    RawPeer(quint16 basePort, QString id, QString name, QString game = QStringLiteral("connect"))
        : m_base(basePort), m_hello{id.toStdString(), name.toStdString(), game.toStdString()} {
        for (int i = 0; i < NearbySettings::kPortSpan; ++i) {
            if (m_udp.bind(QHostAddress::LocalHost, static_cast<quint16>(m_base + i),
                           QAbstractSocket::DontShareAddress)) {
                break;
            }
        }
        QObject::connect(&m_udp, &QUdpSocket::readyRead, [this] { readBeacons(); });
        QObject::connect(&m_tcp, &QTcpSocket::readyRead, [this] { readFrames(); });
        QObject::connect(&m_tcp, &QTcpSocket::disconnected, [this] { closedByPeer = true; });
    }

    duel::nearby::PeerHello& hello() { return m_hello; }

    // Sends a beacon to every port of the span (a leaving one, or one naming the given port).
    void announce(quint16 tcpPort = 9, bool leaving = false) {
        const auto datagram = duel::nearby::encodeBeacon({m_hello, tcpPort, leaving});
        for (int i = 0; i < NearbySettings::kPortSpan; ++i) {
            m_udp.writeDatagram(bytes(*datagram), QHostAddress::LocalHost,
                                static_cast<quint16>(m_base + i));
        }
    }
    // The invitation port a peer announced last, once a beacon of it was heard.
    std::optional<quint16> portOf(const QString& peerId) const {
        for (auto b = beacons.rbegin(); b != beacons.rend(); ++b) {
            if (QString::fromStdString(b->peer.peerId) == peerId) {
                return b->leaving ? std::nullopt : std::optional<quint16>(b->port);
            }
        }
        return std::nullopt;
    }

    bool connectTo(quint16 port) {
        m_tcp.connectToHost(QHostAddress::LocalHost, port);
        return m_tcp.waitForConnected(5000);
    }
    void send(FrameKind kind, const std::string& body = {}) {
        sendRaw(*duel::nearby::encodeFrame(kind, body));
    }
    void sendRaw(const std::string& raw) {
        m_tcp.write(bytes(raw));
        m_tcp.flush();
    }
    void hangUp() { m_tcp.disconnectFromHost(); }
    void invite() { send(FrameKind::invite, *duel::nearby::encodeHello(m_hello)); }
    bool received(FrameKind kind) const {
        for (const Frame& f : frames) {
            if (f.kind == kind) {
                return true;
            }
        }
        return false;
    }

    std::vector<duel::nearby::Beacon> beacons;
    std::vector<Frame> frames;
    bool closedByPeer = false;

private:
    void readBeacons() {
        while (m_udp.hasPendingDatagrams()) {
            const QByteArray data = m_udp.receiveDatagram().data();
            if (auto b =
                    duel::nearby::decodeBeacon(std::string_view(data.constData(), data.size()))) {
                beacons.push_back(*b);
            }
        }
    }
    void readFrames() {
        const QByteArray data = m_tcp.readAll();
        m_reader.feed(std::string_view(data.constData(), data.size()));
        while (auto f = m_reader.next()) {
            frames.push_back(*f);
        }
    }

    quint16 m_base;
    duel::nearby::PeerHello m_hello;
    QUdpSocket m_udp;
    QTcpSocket m_tcp;
    duel::nearby::FrameReader m_reader;
};

}  // namespace nearbytest
