#pragma once
// What every duel shares, the Connect Duel and the Classic tables alike: who plays the other side,
// who won, and the phase of the duel, with the raw names the views read.

#include <array>
#include <optional>
#include <string_view>

namespace duel {

// Who plays the other side: a local bot (also in a watched bot-versus-bot duel) or a peer.
enum class DuelMode { bot, online };
inline constexpr std::array kAllDuelModes = {DuelMode::bot, DuelMode::online};

// Who won a race or a hand. Where no race was decided yet the optional form is used, which is
// distinct from a tie.
enum class DuelWinner { localPlayer, opponent, tie };
inline constexpr std::array kAllDuelWinners = {DuelWinner::localPlayer, DuelWinner::opponent,
                                               DuelWinner::tie};

// The phase of a duel: exactly one case at a time; a countdown carries the number shown and a
// finished duel its winner. Two states are equal when they are the same case with equal values.
class DuelState {
public:
    enum class Phase {
        countdown,        // both boards dealt, clocks still, the 3-2-1 count runs
        finished,         // the race is over; the result card shows
        lobby,            // no duel (the initial state)
        matchmaking,      // an online duel exchanges its seed
        racing,           // both sides play; clocks run
        disconnected,     // the peer's connection dropped during the race; a grace period runs
        rematchWaiting,   // the local player asked for a rematch
        rematchReceived,  // the peer asked for a rematch
    };

    constexpr DuelState() = default;

    static constexpr DuelState countdown(int number) { return {Phase::countdown, number, {}}; }
    static constexpr DuelState finished(DuelWinner winner) { return {Phase::finished, 0, winner}; }
    static constexpr DuelState lobby() { return {}; }
    static constexpr DuelState matchmaking() { return {Phase::matchmaking, 0, {}}; }
    static constexpr DuelState racing() { return {Phase::racing, 0, {}}; }
    static constexpr DuelState disconnected() { return {Phase::disconnected, 0, {}}; }
    static constexpr DuelState rematchWaiting() { return {Phase::rematchWaiting, 0, {}}; }
    static constexpr DuelState rematchReceived() { return {Phase::rematchReceived, 0, {}}; }

    constexpr Phase phase() const { return m_phase; }
    constexpr bool is(Phase phase) const { return m_phase == phase; }
    // The number shown during a countdown; none in any other phase.
    constexpr std::optional<int> countdownNumber() const {
        return m_phase == Phase::countdown ? std::optional<int>(m_number) : std::nullopt;
    }
    // The winner of a finished duel; none in any other phase.
    constexpr std::optional<DuelWinner> winner() const {
        return m_phase == Phase::finished ? std::optional<DuelWinner>(m_winner) : std::nullopt;
    }

    friend constexpr bool operator==(const DuelState& a, const DuelState& b) {
        return a.m_phase == b.m_phase && a.countdownNumber() == b.countdownNumber() &&
               a.winner() == b.winner();
    }

private:
    constexpr DuelState(Phase phase, int number, DuelWinner winner)
        : m_phase(phase), m_number(number), m_winner(winner) {}

    Phase m_phase = Phase::lobby;
    int m_number = 0;
    DuelWinner m_winner = DuelWinner::tie;
};

inline constexpr std::array kAllDuelPhases = {
    DuelState::Phase::countdown,      DuelState::Phase::finished,
    DuelState::Phase::lobby,          DuelState::Phase::matchmaking,
    DuelState::Phase::racing,         DuelState::Phase::disconnected,
    DuelState::Phase::rematchWaiting, DuelState::Phase::rematchReceived};

// The case names ("countdown", "localPlayer", "bot", ...), for the views.
std::string_view rawName(DuelState::Phase phase);
std::string_view rawName(DuelMode mode);
std::string_view rawName(DuelWinner winner);

}  // namespace duel
