#pragma once
// Small fixtures for the Bump rules tests: a game on a given board, and positions from seeded
// games.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bump/rules/MergeGame.h"

namespace bumptest {

// A game on the given cells (row-major), with the given generator state and all counters 0.
inline MergeGame boardOf(int n, std::vector<std::int64_t> cells, std::uint64_t rngState = 1) {
    MergeGame game(n, 0);
    MergeGame::Snapshot snapshot{std::move(cells), 0, 0, 0, MergeRNG(rngState)};
    if (!game.restore(snapshot)) {
        throw std::invalid_argument("board of the wrong size or off the ladder");
    }
    return game;
}

// Positions met in seeded games that pick their directions at random (from their own
// generator), one every `every` moves; a game that sticks is followed by the next seed.
inline std::vector<MergeGame> seededPositions(int n, std::size_t count, std::uint64_t seed,
                                              int every = 7) {
    std::vector<MergeGame> positions;
    MergeRNG picks(seed ^ 0x5eed);
    for (std::uint64_t game = 0; positions.size() < count; ++game) {
        MergeGame board(n, seed + game);
        for (int played = 1; board.canMove() && positions.size() < count; ++played) {
            board.move(kAllMergeDirections[randomBounded(picks, 4)]);
            if (played % every == 0) {
                positions.push_back(board);
            }
        }
    }
    return positions;
}

// Boards of random levels across the whole ladder (top levels included), about a third empty.
inline std::vector<MergeGame> randomLevelBoards(int n, std::size_t count, std::uint64_t seed) {
    std::vector<MergeGame> boards;
    MergeRNG rng(seed);
    for (std::size_t b = 0; b < count; ++b) {
        std::vector<std::int64_t> cells(static_cast<std::size_t>(n * n));
        for (auto& level : cells) {
            level =
                randomBounded(rng, 3) == 0 ? 0 : randomInRange<MergeRNG, std::int64_t>(rng, 1, 20);
        }
        boards.push_back(boardOf(n, std::move(cells)));
    }
    return boards;
}

}  // namespace bumptest
