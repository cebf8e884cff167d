/*
 * Turns the duel's enums into fixed texts and back; the lookup compares against the very function
 * that produces the names, so the two directions cannot drift apart.
 */
#include "duel/rules/DuelTypes.h"

namespace duel {

std::string_view rawName(DuelTarget target) {
    return target == DuelTarget::localPlayer ? "localPlayer" : "opponent";
}

std::string_view rawName(DuelPowerUpType type) {
    switch (type) {
        case DuelPowerUpType::shuffleStorm:
            return "Shuffle Storm";
        case DuelPowerUpType::tileFreeze:
            return "Tile Freeze";
        case DuelPowerUpType::fogOfWar:
            return "Fog of War";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Shuffle Storm";
}

std::optional<DuelPowerUpType> powerUpFromRawName(std::string_view name) {
    for (DuelPowerUpType type : kAllPowerUps) {
        if (rawName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace duel
