#pragma once
// Hand analysis shared by every Classic mode: completeness, the best split into sets and a pair,
// waits, live outs, kong offers and the order of discard candidates.
//
// A set is a pung (three equal tiles) or a run (three consecutive ranks of one suit); winds and
// dragons form pungs only, seasons never belong to a set or a pair. Everything here is a pure
// function; the models and bots call it after every draw, discard and claim, so it is kept cheap.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classic-solo/rules/SoloTile.h"

// A set as three tiles: `t, t, t` for a pung, `t`, the next rank and the one after for a run.
using SoloSet = std::array<SoloTile, 3>;

struct SoloHandStructure {
    static constexpr int kSetWeight = 10;
    static constexpr int kPairWeight = 1;

    std::vector<SoloSet> melds;
    std::optional<std::array<SoloTile, 2>> pair;

    // More sets always win; among equal numbers of sets a pair wins.
    int score() const {
        return kSetWeight * static_cast<int>(melds.size()) + (pair ? kPairWeight : 0);
    }
    friend bool operator==(const SoloHandStructure&, const SoloHandStructure&) = default;
};

// The memo of one best-split search: each sub-table is searched once.
class SoloHandMemo {
public:
    SoloHandMemo();
    ~SoloHandMemo();
    SoloHandMemo(const SoloHandMemo&) = delete;
    SoloHandMemo& operator=(const SoloHandMemo&) = delete;

    struct Table;
    Table& table() { return *m_table; }

private:
    std::unique_ptr<Table> m_table;
};

// Whether every tile of the table forms sets (true for an empty table).
bool splitsIntoSets(const SoloTileCounts& counts);
// Whether the tiles are a complete hand of `sets` sets and a pair (3 × sets + 2 tiles, no season).
bool isCompleteHand(std::span<const SoloTile> tiles, int sets);
// The best split of the tiles into sets and a pair; seasons are ignored.
SoloHandStructure bestHandStructure(std::span<const SoloTile> tiles);
SoloHandStructure searchHandStructure(const SoloTileCounts& counts, bool pairWanted,
                                      SoloHandMemo& memo);
// The text that names a table and the pair flag: "0:2,10:1P" for a pair of 1 of characters and
// one 2 of bamboo with a pair still wanted. The search keys its memo by the table itself.
std::string handMemoKey(const SoloTileCounts& counts, bool pairWanted);
// Each distinct tile with its copies, in input order.
std::map<SoloTile, std::vector<SoloTile>> groupTilesByKind(std::span<const SoloTile> tiles);
// The kinds held four or more times, ascending (seasons never).
std::vector<SoloTile> kongCandidates(std::span<const SoloTile> tiles);
// The playing kinds, in kind order, that complete a hand of 3 × sets + 1 tiles; empty for any
// other size or a hand holding a season. A kind already held four times can be listed.
std::vector<SoloTile> handWaits(std::span<const SoloTile> tiles, int sets);
std::vector<SoloTile> handWaits(const SoloTileCounts& hand, int sets);
// How many unseen tiles could still improve the hand's pairs and partial runs; `seen` counts the
// copies of each kind already in sight.
int liveOuts(std::span<const SoloTile> tiles, const SoloTileCounts& seen);
int liveOuts(const SoloTileCounts& hand, const SoloTileCounts& seen);

// Orders discard-candidate records (anything with `tile` and `score`) best first: the higher
// score, then the lower order index.
template <class Candidate>
void sortCandidatesByScore(std::vector<Candidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.score != b.score) {
                             return a.score > b.score;
                         }
                         return a.tile.orderIndex() < b.tile.orderIndex();
                     });
}
