/*
 * Converts the duel's message records to JSON text and back. Encoders fill an ordered object,
 * which keeps the keys in the order they are assigned, and refuse real numbers that JSON cannot
 * express. Decoders parse the bytes, read the fields into optionals and build the record only when
 * the required ones are there, so a caller gets a whole record or none. Whether the figures make
 * sense in a race is not decided here.
 */
#include "duel/wire/DuelPayloads.h"

#include <cmath>
#include <unordered_set>

#include "connect/rules/ConnectTypes.h"
#include "online/wire/WireJson.h"

namespace duel {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace wirejson;

namespace {

ordered_json positionJson(const TilePosition& p) {
    ordered_json object;
    object["x"] = p.x;
    object["y"] = p.y;
    object["z"] = p.z;
    return object;
}

// A missing key, a value that is not an object and an unreadable coordinate all give the same
// empty result, so the caller needs one test per tile.
std::optional<TilePosition> readPosition(const json& object, const char* key) {
    const json* value = member(object, key);
    if (value == nullptr || !value->is_object()) {
        return std::nullopt;
    }
    const auto x = readInt(*value, "x");
    const auto y = readInt(*value, "y");
    const auto z = readInt(*value, "z");
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return TilePosition{*x, *y, *z};
}

// JSON has no form for NaN or infinity, and the library would write null in their place, so the
// encoders test their real numbers before writing anything.
bool allFinite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isKnownFaceName(std::string_view name) {
    // Built once, at the first call, and then reused for every face of every shuffle; a face that
    // several tile sets share is stored once.
    static const std::unordered_set<std::string> faces = [] {
        std::unordered_set<std::string> all;
        for (const connect::TileSet set : connect::kAllTileSets) {
            for (const std::string& face : connect::faceList(set)) {
                all.insert(face);
            }
        }
        return all;
    }();
    // This set looks up std::string keys only, hence the copy of the view.
    return faces.count(std::string(name)) > 0;
}

std::optional<std::string> encodePayload(const SeedPayload& p) {
    ordered_json object;
    object["seed"] = p.seed;
    object["difficulty"] = p.difficulty;
    object["layout"] = p.layout;
    object["tileSet"] = p.tileSet;
    object["is3D"] = p.is3D;
    // An empty value writes no key at all, which the decoder reads back as empty; an explicit
    // false is written and stays distinct from it.
    if (p.isHardMode) {
        object["isHardMode"] = *p.isHardMode;
    }
    return dump(object);
}

std::optional<std::string> encodePayload(const TileMatchPayload& p) {
    if (!allFinite({p.progress})) {
        return std::nullopt;
    }
    ordered_json object;
    object["tile1"] = positionJson(p.tile1);
    object["tile2"] = positionJson(p.tile2);
    object["comboCount"] = p.comboCount;
    object["progress"] = p.progress;
    return dump(object);
}

std::optional<std::string> encodePayload(const PowerUpPayload& p) {
    ordered_json object;
    object["type"] = p.type;
    return dump(object);
}

std::optional<std::string> encodePayload(const ProgressPayload& p) {
    if (!allFinite({p.progress, p.comboMultiplier})) {
        return std::nullopt;
    }
    ordered_json object;
    object["progress"] = p.progress;
    object["comboMultiplier"] = p.comboMultiplier;
    object["score"] = p.score;
    return dump(object);
}

std::optional<std::string> encodePayload(const GameOverPayload& p) {
    ordered_json object;
    object["finalTime"] = p.finalTime;
    object["finalScore"] = p.finalScore;
    return dump(object);
}

std::optional<std::string> encodePayload(const BoardShufflePayload& p) {
    // Started as an array so that a shuffle without tiles writes [] and not null, which the
    // decoder would refuse.
    ordered_json tiles = ordered_json::array();
    for (const TileValueEntry& entry : p.tiles) {
        ordered_json object;
        object["x"] = entry.x;
        object["y"] = entry.y;
        object["z"] = entry.z;
        object["val"] = entry.val;
        tiles.push_back(std::move(object));
    }
    ordered_json object;
    object["tiles"] = std::move(tiles);
    return dump(object);
}

template <>
std::optional<SeedPayload> decodePayload<SeedPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    SeedPayload p;
    const auto seed = readUInt64(*object, "seed");
    // The three texts are not const, so that they can be moved into the record below instead of
    // copied.
    auto difficulty = readString(*object, "difficulty");
    auto layout = readString(*object, "layout");
    auto tileSet = readString(*object, "tileSet");
    const auto is3D = readBool(*object, "is3D");
    // These test whether each field could be read, not what it holds: a seed of 0 and an is3D of
    // false both pass.
    if (!seed || !difficulty || !layout || !tileSet || !is3D) {
        return std::nullopt;
    }
    // Absent and null both leave the field empty. Any other value must be a boolean, so a 1 in its
    // place refuses the whole message instead of being taken as true.
    if (const json* hardMode = member(*object, "isHardMode"); hardMode && !hardMode->is_null()) {
        if (!hardMode->is_boolean()) {
            return std::nullopt;
        }
        p.isHardMode = hardMode->get<bool>();
    }
    p.seed = *seed;
    p.difficulty = std::move(*difficulty);
    p.layout = std::move(*layout);
    p.tileSet = std::move(*tileSet);
    p.is3D = *is3D;
    return p;
}

template <>
std::optional<TileMatchPayload> decodePayload<TileMatchPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const auto tile1 = readPosition(*object, "tile1");
    const auto tile2 = readPosition(*object, "tile2");
    const auto comboCount = readInt64(*object, "comboCount");
    const auto progress = readDouble(*object, "progress");
    // Only presence and type count here: a comboCount of -3 or a progress of 7 still decodes, and
    // refusalOf is what turns it down.
    if (!tile1 || !tile2 || !comboCount || !progress) {
        return std::nullopt;
    }
    // The values are matched to the fields by position, so this order must follow the declaration
    // of the struct; swapping the two tiles would still compile.
    return TileMatchPayload{*tile1, *tile2, *comboCount, *progress};
}

