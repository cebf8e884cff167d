/*
 * Turns board settings into a playable board in one pass from positions to faces to tiles.
 * dealBoard draws the cosmetic choices, has dealTiles fill the layout, then re-deals until a move
 * exists or the retry limit is reached. dealTiles gets one face per pair from faceNames, doubles
 * that list and shuffles it over the positions. The same draw source runs through every step, so
 * adding or moving a draw changes all later results.
 */
#include "connect/rules/Deal.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace connect {

std::vector<std::string> faceNames(TileSet set, std::size_t count, DrawSource& draws) {
    const auto& base = faceList(set);
    std::vector<std::string> result;
    result.reserve(count + base.size());
    while (result.size() < count) {
        auto pass = base;
        randomShuffle(draws, pass);
        // Whole passes are appended and the surplus cut afterwards: with 36 base faces and a count
        // of 50, two passes give 72 names and the last 22 go.
        result.insert(result.end(), std::make_move_iterator(pass.begin()),
                      std::make_move_iterator(pass.end()));
    }
    result.resize(count);
    return result;
}

std::vector<DivozizTile> dealTiles(const std::vector<Position>& positions, TileSet set,
                                   DrawSource& draws, const TileIdSource& newId) {
    // Step 1. The first occurrence of a position wins.
    std::vector<Position> unique;
    unique.reserve(positions.size());
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& p : positions) {
        if (seen.insert({p.x, p.y, p.z}).second) {
            unique.push_back(p);
        }
    }
    // Step 2. Pairs only: an odd last position is dropped (the stacked classic turtle loses its
    // cap tile this way on every difficulty).
    if (unique.size() % 2 == 1) {
        unique.pop_back();
    }
    // Step 3 to 5. Every face twice, shuffled.
    const std::size_t pairs = unique.size() / 2;
    auto deal = faceNames(set, pairs, draws);
    deal.reserve(2 * pairs);
    // The bound is the old length, since the list grows here: A, B, C becomes A, B, C, A, B, C.
    for (std::size_t i = 0; i < pairs; ++i) {
        deal.push_back(deal[i]);
    }
    randomShuffle(draws, deal);
    // Step 6 and 7.
    std::vector<DivozizTile> tiles;
    tiles.reserve(unique.size());
    for (std::size_t i = 0; i < unique.size(); ++i) {
        DivozizTile tile;
        tile.id = newId();
        tile.val = std::move(deal[i]);
        tile.x = unique[i].x;
        tile.y = unique[i].y;
        tile.z = unique[i].z;
        tiles.push_back(std::move(tile));
    }
    // Ids and faces were given out in position order, so sorting moves finished tiles and changes
    // no pairing.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const DivozizTile& a, const DivozizTile& b) { return a.z < b.z; });
    return tiles;
}

DealtBoard dealBoard(const BoardSettings& settings, DrawSource& draws, const TileIdSource& newId) {
    DealtBoard dealt;
    dealt.font = std::string(randomElement(draws, kBoardFonts).value_or(kDefaultFont));
    dealt.tileBackground =
        std::string(randomElement(draws, kTileBackgrounds).value_or(kDefaultTileBackground));
    const BoardGeometry geometry{settings.shape, settings.difficulty, settings.is3DMode};
    const auto positions =
        boardPositions(settings.shape, settings.layoutType, settings.difficulty, settings.is3DMode);
    dealt.board = ConnectBoard(geometry, dealTiles(positions, settings.tileSet, draws, newId));
    dealt.board.setHardMode(settings.isHardMode);
    dealt.board.updateCoveredFlags();
    // The limit is tested first, so a count equal to it does not tell whether the last re-deal
    // opened a move.
    while (dealt.reshuffles < kMaxReshuffleRetries && !dealt.board.hasAvailableMoves()) {
        dealt.board.reshuffleFreeTiles(draws);
        ++dealt.reshuffles;
    }
    return dealt;
}

}  // namespace connect
