// A payload a peer could put in an envelope: the first byte picks the record, the rest is the
// payload's bytes. Whatever decodes must survive encoding and decoding unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "classic-tables/rules/SoloPayloads.h"
#include "duel/wire/DuelPayloads.h"

namespace {

// Bytes the decoder rejects end the run as a normal outcome. An accepted payload has to encode,
// and the result is compared as a decoded value, not as text, so input that spells the same value
// differently still passes.
template <class Payload>
void roundTrip(std::string_view bytes) {
    const auto payload = duel::decodePayload<Payload>(bytes);
    if (!payload) {
        return;
    }
    const auto encoded = duel::encodePayload(*payload);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(duel::decodePayload<Payload>(*encoded) == payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The selector byte is not part of the payload, so a one-byte input tests a decoder on an
    // empty view.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder maps a selector onto one of the cases, 9 to case 1 for example; a further
    // record needs a larger modulus too.
    switch (data[0] % 8) {
        case 0:
            roundTrip<duel::SeedPayload>(bytes);
            break;
        case 1:
            roundTrip<duel::SoloSeedPayload>(bytes);
            break;
        case 2:
            roundTrip<duel::TileMatchPayload>(bytes);
            break;
        case 3:
            roundTrip<duel::PowerUpPayload>(bytes);
            break;
        case 4:
            roundTrip<duel::ProgressPayload>(bytes);
            break;
        case 5:
            roundTrip<duel::GameOverPayload>(bytes);
            break;
        case 6:
            // The names are checked separately because a round trip would also pass an unknown
            // face name that is merely carried through unchanged.
            if (const auto shuffle = duel::decodePayload<duel::BoardShufflePayload>(bytes)) {
                for (const auto& entry : shuffle->tiles) {
                    FUZZ_CHECK(duel::isKnownFaceName(entry.val));
                }
            }
            roundTrip<duel::BoardShufflePayload>(bytes);
            break;
        case 7:
            // As with the face names, the decoder itself has to refuse a code that is no tile
            // code.
            if (const auto move = duel::decodePayload<duel::SoloMovePayload>(bytes)) {
                for (const auto code : move->tiles) {
                    FUZZ_CHECK(duel::isTileCode(code));
                }
            }
            roundTrip<duel::SoloMovePayload>(bytes);
            break;
    }
    return 0;
}
