/*
 * Supplies the delays for each viewing speed and draws the settings of the next board, taking its
 * randomness from the caller's draw source.
 */
#include "duel/rules/WatchBotRules.h"

#include "foundation/rules/Random.h"

namespace duel {

BotPacing watchPacing(WatchSpeed speed) {
    switch (speed) {
        case WatchSpeed::slow:
            return {{1.8, 2.6}, {1.1, 1.5}, 1.2};
        case WatchSpeed::medium:
            return {{0.45, 0.75}, {0.30, 0.42}, 0.4};
        case WatchSpeed::fast:
            return {{0.18, 0.30}, {0.06, 0.09}, 0.35};
    }
    return watchPacing(WatchSpeed::medium);
}

BoardVariety drawBoardVariety(connect::DrawSource& draws) {
    BoardVariety variety;
    variety.is3DMode = randomHalfOpen(draws, 0.0, 1.0) < kStackedChance;
    // On a stacked board the && skips this draw, so the later settings use draws one place
    // earlier. Hard mode falls on about 0.4 × 0.35, or 14%, of boards.
    variety.isHardMode = !variety.is3DMode && randomHalfOpen(draws, 0.0, 1.0) < kHardModeChance;
    const double r = randomClosed(draws, 0.0, 1.0);
    // The bounds are tested in rising order: 0.72 misses 0.6 but is below 0.9, so it gives medium.
    variety.difficulty = r < kHardDifficultyBelow     ? connect::Difficulty::hard
                         : r < kMediumDifficultyBelow ? connect::Difficulty::medium
                                                      : connect::Difficulty::easy;
    variety.layoutType = *randomElement(draws, connect::kAllLayouts);
    variety.environment = *randomElement(draws, connect::kAllEnvironments);
    variety.tileSet = *randomElement(draws, connect::kAllTileSets);
    return variety;
}

}  // namespace duel
