#pragma once
// Bots playing a whole hand against each other with no pacing: the headless form of a watched
// table, for tests that replay seeded hands and for timing a hand. Every roll comes from the
// generator passed in, two per move, so a seed replays the same hand.

#include <array>
#include <cstddef>
#include <utility>

#include "classic-tables/rules/SoloTableBots.h"
#include "foundation/rules/Random.h"

// The seat whose move the table waits for: the seat to move, or while a four-player discard is
// answered the first seat still to answer.
inline int nextActor(const SoloDuelMatch& match) {
    return match.turn;
}
inline int nextActor(const SoloFourMatch& match) {
    if (match.phase == SoloFourStage::claim && !match.pendingClaimers.empty()) {
        return match.pendingClaimers.front();
    }
    return match.turn;
}

// Plays the hand to its end with one profile per seat; `onMove(match, action, seat)` sees the
// hand after every accepted move. False when a bot's move was refused or the hand had not ended
// after `maxMoves` moves (neither happens in a sound game).
template <class Match, class OnMove>
bool playBotHand(Match& match, const std::array<SoloBotProfile, Match::kSeats>& profiles,
                 MergeRNG& rolls, OnMove&& onMove, int maxMoves = 2000) {
    for (int moves = 0; moves < maxMoves; ++moves) {
        if (match.phase.isOver()) {
            return true;
        }
        const int seat = nextActor(match);
        const double r1 = randomHalfOpen(rolls, 0.0, 1.0);
        const double r2 = randomHalfOpen(rolls, 0.0, 1.0);
        const auto action = botMove(match, seat, profiles[static_cast<std::size_t>(seat)], r1, r2);
        if (!match.apply(action, seat)) {
            return false;
        }
        onMove(std::as_const(match), action, seat);
    }
    return match.phase.isOver();
}
