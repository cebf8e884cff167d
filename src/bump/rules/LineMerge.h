#pragma once
// How one line of a Bump move is read and merged, shared by the played move, the simulated slide
// and the move search so that the three can never disagree.

#include <array>
#include <cstdint>

#include "bump/rules/TileLadder.h"

enum class MergeDirection : int { left = 0, right = 1, up = 2, down = 3 };

// The largest board side the rules take.
inline constexpr int kMergeMaxSide = 16;

// Line i of a move, read from its leading edge (the side the tiles move towards): position k of
// the line is cell start + k * step.
struct MergeLine {
    int start;
    int step;
};

constexpr MergeLine mergeLineOf(MergeDirection direction, int n, int i) {
    switch (direction) {
        case MergeDirection::left:
            return {i * n, 1};
        case MergeDirection::right:
            return {i * n + (n - 1), -1};
        case MergeDirection::up:
            return {i, n};
        case MergeDirection::down:
            return {(n - 1) * n + i, -n};
    }
    return {i * n, 1};
}

// Walks the tiles of one line (empty cells already skipped, leading edge first) and emits each
// output in order: emit(level, first source, second source or -1). Two equal neighbours below the
// top merge into the next level; a tile merges at most once and a merged tile not again.
template <class Level, class Emit>
constexpr void mergeLineTiles(const Level* tiles, int count, Emit&& emit) {
    int j = 0;
    while (j < count) {
        const Level level = tiles[j];
        if (j + 1 < count && tiles[j + 1] == level && level < kMergeTopLevel) {
            emit(static_cast<Level>(level + 1), j, j + 1);
            j += 2;
        } else {
            emit(level, j, -1);
            j += 1;
        }
    }
}

// Merges one line of a board of side n (at most kMergeMaxSide): emits every output, leading edge
// first, as emit(level, target cell, first source cell, second source cell or -1) and returns how
// many there were. The caller empties the rest of the line.
template <class Level, class Emit>
constexpr int mergeBoardLine(const Level* cells, int n, MergeLine line, Emit&& emit) {
    std::array<Level, kMergeMaxSide> tiles{};
    std::array<int, kMergeMaxSide> sources{};
    int count = 0;
    for (int k = 0; k < n; ++k) {
        const int cell = line.start + k * line.step;
        if (cells[cell] != kMergeEmptyLevel) {
            tiles[static_cast<std::size_t>(count)] = cells[cell];
            sources[static_cast<std::size_t>(count)] = cell;
            ++count;
        }
    }
    int position = 0;
    mergeLineTiles(tiles.data(), count, [&](Level level, int first, int second) {
        emit(level, line.start + position * line.step, sources[static_cast<std::size_t>(first)],
             second < 0 ? -1 : sources[static_cast<std::size_t>(second)]);
        ++position;
    });
    return position;
}
