/*
 * Turns the duel enums into the fixed names the views read. Each name is a string literal, so the
 * returned view stays valid for the whole run. The switches have no default case, which lets a
 * compiler warn when a new enumerator lacks a name; the return after each switch serves only
 * values outside the enumerators.
 */
#include "online/rules/DuelState.h"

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

}  // namespace duel
