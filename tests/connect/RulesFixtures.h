#pragma once
// Small boards drawn as text for the Connect rules tests.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "connect/rules/ConnectBoard.h"
#include "connect/rules/Draws.h"

namespace connect::testing {

// Ids 1, 2, 3, ... in the order tiles are made.
inline TileIdSource countingIds() {
    auto next = std::make_shared<std::uint64_t>(0);
    return [next] { return TileId{0, ++*next}; };
}

// A flat board from rows of cells: '.' is empty, '#' a wall tile with a face of its own, any
// other character a tile whose face is that character. Cell (r, c) stands at (2c, 2r, 0).
inline std::vector<DivozizTile> flatTiles(const std::vector<std::string>& rows) {
    std::vector<DivozizTile> tiles;
    std::uint64_t id = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char cell = rows[r][c];
            if (cell == '.') {
                continue;
            }
            DivozizTile tile;
            tile.id = TileId{0, ++id};
            tile.val = cell == '#' ? "wall_" + std::to_string(id) : std::string(1, cell);
            tile.x = 2 * static_cast<int>(c);
            tile.y = 2 * static_cast<int>(r);
            tiles.push_back(tile);
        }
    }
    return tiles;
}

inline DivozizTile tileAt(int x, int y, int z, std::string face, std::uint64_t id) {
    DivozizTile tile;
    tile.id = TileId{0, id};
    tile.val = std::move(face);
    tile.x = x;
    tile.y = y;
    tile.z = z;
    return tile;
}

// The n-th tile (from 0) with this face.
inline const DivozizTile& withFace(const ConnectBoard& board, const std::string& face, int n = 0) {
    for (const auto& tile : board.tiles()) {
        if (tile.val == face && n-- == 0) {
            return tile;
        }
    }
    throw std::out_of_range("no tile with face " + face);
}

// Words from a seeded generator, counting how many were drawn.
struct CountedWords {
    SeededRandomNumberGenerator rng;
    int drawn = 0;
    explicit CountedWords(std::uint64_t seed) : rng(SeededRandomNumberGenerator::fromSeed(seed)) {}
    DrawSource source() {
        return DrawSource([this] {
            ++drawn;
            return rng.next();
        });
    }
};

inline const BoardGeometry kLandscapeEasyFlat{BoardShape::macLandscape, Difficulty::easy, false};
inline const BoardGeometry kLandscapeMediumFlat{BoardShape::macLandscape, Difficulty::medium,
                                                false};
inline const BoardGeometry kClassicEasyStacked{BoardShape::classicSquare, Difficulty::easy, true};

// A stuck stack: four bottom tiles under one cap, the fourth removed; one free tile, four live
// tiles, four bottom places.
inline ConnectBoard stuckStack() {
    std::vector<DivozizTile> tiles = {tileAt(0, 0, 0, "a", 1), tileAt(2, 0, 0, "b", 2),
                                      tileAt(0, 2, 0, "a", 3), tileAt(2, 2, 0, "x", 4),
                                      tileAt(1, 1, 1, "b", 5)};
    tiles[3].isEmpty = true;
    ConnectBoard board(kClassicEasyStacked, tiles);
    board.updateCoveredFlags();
    return board;
}

}  // namespace connect::testing
