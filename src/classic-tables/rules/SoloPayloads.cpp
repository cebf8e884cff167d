/*
 * Writes the two-player table's records as JSON text and reads them back. Encoding fills an object
 * field by field and dumps it; decoding parses an object, looks up the same keys and builds the
 * record only when every field is usable, so a caller gets a whole record or none.
 */
#include "classic-tables/rules/SoloPayloads.h"

#include "online/wire/WireJson.h"

namespace duel {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace wirejson;

std::optional<std::string> encodePayload(const SoloSeedPayload& p) {
    // An ordered object keeps insertion order, where plain json would sort the keys by name, so
    // these assignments fix the order in the text.
    ordered_json object;
    object["seed"] = p.seed;
    object["mode"] = p.mode;
    object["difficulty"] = p.difficulty;
    object["firstSeat"] = p.firstSeat;
    return dump(object);
}

std::optional<std::string> encodePayload(const SoloMovePayload& p) {
    ordered_json object;
    object["kind"] = p.kind;
    object["tiles"] = p.tiles;
    return dump(object);
}

template <>
std::optional<SoloSeedPayload> decodePayload<SoloSeedPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const auto seed = readUInt64(*object, "seed");
    auto mode = readString(*object, "mode");
    auto difficulty = readString(*object, "difficulty");
    const auto firstSeat = readInt64(*object, "firstSeat");
    if (!seed || !mode || !difficulty || !firstSeat) {
        return std::nullopt;
    }
    return SoloSeedPayload{*seed, std::move(*mode), std::move(*difficulty), *firstSeat};
}

template <>
std::optional<SoloMovePayload> decodePayload<SoloMovePayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    auto kind = readString(*object, "kind");
    const json* tiles = member(*object, "tiles");
    if (!kind || tiles == nullptr || !tiles->is_array()) {
        return std::nullopt;
    }
    SoloMovePayload p;
    p.kind = std::move(*kind);
    // An empty array passes, and one bad entry rejects the whole move. Whether the count fits the
    // kind is left to SoloDuelMatch::moveFromPayload.
    for (const json& entry : *tiles) {
        const auto code = readInt64(entry);
        if (!code || !isTileCode(*code)) {
            return std::nullopt;
        }
        p.tiles.push_back(*code);
    }
    return p;
}

}  // namespace duel
