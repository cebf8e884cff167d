/*
 * Answers the duel's questions of time, chance and outcome as plain functions. The current time
 * and the random source are passed in by the caller, so nothing here reads a clock. The only state
 * is the last hit kept by PowerUpCooldown and the record list that sweepExpired edits in place.
 */
#include "duel/rules/DuelRules.h"

#include <algorithm>

#include "foundation/rules/Random.h"

namespace duel {

std::optional<double> boardEffectSeconds(DuelPowerUpType type) {
    switch (type) {
        case DuelPowerUpType::tileFreeze:
            return kTileFreezeSeconds;
        case DuelPowerUpType::fogOfWar:
            return kFogOfWarSeconds;
        case DuelPowerUpType::shuffleStorm:
            break;
    }
    return std::nullopt;
}

std::optional<double> botPauseSeconds(DuelPowerUpType type, int botLevel) {
    switch (type) {
        case DuelPowerUpType::tileFreeze:
            return kBotPauseSeconds;
        case DuelPowerUpType::fogOfWar:
            // The limit is inclusive: level 6 pauses, level 7 plays on. The pause is 3 seconds,
            // shorter than the 5 that fog stays on a board.
            if (botLevel <= kFogPausesBotUpToLevel) {
                return kBotPauseSeconds;
            }
            break;
        case DuelPowerUpType::shuffleStorm:
            break;
    }
    return std::nullopt;
}

bool PowerUpCooldown::admit(std::int64_t nowMs) {
    // After a hit at 10000, one at 15999 is refused and one at 16000 admitted. A refusal leaves
    // the clock alone, so repeated tries do not lengthen the wait.
    if (m_lastMs && nowMs - *m_lastMs < kPowerUpCooldownMs) {
        return false;
    }
    m_lastMs = nowMs;
    return true;
}

bool sweepExpired(std::vector<ActivePowerUp>& records, std::int64_t nowMs) {
    const auto expired = [nowMs](const ActivePowerUp& record) {
        // The absent case must be tested first, as it guards the dereference.
        return !record.expiresAtMs || *record.expiresAtMs <= nowMs;
    };
    const auto before = records.size();
    records.erase(std::remove_if(records.begin(), records.end(), expired), records.end());
    return records.size() != before;
}

DuelWinner winnerByProgress(double localProgress, double opponentProgress) {
    if (localProgress > opponentProgress) {
        return DuelWinner::localPlayer;
    }
    if (localProgress < opponentProgress) {
        return DuelWinner::opponent;
    }
    return DuelWinner::tie;
}

DuelBoardDraw drawDuelBoard(connect::DrawSource& draws) {
    DuelBoardDraw board;
    board.is3DMode = randomClosed(draws, 0.0, 1.0) < kDuelStackedChance;
    // A stacked board skips this draw through the short circuit, so it uses one draw fewer and the
    // later draws shift. Overall 0.4 * 0.35 = 14% of boards are hard mode.
    board.isHardMode = !board.is3DMode && randomClosed(draws, 0.0, 1.0) < kDuelHardModeChance;
    // One draw serves both thresholds: 0.3 is Hard, 0.7 Medium, 0.9 Easy, so about 50, 35 and 15
    // percent.
    const double u = randomClosed(draws, 0.0, 1.0);
    board.difficulty = u < kDuelHardDifficultyBelow     ? connect::Difficulty::hard
                       : u < kDuelMediumDifficultyBelow ? connect::Difficulty::medium
                                                        : connect::Difficulty::easy;
    // The dereference relies on the list of cases not being empty.
    board.layoutType = *randomElement(draws, connect::kAllLayouts);
    board.tileSet = *randomElement(draws, connect::kAllTileSets);
    return board;
}

int drawSpectateLevel(connect::DrawSource& draws) {
    return *randomElement(draws, kSpectateLevels);
}

// The local player's side is captioned as bot A and the opponent's as bot B.
const char* winnerCaptionLiteral(DuelWinner winner) {
    switch (winner) {
        case DuelWinner::localPlayer:
            return "BOT A WINS";
        case DuelWinner::opponent:
            return "BOT B WINS";
        case DuelWinner::tie:
            break;
    }
    return "DEAD HEAT";
}

}  // namespace duel
