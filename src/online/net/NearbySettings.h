#pragma once
// Where the nearby transport looks for peers: the address its discovery beacons go to and the
// first of a few consecutive UDP ports. Each copy of the game binds the first free port of the
// span and sends its beacon to every port of it, so several copies on one machine find each
// other too.
//
// For players the beacons go to the whole local network (a build setting). The environment
// overrides both values (DIVOZIZ_NEARBY_ADDRESS, DIVOZIZ_NEARBY_PORT); a development machine
// sets 127.0.0.1, and then nothing is ever sent to, or accepted from, any other address.
// DIVOZIZ_NEARBY_SILENCE_MS lengthens the time a silent peer is given (2 s up to 60 s), for copies
// of the game on a machine too busy to answer every heartbeat in time (the two-copy test).

#include <QHostAddress>
#include <QString>
#include <chrono>
#include <optional>

struct NearbySettings {
    static constexpr int kPortSpan = 8;

    QHostAddress beaconAddress;
    quint16 beaconPort = 0;
    int portSpan = kPortSpan;
    // How long a connected peer may be silent before it counts as lost.
    std::chrono::milliseconds silenceLimit{2000};

    // Everything on this machine only, from the given first port.
    static NearbySettings loopback(quint16 firstPort);
    // Everything on this machine only, on a span of ports that is free right now (for tests and
    // benchmarks, so that runs side by side do not meet).
    static NearbySettings loopbackOnFreePorts();
    // The build's defaults with the environment's overrides. An address in the environment that
    // does not parse means loopback: a mistyped override must not reach the network.
    static NearbySettings fromEnvironment();
    static NearbySettings from(const std::optional<QString>& address,
                               const std::optional<QString>& port,
                               const std::optional<QString>& silenceMs = std::nullopt);

    bool isLoopback() const { return beaconAddress.isLoopback(); }
    // Where our own sockets listen: the loopback address itself, or every address.
    QHostAddress bindAddress() const;
    // Whether we may send to, or take a connection from, this address.
    bool allows(const QHostAddress& address) const;
};
