// Bytes as a peer's transport hands them over: the envelope decoder and the transports' verdict,
// and strict base64 on its own. What decodes must encode back to what decodes the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "online/wire/Base64.h"
#include "online/wire/DuelMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const duel::IncomingMessage incoming = duel::inspectIncoming(bytes);
    FUZZ_CHECK(incoming.message.has_value() ==
               (incoming.verdict == duel::IncomingMessage::Verdict::deliver));
    if (const auto message = duel::decodeEnvelope(bytes)) {
        const auto again = duel::encodeEnvelope(*message);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(duel::decodeEnvelope(*again) == message);
    }

    if (const auto decoded = duel::base64Decode(bytes)) {
        FUZZ_CHECK(duel::base64Encode(*decoded) == bytes);  // only the canonical form decodes
    }
    return 0;
}
