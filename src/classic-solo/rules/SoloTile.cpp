/*
 * Lists the playing kinds, builds an ordered wall from them and names a tile for asset lookup and
 * for display. The naming methods choose a table by the tile's kind and index it by payload, or by
 * suit for number tiles, so the order of the table entries must match the tile encoding.
 */
#include "classic-solo/rules/SoloTile.h"

#include <algorithm>

namespace {

// Both suit tables share one index, so their entries must be reordered together.
constexpr std::array<const char*, 3> kSuitAssetPrefixes{"trad_char_", "trad_bam_", "trad_dot_"};
constexpr std::array<const char*, 3> kSuitNames{"Character", "Bamboo", "Circle"};
constexpr std::array<const char*, 4> kWindAssetNames{"trad_wind_east", "trad_wind_south",
                                                     "trad_wind_west", "trad_wind_north"};
constexpr std::array<const char*, 4> kWindNames{"East", "South", "West", "North"};
constexpr std::array<const char*, 3> kDragonAssetNames{"trad_drag_red", "trad_drag_green",
                                                       "trad_drag_white"};
constexpr std::array<const char*, 3> kDragonNames{"Red", "Green", "White"};
constexpr std::array<const char*, 4> kSeasonAssetNames{"trad_spring", "trad_summer", "trad_autumn",
                                                       "trad_winter"};
constexpr std::array<const char*, 4> kSeasonNames{"Spring", "Summer", "Autumn", "Winter"};

}  // namespace

// Built on the first call, once even if several threads arrive together, then shared by reference.
// Each kind sits at the index equal to its code.
const std::array<SoloTile, SoloTile::kPlayingKindCount>& SoloTile::allKinds() {
    static const std::array<SoloTile, kPlayingKindCount> kinds = [] {
        std::array<SoloTile, kPlayingKindCount> list;
        for (int code = 0; code < kPlayingKindCount; ++code) {
            list[static_cast<std::size_t>(code)] = SoloTile(code);
        }
        return list;
    }();
    return kinds;
}

// Copies of a kind lie next to each other and the seasons come last, one of each, so the caller
// must shuffle before dealing.
std::vector<SoloTile> SoloTile::fullWall() {
    std::vector<SoloTile> wall;
    wall.reserve(kWallSize);
    for (SoloTile kind : allKinds()) {
        wall.insert(wall.end(), kCopiesPerKind, kind);
    }
    for (int s = 0; s < kSeasons; ++s) {
        wall.push_back(season(s));
    }
    return wall;
}

std::string SoloTile::assetName() const {
    const auto p = static_cast<std::size_t>(payload());
    switch (kind()) {
        case Kind::number:
            return kSuitAssetPrefixes[static_cast<std::size_t>(suit())] + std::to_string(rank());
        case Kind::wind:
            return kWindAssetNames[p];
        case Kind::dragon:
            return kDragonAssetNames[p];
        case Kind::season:
            return kSeasonAssetNames[p];
    }
    // Reached only when the kind matches no case. Leaving out a default lets the compiler warn
    // about an enumerator that was not handled.
    return {};
}

std::string SoloTile::displayName() const {
    const auto p = static_cast<std::size_t>(payload());
    switch (kind()) {
        case Kind::number:
            return std::to_string(rank()) + " " + kSuitNames[static_cast<std::size_t>(suit())];
        case Kind::wind:
            // The explicit string is needed because two character pointers cannot be joined with
            // +; the number case starts from a string already.
            return std::string(kWindNames[p]) + " Wind";
        case Kind::dragon:
            return std::string(kDragonNames[p]) + " Dragon";
        case Kind::season:
            return std::string(kSeasonNames[p]) + " (bonus)";
    }
    return {};
}

// Sorts in place by the tile type's own less-than order.
void sortTiles(std::vector<SoloTile>& tiles) {
    std::sort(tiles.begin(), tiles.end());
}
