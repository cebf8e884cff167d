#pragma once
// The rules of Watch Bot Play on the Connect board that do not need a clock: how fast the bot
// plays at each viewing speed, when a board counts as given up, and the random variety of the
// boards that follow one another.

#include "connect/rules/ConnectTypes.h"
#include "connect/rules/Draws.h"
#include "duel/rules/BotRules.h"

namespace duel {

// The viewer's speeds, in the order of the Watch Bot Play settings.
enum class WatchSpeed { slow, medium, fast };

// What a watched bot is given instead of its level's pacing.
struct BotPacing {
    SecondsRange think;
    SecondsRange move;
    double pairHold = 0;
    friend constexpr bool operator==(const BotPacing&, const BotPacing&) = default;
};

BotPacing watchPacing(WatchSpeed speed);

// The watched bot is always the strongest one.
inline constexpr int kWatchBotLevel = kHighestBotLevel;
// A board that needed more reshuffles than this (the board's own and the bot's) is given up.
inline constexpr int kWatchMaxReshuffles = 18;

// The settings of the next board when Watch Bot Play varies its boards.
struct BoardVariety {
    bool is3DMode = false;
    bool isHardMode = false;
    connect::Difficulty difficulty = connect::Difficulty::hard;
    connect::LayoutType layoutType = connect::LayoutType::square;
    connect::GameEnvironment environment = connect::GameEnvironment::wetWindow;
    connect::TileSet tileSet = connect::TileSet::traditional;
    friend bool operator==(const BoardVariety&, const BoardVariety&) = default;
};

inline constexpr double kStackedChance = 0.6;
// Gravity only on flat boards.
inline constexpr double kHardModeChance = 0.35;
// One draw in [0, 1]: below 0.6 Hard, below 0.9 Medium, otherwise Easy.
inline constexpr double kHardDifficultyBelow = 0.6;
inline constexpr double kMediumDifficultyBelow = 0.9;

// Independent uniform draws, in this order: stacked, hard mode (flat boards only), difficulty,
// layout, environment, tile set.
BoardVariety drawBoardVariety(connect::DrawSource& draws);

}  // namespace duel
