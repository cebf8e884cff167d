#pragma once
// Discard advice: after a draw the hand holds one tile more than a waiting hand, and every
// distinct kind it holds is ranked as the tile to throw away. A discard that leaves a waiting hand
// ranks above every one that does not; then more unseen winning tiles, then the better shape.
// The hint odds turn the unseen winning tiles into the chance of drawing one in time.

#include <cstdint>
#include <span>
#include <vector>

#include "classic-solo/rules/SoloTile.h"

struct SoloDiscardCandidate {
    SoloTile tile;                // the kind thrown away
    std::vector<SoloTile> waits;  // what the rest would wait on, in kind order
    std::int64_t live = 0;        // unseen copies of those waits
    std::int64_t score = 0;       // the ranking key

    friend bool operator==(const SoloDiscardCandidate&, const SoloDiscardCandidate&) = default;
};

inline constexpr std::int64_t kWaitingDiscardScore = 1'000'000;
inline constexpr std::int64_t kLiveWinnerWeight = 1000;

// One candidate per distinct kind of the hand (seasons included), best first. `sets` is the
// number of sets the hand still needs; `seen` counts the copies of each kind already in sight.
std::vector<SoloDiscardCandidate> rankDiscards(std::span<const SoloTile> hand, int sets,
                                               const SoloTileCounts& seen);
// The chance that one of `live` winning copies comes within the next min(drawsLeft, wallCount)
// draws from a wall of `wallCount` unknown tiles: 0 when any of them is 0 or less.
double hintOdds(std::int64_t live, std::int64_t wallCount, std::int64_t drawsLeft);
