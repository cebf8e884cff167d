/*
 * Both questions asked of a hand run on the same count table. The yes-or-no check takes out each
 * possible pair and then peels sets off the lowest tile until nothing is left, and the waits come
 * from putting every kind through it. The best partial reading instead searches recursively over
 * leaving out, triplet, run and pair, sharing a memo within one call. Subtracting leaves zero
 * entries in the tables, so every reader must skip them.
 */
#pragma once
// The hand analysis written again, step by step as the rules describe it, over a plain ordered
// dictionary and without any shortcut: the fast library code must agree with it on every hand.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "classic-solo/rules/HandAnalysis.h"

namespace reference {

using Table = std::map<int, int>;  // order index -> count; zero entries count as absent

inline Table tableOf(const std::vector<SoloTile>& list) {
    Table table;
    for (SoloTile t : list) {
        ++table[t.orderIndex()];
    }
    return table;
}

// Relies on the map's ascending keys: the first entry with a positive count is the lowest tile.
// Empty when nothing is left, which both recursions take as their end.
inline std::optional<int> lowest(const Table& table) {
    for (const auto& [code, count] : table) {
        if (count > 0) {
            return code;
        }
    }
    return std::nullopt;
}

inline bool held(const Table& table, int code) {
    const auto it = table.find(code);
    return it != table.end() && it->second > 0;
}

// Indexes below 27 are suits of nine, so a run may start only at the first seven places. Index 7
// is refused because 7, 8, 9 would cross into the next suit.
inline bool runFrom(const Table& table, int code) {
    return code < 27 && code % 9 <= 6 && held(table, code + 1) && held(table, code + 2);
}

inline bool splitsIntoSets(Table table) {
    const auto t = lowest(table);
    if (!t) {
        return true;
    }
    // No lower tile remains, so the lowest one can only be in a triplet or start a run. If the
    // triplet fails, the run is still tried on the untouched table: 1-1-1-2-2-2-3-3-3 splits
    // either way.
    if (table[*t] >= 3) {
        Table rest = table;
        rest[*t] -= 3;
        if (splitsIntoSets(rest)) {
            return true;
        }
    }
    if (runFrom(table, *t)) {
        for (int k = 0; k < 3; ++k) {
            --table[*t + k];
        }
        return splitsIntoSets(table);
    }
    return false;
}

inline bool isCompleteHand(const std::vector<SoloTile>& list, int n) {
    if (static_cast<int>(list.size()) != 3 * n + 2) {
        return false;
    }
    for (SoloTile t : list) {
        if (t.isSeason()) {
            return false;
        }
    }
    const Table table = tableOf(list);
    for (const auto& [code, count] : table) {
        if (count >= 2) {
            Table rest = table;
            rest[code] -= 2;
            if (splitsIntoSets(rest)) {
                return true;
            }
        }
    }
    return false;
}

inline std::vector<SoloTile> handWaits(const std::vector<SoloTile>& list, int n) {
    std::vector<SoloTile> waits;
    if (static_cast<int>(list.size()) != 3 * n + 1) {
        return waits;
    }
    for (SoloTile x : SoloTile::allKinds()) {
        // Copies already held are not counted, so a kind held four times can still be a wait.
        auto with = list;
        with.push_back(x);
        if (isCompleteHand(with, n)) {
            waits.push_back(x);
        }
    }
    return waits;
}

// Zero entries are dropped so that equal hands reached by different removals share a key. The pair
// flag belongs in it because the same tiles may score less once the pair is spent.
inline std::string key(const Table& table, bool pair) {
    SoloTileCounts counts;
    for (const auto& [code, count] : table) {
        if (count > 0) {
            counts.set(*SoloTile::fromOrderIndex(code), count);
        }
    }
    return handMemoKey(counts, pair);
}

inline SoloHandStructure search(const Table& table, bool pair,
                                std::map<std::string, SoloHandStructure>& memo) {
    const auto low = lowest(table);
    if (!low) {
        return {};
    }
    const std::string k = key(table, pair);
    if (const auto found = memo.find(k); found != memo.end()) {
        return found->second;
    }
    const int t = *low;
    const SoloTile tile = *SoloTile::fromOrderIndex(t);
    Table rest = table;
    --rest[t];
    // The starting point leaves one copy of the lowest tile unused. Later candidates must score
    // strictly more, so a tie keeps the earlier of leaving out, triplet, run and pair.
    SoloHandStructure best = search(rest, pair, memo);
    auto consider = [&best](SoloHandStructure candidate) {
        if (candidate.score() > best.score()) {
            best = std::move(candidate);
        }
    };
    if (table.at(t) >= 3) {
        rest = table;
        rest[t] -= 3;
        auto candidate = search(rest, pair, memo);
        // Added after the recursion returns, so the meld with the lowest tile comes last in the
        // list.
        candidate.melds.push_back({tile, tile, tile});
        consider(std::move(candidate));
    }
    if (runFrom(table, t)) {
        rest = table;
        for (int k2 = 0; k2 < 3; ++k2) {
            --rest[t + k2];
        }
        auto candidate = search(rest, pair, memo);
        candidate.melds.push_back(
            {tile, *SoloTile::fromOrderIndex(t + 1), *SoloTile::fromOrderIndex(t + 2)});
        consider(std::move(candidate));
    }
    if (pair && table.at(t) >= 2) {
        rest = table;
        rest[t] -= 2;
        // Passing false allows at most one pair in a structure.
        auto candidate = search(rest, false, memo);
        candidate.pair = std::array<SoloTile, 2>{tile, tile};
        consider(std::move(candidate));
    }
    memo[k] = best;
    return best;
}

// Takes a hand of any size, and drops seasons where isCompleteHand refuses them.
inline SoloHandStructure bestHandStructure(const std::vector<SoloTile>& list) {
    std::vector<SoloTile> noSeasons;
    for (SoloTile t : list) {
        if (!t.isSeason()) {
            noSeasons.push_back(t);
        }
    }
    std::map<std::string, SoloHandStructure> memo;
    return search(tableOf(noSeasons), true, memo);
}

}  // namespace reference
