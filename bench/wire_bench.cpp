// What a duel peer's messages cost on arrival and in flight.
//   BM_DecodeEnvelope: a typical tile-match message as the transport receives it: the envelope
//     checked and decoded, then its payload decoded into the record (median_us, p99_us).
//   BM_LoopbackRoundTrip: a reliable tile-match message from one nearby transport to another over
//     real TCP on 127.0.0.1 and straight back, delivered to the handlers through the event loop
//     as in the game (median_us, p99_us). Everything stays on this machine.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "IterationTimes.h"
#include "duel/wire/DuelPayloads.h"
#include "online/net/MultipeerManager.h"
#include "online/wire/DuelMessage.h"
#include "platform/Defaults.h"

namespace {

using duel::DuelMessageType;

const duel::TileMatchPayload kTypicalMatch{{14, 6, 1}, {22, 10, 0}, 3, 0.4375};

std::string typicalEnvelope() {
    return *duel::encodeEnvelope({DuelMessageType::tileMatch, *duel::encodePayload(kTypicalMatch)});
}

void BM_DecodeEnvelope(benchmark::State& state) {
    const std::string bytes = typicalEnvelope();
    IterationTimes times(state);
    for (auto _ : state) {
        times.time([&] {
            const auto incoming = duel::inspectIncoming(bytes);
            benchmark::DoNotOptimize(
                duel::decodePayload<duel::TileMatchPayload>(incoming.message->payload));
        });
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeEnvelope)->UseManualTime()->Unit(benchmark::kMicrosecond);

bool spinUntil(const std::function<bool()>& done, int limitMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    const NearbySettings settings = NearbySettings::loopbackOnFreePorts();
    MultipeerManager host(settings);
    MultipeerManager guest(settings);
    int connected = 0;
    host.setOnPeerConnected([&] { ++connected; });
    guest.setOnPeerConnected([&] { ++connected; });
    host.start(QStringLiteral("connect"));
    guest.start(QStringLiteral("connect"));
    const QString guestId = guest.myPeerID().peerId;
    const QString hostId = host.myPeerID().peerId;
    const bool paired =
        spinUntil(
            [&] { return !host.discoveredPeers().empty() && !guest.discoveredPeers().empty(); }) &&
        (host.invitePeer(guestId),
         spinUntil([&] { return !guest.pendingInvitations().empty(); })) &&
        (guest.acceptInvitation(hostId), spinUntil([&] { return connected == 2; }));
    if (!paired) {
        state.SkipWithError("the two transports did not connect on 127.0.0.1");
        return;
    }
    guest.setOnMessageReceived([&](const duel::DuelMessage& m) { guest.send(m.type, m.payload); });
    bool back = false;
    host.setOnMessageReceived([&](const duel::DuelMessage&) { back = true; });
    const std::string payload = *duel::encodePayload(kTypicalMatch);

    IterationTimes times(state);
    for (auto _ : state) {
        back = false;
        times.time([&] {
            host.send(DuelMessageType::tileMatch, payload);
            if (!spinUntil([&] { return back; })) {
                state.SkipWithError("a message did not come back");
            }
        });
    }
    host.disconnect();
    guest.disconnect();
}
BENCHMARK(BM_LoopbackRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The transports keep their name suffix in the defaults: never the user's own.
    QTemporaryDir home;
    Defaults::useFile(home.filePath(QStringLiteral("defaults.ini")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
