#pragma once
// The payload records of the Connect Duel's messages, field by field, carried in the online layer's
// envelopes, and their JSON form: keys in the order listed, an optional field left out when it has
// no value, unknown keys ignored on receipt. (The Classic table's records are its own:
// classic-tables/rules/SoloPayloads.h.)
//
// Integers are JSON integers read exactly (a seed keeps all 64 bits, never passing through a
// double); an integer field refuses a fraction or a value beyond its type; a real field takes any
// finite number, whole or not. Texts that name something (a difficulty, a layout, a power-up)
// travel as they are: the receiving flow decides what an unknown name means. One kind of peer
// value is checked here because nothing downstream can use a wrong one: the faces of a board
// shuffle must be known face names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "duel/rules/DuelTypes.h"
#include "online/wire/DuelMessage.h"

namespace duel {

// "seedExchange": the Connect Duel's board settings and seed.
struct SeedPayload {
    std::uint64_t seed = 0;
    std::string difficulty;  // "Easy", "Medium", "Hard"
    std::string layout;      // "Square", "Turtle", ...
    std::string tileSet;     // "Traditional", ...
    bool is3D = false;
    std::optional<bool> isHardMode;  // always written by this system; absent keeps the receiver's
    friend bool operator==(const SeedPayload&, const SeedPayload&) = default;
};

// "tileMatch": one pair removed on the sender's board.
struct TileMatchPayload {
    TilePosition tile1;
    TilePosition tile2;
    std::int64_t comboCount = 0;
    double progress = 0;
    friend bool operator==(const TileMatchPayload&, const TileMatchPayload&) = default;
};

// "powerUp": the raw name of the power-up ("Shuffle Storm", "Tile Freeze", "Fog of War").
struct PowerUpPayload {
    std::string type;
    friend bool operator==(const PowerUpPayload&, const PowerUpPayload&) = default;
};

// "progressSync": the periodic race status.
struct ProgressPayload {
    double progress = 0;
    double comboMultiplier = 1;
    std::int64_t score = 0;
    friend bool operator==(const ProgressPayload&, const ProgressPayload&) = default;
};

// "gameOver": the sender's finished race.
struct GameOverPayload {
    std::int64_t finalTime = 0;
    std::int64_t finalScore = 0;
    friend bool operator==(const GameOverPayload&, const GameOverPayload&) = default;
};

// One face shown at one place after a shuffle.
struct TileValueEntry {
    int x = 0;
    int y = 0;
    int z = 0;
    std::string val;
    friend bool operator==(const TileValueEntry&, const TileValueEntry&) = default;
};

// "boardShuffle": every tile of the sender's board that is not removed and has a face.
struct BoardShufflePayload {
    std::vector<TileValueEntry> tiles;
    friend bool operator==(const BoardShufflePayload&, const BoardShufflePayload&) = default;
};

// A face name of any tile set, as a board shuffle may carry it.
bool isKnownFaceName(std::string_view name);

// The JSON text of a record; none when it cannot be encoded (a text that is not UTF-8, a real that
// is not finite), in which case the message is not sent.
std::optional<std::string> encodePayload(const SeedPayload& payload);
std::optional<std::string> encodePayload(const TileMatchPayload& payload);
std::optional<std::string> encodePayload(const PowerUpPayload& payload);
std::optional<std::string> encodePayload(const ProgressPayload& payload);
std::optional<std::string> encodePayload(const GameOverPayload& payload);
std::optional<std::string> encodePayload(const BoardShufflePayload& payload);

// The record of the bytes, or none when they do not decode into it (not a JSON object, a required
// field missing or of the wrong type or range, an unknown face).
template <>
std::optional<SeedPayload> decodePayload<SeedPayload>(std::string_view bytes);
template <>
std::optional<TileMatchPayload> decodePayload<TileMatchPayload>(std::string_view bytes);
template <>
std::optional<PowerUpPayload> decodePayload<PowerUpPayload>(std::string_view bytes);
template <>
std::optional<ProgressPayload> decodePayload<ProgressPayload>(std::string_view bytes);
template <>
std::optional<GameOverPayload> decodePayload<GameOverPayload>(std::string_view bytes);
template <>
std::optional<BoardShufflePayload> decodePayload<BoardShufflePayload>(std::string_view bytes);

}  // namespace duel
