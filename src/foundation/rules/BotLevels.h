#pragma once
// The bot's levels, shared by every game with a bot opponent: ten levels in five tiers of two,
// each tier with its rank name.

namespace botlevels {

inline constexpr int kLowest = 1;
inline constexpr int kHighest = 10;

int clamp(int level);
// 0 for levels 1-2 up to 4 for levels 9-10.
int tierOf(int level);
// The English literal of the level's rank name; anything outside 1...10 is a "Warrior".
const char* nameLiteral(int level);

}  // namespace botlevels
