/*
 * Builds the settings for nearby discovery and answers which addresses they permit. The build's
 * values come first, usable overrides replace them, and an unusable one is logged and replaced by
 * a fallback. The beacon address decides the reach: while it is a loopback address, bindAddress()
 * and allows() keep traffic on this machine.
 */
#include "online/net/NearbySettings.h"

#include <QDebug>
#include <QUdpSocket>
#include <memory>
#include <vector>

#include "foundation/BuildSettings.h"

NearbySettings NearbySettings::loopback(quint16 firstPort) {
    NearbySettings settings;
    settings.beaconAddress = QHostAddress(QHostAddress::LocalHost);
    settings.beaconPort = firstPort;
    return settings;
}

NearbySettings NearbySettings::loopbackOnFreePorts() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket probe;
        // Port 0 lets the system pick a free port, which then serves as the candidate for the
        // start of the span.
        if (!probe.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress)) {
            continue;
        }
        const quint16 first = probe.localPort();
        probe.close();
        // The whole span has to fit below 65536: the highest first port accepted here is 65527,
        // whose eight ports end at 65534.
        if (first > 65535 - kPortSpan) {
            continue;
        }
        // The sockets stay bound together until the whole span has been tried, and close when this
        // goes out of scope, so the caller can bind the ports itself.
        std::vector<std::unique_ptr<QUdpSocket>> held;
        bool free = true;
        for (int i = 0; i < kPortSpan && free; ++i) {
            held.push_back(std::make_unique<QUdpSocket>());
            free = held.back()->bind(QHostAddress::LocalHost, static_cast<quint16>(first + i),
                                     QAbstractSocket::DontShareAddress);
        }
        if (free) {
            return loopback(first);
        }
    }
    qFatal("[MultipeerManager] no free ports on 127.0.0.1");
    return {};
}

NearbySettings NearbySettings::fromEnvironment() {
    const auto read = [](const char* name) -> std::optional<QString> {
        // A variable that is set but blank still counts as given, so from() warns about it instead
        // of quietly taking the default.
        if (!qEnvironmentVariableIsSet(name)) {
            return std::nullopt;
        }
        return qEnvironmentVariable(name);
    };
    return from(read("DIVOZIZ_NEARBY_ADDRESS"), read("DIVOZIZ_NEARBY_PORT"),
                read("DIVOZIZ_NEARBY_SILENCE_MS"));
}

NearbySettings NearbySettings::from(const std::optional<QString>& address,
                                    const std::optional<QString>& port,
                                    const std::optional<QString>& silenceMs) {
    NearbySettings settings;
    settings.beaconAddress = QHostAddress(QString::fromUtf8(BuildSettings::nearbyBeaconAddress));
    settings.beaconPort = static_cast<quint16>(BuildSettings::nearbyBeaconPort);
    if (address) {
        const QHostAddress parsed(address->trimmed());
        if (parsed.isNull()) {
            qWarning().noquote() << "[MultipeerManager] DIVOZIZ_NEARBY_ADDRESS '" + *address +
                                        "' is not an address; using 127.0.0.1";
            settings.beaconAddress = QHostAddress(QHostAddress::LocalHost);
        } else {
            settings.beaconAddress = parsed;
        }
    }
    if (port) {
        bool ok = false;
        const int value = port->trimmed().toInt(&ok);
        // The last port of the span must be valid too, so 65528 is the highest value accepted
        // (65528 + 7 = 65535).
        if (ok && value >= 1 && value + kPortSpan - 1 <= 65535) {
            settings.beaconPort = static_cast<quint16>(value);
        } else {
            qWarning().noquote() << "[MultipeerManager] DIVOZIZ_NEARBY_PORT '" + *port +
                                        "' is not a usable port; using " +
                                        QString::number(settings.beaconPort);
        }
    }
    if (silenceMs) {
        // Only longer than the heartbeats need, never shorter; anything else keeps 2 s.
        bool ok = false;
        const int value = silenceMs->trimmed().toInt(&ok);
        if (ok && value >= 2000 && value <= 60000) {
            settings.silenceLimit = std::chrono::milliseconds(value);
        } else {
            qWarning().noquote() << "[MultipeerManager] DIVOZIZ_NEARBY_SILENCE_MS '" + *silenceMs +
                                        "' is not 2000 to 60000; using 2000";
        }
    }
    // The build's own address may fail to parse as well. A null address is not loopback, so
    // without this step allows() would let every address through.
    if (settings.beaconAddress.isNull()) {
        settings.beaconAddress = QHostAddress(QHostAddress::LocalHost);
    }
    return settings;
}

// Outside loopback the socket listens on every interface, in the same IP family as the beacon
// address, because it also sends the beacons there.
QHostAddress NearbySettings::bindAddress() const {
    if (isLoopback()) {
        return beaconAddress;
    }
    return beaconAddress.protocol() == QAbstractSocket::IPv6Protocol
               ? QHostAddress(QHostAddress::AnyIPv6)
               : QHostAddress(QHostAddress::AnyIPv4);
}

// The limit applies only in loopback mode; with any other beacon address, every address passes.
bool NearbySettings::allows(const QHostAddress& address) const {
    return !isLoopback() || address.isLoopback();
}
