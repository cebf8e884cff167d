#pragma once
// The payload records of the Classic two-player table's messages ("soloSeed", "soloMove"), carried
// in the online layer's envelopes, and their JSON form: keys in the order listed, unknown keys
// ignored on receipt. They sit beside the Connect Duel's records in the duel messages' namespace.
//
// Integers are JSON integers read exactly (a seed keeps all 64 bits); an integer field refuses a
// fraction or a value beyond its type. The mode and difficulty travel as they are: the table
// decides what an unknown name means. A move's tiles are checked here because nothing downstream
// can use a wrong one: they are only ever tile codes 0-37.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic-solo/rules/SoloTile.h"
#include "online/wire/DuelMessage.h"

namespace duel {

// "soloSeed": the Classic two-player deal. The receiver reads the texts and the seat leniently
// (see soloSeatFromWire and the table's own reading of mode and difficulty).
struct SoloSeedPayload {
    std::uint64_t seed = 0;
    std::string mode;        // "Classic" or "Quick"
    std::string difficulty;  // "Easy", "Medium" or "Hard"
    std::int64_t firstSeat = 0;
    friend bool operator==(const SoloSeedPayload&, const SoloSeedPayload&) = default;
};
// The seat that plays first as the guest reads it: 1 or more is seat 1, anything else seat 0.
constexpr int soloSeatFromWire(std::int64_t firstSeat) {
    return firstSeat >= 1 ? 1 : 0;
}

// "soloMove": one Classic action, its kind name and tile codes.
struct SoloMovePayload {
    std::string kind;
    std::vector<std::int64_t> tiles;
    friend bool operator==(const SoloMovePayload&, const SoloMovePayload&) = default;
};

// Tile codes of the Classic tiles (SoloTile's order): 0-26 suit tiles, 27-30 winds, 31-33
// dragons, 34-37 seasons.
constexpr bool isTileCode(std::int64_t code) {
    return code >= 0 && code < SoloTile::kCodeCount;
}

// The JSON text of a record; none when it cannot be encoded (a text that is not UTF-8), in which
// case the message is not sent.
std::optional<std::string> encodePayload(const SoloSeedPayload& payload);
std::optional<std::string> encodePayload(const SoloMovePayload& payload);

// The record of the bytes, or none when they do not decode into it (not a JSON object, a required
// field missing or of the wrong type or range, a tile code outside 0-37).
template <>
std::optional<SoloSeedPayload> decodePayload<SoloSeedPayload>(std::string_view bytes);
template <>
std::optional<SoloMovePayload> decodePayload<SoloMovePayload>(std::string_view bytes);

}  // namespace duel
