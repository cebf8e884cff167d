#pragma once
// Walls laid out by hand for Solo games: the deal, the draws in order and the kong replacements,
// with the rest of a full wall between them.

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "TileNotation.h"
#include "classic-solo/rules/SoloGame.h"

namespace solo::testing {

// Ids 1, 2, 3, ... in their first two bytes.
inline SoloGame::IdSource countingIds() {
    auto next = std::make_shared<int>(0);
    return [next] {
        SoloGame::ID id{};
        ++*next;
        id[0] = static_cast<std::uint8_t>(*next & 0xff);
        id[1] = static_cast<std::uint8_t>(*next >> 8);
        return id;
    };
}

// A wall whose deal is `hand`, whose regular draws come in the order of `draws` (the deal's own
// draw first), and whose front (the replacements of kongs) reads `front`; the rest of a full wall
// lies between them, unless `fill` is false.
inline std::vector<SoloTile> wallFor(std::string_view hand, std::string_view draws,
                                     std::string_view front = "", bool fill = true) {
    const std::vector<SoloTile> dealt = tiles(hand);
    const std::vector<SoloTile> drawn = tiles(draws);
    const std::vector<SoloTile> replacements = tiles(front);
    std::vector<SoloTile> rest;
    if (fill) {
        SoloTileCounts used;
        for (const std::vector<SoloTile>* list : {&dealt, &drawn, &replacements}) {
            for (SoloTile t : *list) {
                used.add(t);
            }
        }
        for (SoloTile t : SoloTile::fullWall()) {
            if (used[t] > 0) {
                used.remove(t);
            } else {
                rest.push_back(t);
            }
        }
    }
    std::vector<SoloTile> wall = replacements;
    wall.insert(wall.end(), rest.begin(), rest.end());
    wall.insert(wall.end(), drawn.rbegin(), drawn.rend());
    wall.insert(wall.end(), dealt.begin(), dealt.end());
    return wall;
}

// Draws that never complete the hands of these tests: the honours and then bamboo.
inline constexpr std::string_view kDeadDraws =
    "1111z 2222z 3333z 4444z 5555z 6666z 7777z 111s 222s 333s 444s";

}  // namespace solo::testing
