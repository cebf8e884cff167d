// The byte stream of a nearby session as it may arrive, in pieces of any size (the first byte
// sets the piece size): frames are cut from it, and each frame's body goes where the transport
// would send it. The reader never holds more than one frame's worth beyond a piece.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "online/wire/DuelMessage.h"
#include "online/wire/NearbyWire.h"

using namespace duel::nearby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = data[0] % 64 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    FrameReader reader;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.feed(stream.substr(at, piece));
        while (const auto frame = reader.next()) {
            FUZZ_CHECK(frame->body.size() < kMaxFrameBytes);
            const auto again = encodeFrame(frame->kind, frame->body);
            FUZZ_CHECK(again.has_value());
            switch (frame->kind) {
                case FrameKind::invite:
                case FrameKind::accept:
                    if (const auto hello = decodeHello(frame->body)) {
                        FUZZ_CHECK(hello->displayName.size() <= kMaxDisplayNameBytes);
                        FUZZ_CHECK(!hello->peerId.empty());
                    }
                    break;
                case FrameKind::reliable:
                case FrameKind::unreliable:
                    duel::inspectIncoming(frame->body);
                    break;
                default:
                    break;
            }
        }
        FUZZ_CHECK(reader.buffered() < kFrameHeaderBytes + kMaxFrameBytes + piece);
        if (reader.failed()) {
            FUZZ_CHECK(!reader.failure().empty());
            break;
        }
    }
    return 0;
}
