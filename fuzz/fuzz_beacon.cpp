// A datagram on the discovery port: only a well-formed beacon of our service is a peer, with a
// capped name and a usable port, and it reads back the same after encoding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "online/wire/NearbyWire.h"

using namespace duel::nearby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const auto beacon = decodeBeacon(datagram);
    if (!beacon) {
        return 0;
    }
    FUZZ_CHECK(beacon->port >= 1);
    FUZZ_CHECK(beacon->peer.displayName.size() <= kMaxDisplayNameBytes);
    FUZZ_CHECK(beacon->peer.game.size() <= kMaxGameBytes);
    const auto encoded = encodeBeacon(*beacon);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(decodeBeacon(*encoded) == beacon);
    return 0;
}