template <>
std::optional<PowerUpPayload> decodePayload<PowerUpPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    auto type = readString(*object, "type");
    // A text that names no power-up still decodes; powerUpFromRawName answers none for it.
    if (!type) {
        return std::nullopt;
    }
    return PowerUpPayload{std::move(*type)};
}

template <>
std::optional<ProgressPayload> decodePayload<ProgressPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const auto progress = readDouble(*object, "progress");
    const auto comboMultiplier = readDouble(*object, "comboMultiplier");
    const auto score = readInt64(*object, "score");
    if (!progress || !comboMultiplier || !score) {
        return std::nullopt;
    }
    // progress and comboMultiplier are both doubles, so exchanging them here, or in the struct
    // alone, would compile and mix up the figures.
    return ProgressPayload{*progress, *comboMultiplier, *score};
}

template <>
std::optional<GameOverPayload> decodePayload<GameOverPayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const auto finalTime = readInt64(*object, "finalTime");
    const auto finalScore = readInt64(*object, "finalScore");
    // A time or score of 0 passes, since only a field that could not be read is empty; negative
    // ones are left to refusalOf.
    if (!finalTime || !finalScore) {
        return std::nullopt;
    }
    return GameOverPayload{*finalTime, *finalScore};
}

template <>
std::optional<BoardShufflePayload> decodePayload<BoardShufflePayload>(std::string_view bytes) {
    const auto object = parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    const json* tiles = member(*object, "tiles");
    // The key must be there and hold an array, but the array may be empty: that decodes to a
    // record without tiles, which checkBoardShuffle accepts as faces.
    if (tiles == nullptr || !tiles->is_array()) {
        return std::nullopt;
    }
    BoardShufflePayload p;
    // The size is that of the array already parsed, so the space reserved is in proportion to the
    // message received.
    p.tiles.reserve(tiles->size());
    for (const json& entry : *tiles) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto x = readInt(entry, "x");
        const auto y = readInt(entry, "y");
        const auto z = readInt(entry, "z");
        auto val = readString(entry, "val");
        // val is tested before it is dereferenced for the face lookup, so the order matters. One
        // bad entry refuses the entire shuffle, because dropping just that entry would leave a
        // tile with its old face while the others change.
        if (!x || !y || !z || !val || !isKnownFaceName(*val)) {
            return std::nullopt;
        }
        p.tiles.push_back({*x, *y, *z, std::move(*val)});
    }
    return p;
}

}  // namespace duel
