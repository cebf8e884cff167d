#pragma once
// The Connect Duel's vocabulary: the three power-ups a combo earns (with the raw names they carry
// on the wire), the side a power-up hits, a power-up in force, and a tile's place on the board;
// with what every duel shares (online/rules/DuelState.h: the phases, who plays and who won).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "online/rules/DuelState.h"

namespace duel {

// The side a power-up hits.
enum class DuelTarget { localPlayer, opponent };
inline constexpr std::array kAllDuelTargets = {DuelTarget::localPlayer, DuelTarget::opponent};

enum class DuelPowerUpType { shuffleStorm, tileFreeze, fogOfWar };
inline constexpr std::array kAllPowerUps = {DuelPowerUpType::shuffleStorm,
                                            DuelPowerUpType::tileFreeze, DuelPowerUpType::fogOfWar};

// A power-up in force, for the duel board's indicators. Times are milliseconds on the game's
// monotonic clock (the Scheduler's); an instant power-up (Shuffle Storm) has no expiry.
struct ActivePowerUp {
    std::uint64_t id = 0;
    DuelPowerUpType type = DuelPowerUpType::shuffleStorm;
    DuelTarget target = DuelTarget::opponent;
    std::optional<std::int64_t> expiresAtMs;
    friend constexpr bool operator==(const ActivePowerUp&, const ActivePowerUp&) = default;
};

// The case name ("localPlayer", "opponent"), for the views.
std::string_view rawName(DuelTarget target);

// "Shuffle Storm", "Tile Freeze", "Fog of War": the English title and the name on the wire.
std::string_view rawName(DuelPowerUpType type);
// Only the exact text names a power-up (case and spaces included).
std::optional<DuelPowerUpType> powerUpFromRawName(std::string_view name);

struct TilePosition {
    int x = 0;
    int y = 0;
    int z = 0;
    friend constexpr bool operator==(const TilePosition&, const TilePosition&) = default;
};

}  // namespace duel

template <>
struct std::hash<duel::TilePosition> {
    std::size_t operator()(const duel::TilePosition& p) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(p.x);
        h = h * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint32_t>(p.y);
        h = h * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint32_t>(p.z);
        return static_cast<std::size_t>(h);
    }
};
