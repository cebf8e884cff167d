#include "duel/rules/DuelTypes.h"

namespace duel {

std::string_view rawName(DuelState::Phase phase) {
    switch (phase) {
        case DuelState::Phase::countdown:
            return "countdown";
        case DuelState::Phase::finished:
            return "finished";
        case DuelState::Phase::lobby:
            return "lobby";
        case DuelState::Phase::matchmaking:
            return "matchmaking";
        case DuelState::Phase::racing:
            return "racing";
        case DuelState::Phase::disconnected:
            return "disconnected";
        case DuelState::Phase::rematchWaiting:
            return "rematchWaiting";
        case DuelState::Phase::rematchReceived:
            return "rematchReceived";
    }
    return "lobby";
}

std::string_view rawName(DuelMode mode) {
    return mode == DuelMode::online ? "online" : "bot";
}

std::string_view rawName(DuelWinner winner) {
    switch (winner) {
        case DuelWinner::localPlayer:
            return "localPlayer";
        case DuelWinner::opponent:
            return "opponent";
        case DuelWinner::tie:
            return "tie";
    }
    return "tie";
}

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
