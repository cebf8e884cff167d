/*
 * Maps bot levels to tiers and rank names by integer arithmetic.
 */
#include "foundation/rules/BotLevels.h"

#include <algorithm>

namespace botlevels {

namespace {
constexpr const char* kNameByTier[] = {"Apprentice", "Student", "Warrior", "Master", "Grandmaster"};
}  // namespace

int clamp(int level) {
    return std::clamp(level, kLowest, kHighest);
}

int tierOf(int level) {
    // Levels 7 and 8 give 6 / 2 and 7 / 2, both tier 3.
    return (clamp(level) - 1) / 2;
}

const char* nameLiteral(int level) {
    if (level < kLowest || level > kHighest) {
        return "Warrior";
    }
    return kNameByTier[tierOf(level)];
}

}  // namespace botlevels
