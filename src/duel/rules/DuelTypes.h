#pragma once
// The duel vocabulary the Connect bot needs: the three power-ups a combo earns, with the raw names
// they carry on the wire, and a tile's place on the board.

#include <array>
#include <optional>
#include <string_view>

namespace duel {

enum class DuelPowerUpType { shuffleStorm, tileFreeze, fogOfWar };

inline constexpr std::array kAllPowerUps = {DuelPowerUpType::shuffleStorm,
                                            DuelPowerUpType::tileFreeze, DuelPowerUpType::fogOfWar};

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
