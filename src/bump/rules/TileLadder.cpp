/*
 * Derives everything about a merge level (suit, face number, value, English name, picture) from a
 * few boundary levels, with no state between calls. mergeSuitOfLevel() carries the central
 * decision: the picture name and the list of a suit's levels both start from it. Names and
 * pictures of winds and dragons come from tables indexed by the distance from the suit's first
 * level, so a moved boundary needs its table changed with it.
 */
#include "bump/rules/TileLadder.h"

namespace {

// The first level of each suit above bing, and the rungs per numbered suit.
constexpr std::int64_t kFirstBamboo = 5;
constexpr std::int64_t kFirstWan = 9;
constexpr std::int64_t kFirstWind = 13;
constexpr std::int64_t kLastWind = 16;
constexpr std::int64_t kFirstDragon = 17;
constexpr std::int64_t kRungsPerNumberedSuit = 4;

// In level order: 13 is East at index 0, 16 is North at index 3. The asset tables below follow the
// same order.
constexpr std::array<const char*, 4> kWindNames{"East", "South", "West", "North"};
constexpr std::array<const char*, 3> kDragonNames{"Red Dragon", "Green Dragon", "White Dragon"};
constexpr std::array<const char*, 4> kWindAssets{"east", "south", "west", "north"};
constexpr std::array<const char*, 3> kDragonAssets{"red", "green", "white"};

}  // namespace

const char* mergeSuitNameLiteral(MergeSuit suit) {
    switch (suit) {
        case MergeSuit::bing:
            return "Bing";
        case MergeSuit::bamboo:
            return "Bamboo";
        case MergeSuit::wan:
            return "Wan";
        case MergeSuit::wind:
            return "Winds";
        case MergeSuit::dragon:
            return "Dragons";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "";
}

MergeSuit mergeSuitOfLevel(std::int64_t level) {
    if (level < kFirstBamboo) {
        return MergeSuit::bing;
    }
    if (level < kFirstWan) {
        return MergeSuit::bamboo;
    }
    if (level < kFirstWind) {
        return MergeSuit::wan;
    }
    if (level <= kLastWind) {
        return MergeSuit::wind;
    }
    return MergeSuit::dragon;
}

std::optional<std::int64_t> mergeFaceNumber(std::int64_t level) {
    if (level >= kFirstWind) {
        return std::nullopt;
    }
    // Has to come before the shift: level 0 would give -1 % 4 = -1, and a negative shift is
    // undefined.
    if (level <= kMergeEmptyLevel) {
        return 0;
    }
    // Level 7 gives 6 % 4 = 2, so 1 << 2 = 4; level 12 gives 11 % 4 = 3, so 8.
    return std::int64_t{1} << ((level - 1) % kRungsPerNumberedSuit);
}

std::int64_t mergeTileValue(std::int64_t level) {
    // Level 63 still fits as 2^62; level 12 gives 2^11 = 2048.
    if (level < 1 || level > 63) {
        return 0;
    }
    return std::int64_t{1} << (level - 1);
}

std::optional<const char*> mergeHonourNameLiteral(std::int64_t level) {
    if (level >= kFirstWind && level <= kLastWind) {
        return kWindNames[static_cast<std::size_t>(level - kFirstWind)];
    }
    // Unlike mergeSuitOfLevel(), this stops at the top level, which keeps the index within the
    // three names.
    if (level >= kFirstDragon && level <= kMergeTopLevel) {
        return kDragonNames[static_cast<std::size_t>(level - kFirstDragon)];
    }
    return std::nullopt;
}

std::string mergeTileAssetName(std::int64_t level) {
    switch (mergeSuitOfLevel(level)) {
        case MergeSuit::bing:
            return "trad_dot_" + std::to_string(mergeFaceNumber(level).value_or(0));
        case MergeSuit::bamboo:
            return "trad_bam_" + std::to_string(mergeFaceNumber(level).value_or(0));
        case MergeSuit::wan:
            return "trad_char_" + std::to_string(mergeFaceNumber(level).value_or(0));
        case MergeSuit::wind:
            return std::string("trad_wind_") +
                   kWindAssets[static_cast<std::size_t>(level - kFirstWind)];
        case MergeSuit::dragon:
            // Levels above the top are no tile; they show the top tile's picture.
            const auto index = level > kMergeTopLevel
                                   ? kDragonAssets.size() - 1
                                   : static_cast<std::size_t>(level - kFirstDragon);
            return std::string("trad_drag_") + kDragonAssets[index];
    }
    return {};
}

std::vector<std::int64_t> mergeLevelsOfSuit(MergeSuit suit) {
    std::vector<std::int64_t> levels;
    // Starts at 1 because level 0 also counts as bing, and ends at the top because dragon has no
    // upper bound.
    for (std::int64_t level = 1; level <= kMergeTopLevel; ++level) {
        if (mergeSuitOfLevel(level) == suit) {
            levels.push_back(level);
        }
    }
    return levels;
}
