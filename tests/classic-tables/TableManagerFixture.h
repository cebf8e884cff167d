#pragma once
// What the table manager tests share: the game test environment with system draws from a seeded
// generator, the clock advanced until something holds, and a local player who plays the way the
// table itself suggests.

#include <QTest>
#include <functional>
#include <memory>

#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/SoloFourManager.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "support/GameTestEnvironment.h"

namespace tables::testing {

// Every later system draw (seeds, first seats, delays, rolls) comes from a generator of the seed.
inline void seedSystemDraws(std::uint64_t seed) {
    auto rng = std::make_shared<MergeRNG>(seed);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
}

class TableEnvironment : public GameTestEnvironment {
public:
    explicit TableEnvironment(std::uint64_t seed = 1) {
        seedSystemDraws(seed);
        AutoPlaySettings::shared().setSpeed(AutoPlaySettings::Speed::fast);
        AutoPlaySettings::shared().setChainBoards(true);
    }
    ~TableEnvironment() override { SystemRandom::replaceForTests({}); }
};

// Advances the clock in small steps until the condition holds; false when the limit passed.
inline bool advanceUntil(VirtualClock& clock, const std::function<bool()>& done,
                         double limitSeconds = 600, double stepSeconds = 0.05) {
    for (double t = 0; t < limitSeconds; t += stepSeconds) {
        if (done()) {
            return true;
        }
        clock.advanceSeconds(stepSeconds);
    }
    return done();
}

// The local move the table suggests: its claim or draw, or its discard, or the win when the hand
// is complete; none when it is not the local player's move.
inline std::optional<SoloDuelAction> suggestedLocalMove(const SoloDuelManager& table) {
    if (table.canDecide()) {
        return table.suggestedDecision();
    }
    if (table.canDiscard()) {
        if (const auto tile = table.suggestedDiscard()) {
            return SoloDuelAction::discard(*tile);
        }
        return SoloDuelAction::winSelf();
    }
    return std::nullopt;
}

// Plays the local side by the table's suggestions, at once, until the hand ends.
inline bool playOut(SoloDuelManager& table, VirtualClock& clock, double limitSeconds = 3600) {
    return advanceUntil(
        clock,
        [&table] {
            if (const auto move = suggestedLocalMove(table)) {
                table.playLocalMove(*move);
            }
            return table.state().winner().has_value();
        },
        limitSeconds);
}

// Seat 0's move at the four-player table as a level's bot would make it, when the table waits
// for it.
inline std::optional<SoloFourAction> seatZeroMove(const SoloFourManager& table,
                                                  const SoloBotProfile& profile, MergeRNG& rolls) {
    const auto& match = table.match();
    if (!table.isInProgress() || !match) {
        return std::nullopt;
    }
    const bool discards = table.canLocalDiscard();
    const bool answers =
        table.localClaimOptions().has_value() && table.thinkingSeat() == std::nullopt;
    if (!discards && !answers) {
        return std::nullopt;
    }
    const double r1 = randomHalfOpen(rolls, 0.0, 1.0);
    const double r2 = randomHalfOpen(rolls, 0.0, 1.0);
    return botMove(*match, SoloFourManager::kLocalSeat, profile, r1, r2);
}

}  // namespace tables::testing
