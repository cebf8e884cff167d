#pragma once
// The faan scorer's core: every reading of a winning hand as sets and a pair, the patterns of one
// reading, the best reading, and the early-win points. The callers (the Solo model, the Classic
// tables) add their own items (self-drawn, seasons, kongs, ...) and the multiplier.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "classic-solo/rules/HandAnalysis.h"
#include "classic-solo/rules/SoloMeld.h"
#include "classic-solo/rules/SoloScore.h"

// One way to read the concealed tiles: sets from the lowest starting tile up, and the pair.
struct SoloReading {
    std::vector<SoloSet> sets;
    std::optional<SoloTile> pair;

    friend bool operator==(const SoloReading&, const SoloReading&) = default;
};

// Every distinct reading of the tiles (seasons removed by the caller) as sets and one pair, by
// ascending pair tile; none when some tile is left over for every pair.
std::vector<SoloReading> handStructures(std::span<const SoloTile> tiles);
// Appends to `result` every way to finish reading `counts` as sets after `sets`. `kinds` are the
// table's tiles in ascending order. `counts` and `sets` are as they were when it returns.
void enumerateMelds(SoloTileCounts& counts, std::vector<SoloSet>& sets,
                    std::optional<SoloTile> pair, std::span<const SoloTile> kinds,
                    std::vector<SoloReading>& result);
// The pattern items of one reading. `allTiles` is the concealed tiles without seasons followed by
// the tiles of every exposed meld; `seatWind` is 0-3 (East to North).
std::vector<SoloScoreItem> patternItems(std::span<const SoloSet> sets, std::optional<SoloTile> pair,
                                        std::span<const SoloMeld> exposed,
                                        std::span<const SoloTile> allTiles, int seatWind);
// The pattern items of the reading worth the most faan (the first of equals).
std::vector<SoloScoreItem> bestPatternItems(std::span<const SoloTile> concealed,
                                            std::span<const SoloMeld> exposed, int seatWind);
// Up to 40 flat points for what is left of a budget: 40 × min(left / budget, 1), rounded.
std::int64_t earlyWinPoints(std::int64_t unitsLeft, std::int64_t budget);
// The wind's name ("East 東" for 0 ... "North 北" for any value from 3).
SoloText windName(int wind);
