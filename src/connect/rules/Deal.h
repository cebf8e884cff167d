#pragma once
// Dealing a new Connect board: the board's font and face background, the positions of its
// layout, face pairs spread over them, and re-deals until a first move exists.
//
// With a seed every choice comes from the board's seeded generator in one fixed order (font,
// face background, one shuffle of the base face list per pass, the shuffle of the deal list, then
// the draws of any re-deals), so two boards with the same settings and seed are identical.

#include <string>
#include <vector>

#include "connect/rules/BoardLayouts.h"
#include "connect/rules/ConnectBoard.h"
#include "connect/rules/ConnectTypes.h"
#include "connect/rules/Draws.h"

namespace connect {

// count face names of the set: every face once, in a shuffled order, before any face repeats.
std::vector<std::string> faceNames(TileSet set, std::size_t count, DrawSource& draws);

// Fresh tiles on the positions (duplicates and an odd last position dropped), each face on an
// even number of tiles, sorted by layer with the deal order kept within a layer.
std::vector<DivozizTile> dealTiles(const std::vector<Position>& positions, TileSet set,
                                   DrawSource& draws, const TileIdSource& newId);

struct BoardSettings {
    BoardShape shape = BoardShape::macLandscape;
    Difficulty difficulty = Difficulty::easy;
    LayoutType layoutType = LayoutType::square;
    bool is3DMode = false;
    bool isHardMode = false;
    TileSet tileSet = TileSet::traditional;
};

struct DealtBoard {
    std::string font;
    std::string tileBackground;
    ConnectBoard board;
    int reshuffles = 0;  // re-deals made to find a first move
};

DealtBoard dealBoard(const BoardSettings& settings, DrawSource& draws, const TileIdSource& newId);

}  // namespace connect
