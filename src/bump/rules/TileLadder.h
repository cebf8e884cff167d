#pragma once
// The ladder of Bump tiles: 19 levels in five suits. Two equal tiles that bump together become the
// tile one rung higher; 8 Wan (level 12) wins Classic and the White Dragon (level 19) is the top,
// which never merges. Everything here is a pure function of a level; the localised names live
// with the model (MergeTileNames.h), which looks the English literals below up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// 0 marks an empty cell; 1 to 19 are the tiles.
inline constexpr std::int64_t kMergeEmptyLevel = 0;
inline constexpr std::int64_t kMergeTopLevel = 19;
// 8 Wan, value 2048: the Classic win.
inline constexpr std::int64_t kMergeWinLevel = 12;

enum class MergeSuit : int { bing = 0, bamboo = 1, wan = 2, wind = 3, dragon = 4 };

inline constexpr std::array<MergeSuit, 5> kAllMergeSuits{
    MergeSuit::bing, MergeSuit::bamboo, MergeSuit::wan, MergeSuit::wind, MergeSuit::dragon};

constexpr int mergeSuitRaw(MergeSuit suit) {
    return static_cast<int>(suit);
}

// None for a raw value outside 0-4.
constexpr std::optional<MergeSuit> mergeSuitFromRaw(std::int64_t raw) {
    if (raw < 0 || raw >= static_cast<std::int64_t>(kAllMergeSuits.size())) {
        return std::nullopt;
    }
    return kAllMergeSuits[static_cast<std::size_t>(raw)];
}

// The English display name of a suit ("Bing", ..., "Winds", "Dragons"), the key of its lookup.
const char* mergeSuitNameLiteral(MergeSuit suit);

// Below 5 bing (0 and negative levels included), below 9 bamboo, below 13 wan, up to 16 wind,
// otherwise dragon.
MergeSuit mergeSuitOfLevel(std::int64_t level);

// 1, 2, 4, 8 within each numbered suit; none above 12 (winds and dragons carry no number); 0 for
// the empty level and below.
std::optional<std::int64_t> mergeFaceNumber(std::int64_t level);

// 2^(level - 1): the number printed on the tile and the points its merge earns. 0 for the empty
// level and for anything outside 1-63 (2^63 does not fit the signed score).
std::int64_t mergeTileValue(std::int64_t level);

// The English name of a wind or dragon level ("East", ..., "White Dragon"); none for the
// numbered levels, whose names are the face number and the suit name.
std::optional<const char*> mergeHonourNameLiteral(std::int64_t level);

// The picture of a level: "trad_dot_4", "trad_char_8", "trad_wind_south", "trad_drag_white", ...
std::string mergeTileAssetName(std::int64_t level);

// The tile levels of a suit in rising order: four each, three for the dragons.
std::vector<std::int64_t> mergeLevelsOfSuit(MergeSuit suit);
