#pragma once
// The value types every Bump screen reads from the game model: a drawn tile, a spark burst, the
// move arrow and the new-suit toast.

#include <QUuid>
#include <cstdint>

#include "bump/rules/MergeGame.h"
#include "bump/rules/TileLadder.h"

enum class MergeOutcome { playing = 0, won = 1, lost = 2 };

// One drawn tile. Its id is unique within the model and never reused, so a view keeps the same
// item for a tile while it slides; a merge makes a new tile (its two sources die) and a rebuilt
// board makes new tiles throughout.
struct MergeBoardTile {
    int id = 0;
    std::int64_t level = 0;
    // The cell the tile stands on, or slides to.
    int index = 0;
    // Merged away: slides into its merge cell and goes when the move settles.
    bool dying = false;
    // Made by a merge.
    bool merged = false;
    // Spawned.
    bool fresh = false;
    friend bool operator==(const MergeBoardTile&, const MergeBoardTile&) = default;
};

struct MergeSpark {
    QUuid id;
    int index = 0;
    int intensity = 0;
    std::int64_t level = 0;
    friend bool operator==(const MergeSpark&, const MergeSpark&) = default;
};

struct MergeMoveFlash {
    QUuid id;
    MergeDirection direction = MergeDirection::left;
    friend bool operator==(const MergeMoveFlash&, const MergeMoveFlash&) = default;
};

struct MergeLevelUp {
    QUuid id;
    MergeSuit suit = MergeSuit::bing;
    std::int64_t level = 0;
    friend bool operator==(const MergeLevelUp&, const MergeLevelUp&) = default;
};
