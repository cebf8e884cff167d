#include "classic-solo/rules/FaanScorer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kEast = 0;
constexpr int kHighestRunStart = 7;
constexpr int kSetSize = 3;
constexpr std::int64_t kEarlyWinMaxPoints = 40;

constexpr std::array<const char*, 3> kDragonNames{"Red 中", "Green 發", "White 白"};
constexpr std::array<const char*, 4> kWindNames{"East 東", "South 南", "West 西", "North 北"};

SoloScoreItem item(const char* key, std::int64_t faan) {
    return {SoloText::localized(key), faan, 0};
}

// "%@ triplet 箭刻" with the dragon's name, "%@ triplet 風刻" with the wind's.
SoloScoreItem tripletItem(const char* format, const char* nameKey, std::int64_t faan) {
    return {SoloText::localized(format, {SoloTextValue::localized(nameKey)}), faan, 0};
}

const char* windNameKey(int wind) {
    return wind >= 0 && wind < 3 ? kWindNames[static_cast<std::size_t>(wind)] : kWindNames[3];
}

bool isTriplet(std::span<const SoloTile> set) {
    return set.size() >= 3 &&
           std::all_of(set.begin(), set.end(), [&set](SoloTile t) { return t == set.front(); });
}

// The dragons and the winds each have a small pattern (a triplet of all but one of the family and
// a pair of the last) and a big one (a triplet of each).
struct HonorFamily {
    std::size_t size;
    const char* small;
    std::int64_t smallFaan;
    const char* big;
    std::int64_t bigFaan;
};
constexpr HonorFamily kDragonFamily{3, "Small three dragons 小三元", 5, "Big three dragons 大三元",
                                    8};
constexpr HonorFamily kWindFamily{4, "Small four winds 小四喜", 6, "Big four winds 大四喜", 13};

std::vector<SoloTile> familyTriplets(const std::vector<SoloTile>& triplets, SoloTile::Kind kind) {
    std::vector<SoloTile> out;
    std::copy_if(triplets.begin(), triplets.end(), std::back_inserter(out),
                 [kind](SoloTile t) { return t.kind() == kind; });
    return out;
}

// Adds the family's small or big pattern when the hand has one; false when it has neither.
bool addFamilyLimit(std::vector<SoloScoreItem>& items, const std::vector<SoloTile>& triplets,
                    std::optional<SoloTile> pair, SoloTile::Kind kind, const HonorFamily& family) {
    if (triplets.size() == family.size - 1 && pair && pair->kind() == kind) {
        items.push_back(item(family.small, family.smallFaan));
        return true;
    }
    if (triplets.size() == family.size) {
        items.push_back(item(family.big, family.bigFaan));
        return true;
    }
    return false;
}

// Two readings are the same when they hold the same pair and the same sets in any order.
struct ReadingKey {
    int pair = -1;
    std::vector<std::uint8_t> sets;  // first tile's code × 2 + 1 for a run, sorted
    friend bool operator==(const ReadingKey&, const ReadingKey&) = default;
};

ReadingKey keyOf(const SoloReading& reading) {
    ReadingKey key;
    key.pair = reading.pair ? reading.pair->orderIndex() : -1;
    for (const SoloSet& set : reading.sets) {
        const bool run = set[0] != set[1];
        key.sets.push_back(static_cast<std::uint8_t>(set[0].orderIndex() * 2 + (run ? 1 : 0)));
    }
    std::sort(key.sets.begin(), key.sets.end());
    return key;
}

}  // namespace

void enumerateMelds(SoloTileCounts& counts, std::vector<SoloSet>& sets,
                    std::optional<SoloTile> pair, std::span<const SoloTile> kinds,
                    std::vector<SoloReading>& result) {
    // Step 1. The lowest tile still held must start a set.
    const auto first =
        std::find_if(kinds.begin(), kinds.end(), [&counts](SoloTile t) { return counts[t] > 0; });
    // Step 2. Every tile used: one reading.
    if (first == kinds.end()) {
        result.push_back({sets, pair});
        return;
    }
    const SoloTile t = *first;
    const auto rest = kinds.subspan(static_cast<std::size_t>(first - kinds.begin()));
    // Step 3. A pung of it.
    if (counts[t] >= kSetSize) {
        counts.remove(t, kSetSize);
        sets.push_back({t, t, t});
        enumerateMelds(counts, sets, pair, rest, result);
        sets.pop_back();
        counts.add(t, kSetSize);
    }
    // Step 4. A run from it.
    if (t.isNumber() && t.rank() <= kHighestRunStart) {
        const auto second = *SoloTile::fromOrderIndex(t.orderIndex() + 1);
        const auto third = *SoloTile::fromOrderIndex(t.orderIndex() + 2);
        if (counts[second] > 0 && counts[third] > 0) {
            const SoloSet run{t, second, third};
            for (SoloTile tile : run) {
                counts.remove(tile);
            }
            sets.push_back(run);
            enumerateMelds(counts, sets, pair, rest, result);
            sets.pop_back();
            for (SoloTile tile : run) {
                counts.add(tile);
            }
        }
    }
}

std::vector<SoloReading> handStructures(std::span<const SoloTile> tiles) {
    // Step 1. The table and its distinct tiles, ascending.
    auto counts = SoloTileCounts::of(tiles);
    std::vector<SoloTile> kinds;
    for (int code = 0; code < SoloTile::kCodeCount; ++code) {
        if (counts.atCode(code) > 0) {
            kinds.push_back(*SoloTile::fromOrderIndex(code));
        }
    }
    // Step 2. Every pair, ascending, with every way to read the rest.
    std::vector<SoloReading> found;
    std::vector<SoloSet> sets;
    for (SoloTile p : kinds) {
        if (counts[p] >= 2) {
            counts.remove(p, 2);
            enumerateMelds(counts, sets, p, kinds, found);
            counts.add(p, 2);
        }
    }
    // Step 3. Drop repeated readings, keeping the first.
    std::vector<SoloReading> readings;
    std::vector<ReadingKey> keys;
    for (SoloReading& reading : found) {
        ReadingKey key = keyOf(reading);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(std::move(key));
            readings.push_back(std::move(reading));
        }
    }
    return readings;
}

std::vector<SoloScoreItem> patternItems(std::span<const SoloSet> sets, std::optional<SoloTile> pair,
                                        std::span<const SoloMeld> exposed,
                                        std::span<const SoloTile> allTiles, int seatWind) {
    // Step 1. Triplets (the reading's, then the exposed pungs), runs and the number of sets.
    std::vector<SoloTile> triplets;
    std::size_t runs = 0;
    for (const SoloSet& set : sets) {
        if (isTriplet(set)) {
            triplets.push_back(set[0]);
        } else {
            ++runs;
        }
    }
    for (const SoloMeld& meld : exposed) {
        if (meld.isPung && !meld.tiles.empty()) {
            triplets.push_back(meld.tiles.front());
        } else if (!meld.isPung) {
            ++runs;
        }
    }
    const std::size_t setCount = sets.size() + exposed.size();

    std::vector<SoloScoreItem> items;
    // Step 2. Suit.
    int honors = 0;
    std::array<bool, 3> suits{};
    for (SoloTile tile : allTiles) {
        if (tile.isHonor()) {
            ++honors;
        } else if (tile.isNumber()) {
            suits[static_cast<std::size_t>(tile.suit())] = true;
        }
    }
    const auto suitCount = std::count(suits.begin(), suits.end(), true);
    if (suitCount == 1 && honors > 0) {
        items.push_back(item("Half suit 混一色", 3));
    } else if (suitCount == 1) {
        items.push_back(item("Pure suit 清一色", 7));
    } else if (suitCount == 0 && honors > 0) {
        items.push_back(item("All honors 字一色", 10));
    }
    // Step 3. Dragons.
    const auto dragons = familyTriplets(triplets, SoloTile::Kind::dragon);
    if (!addFamilyLimit(items, dragons, pair, SoloTile::Kind::dragon, kDragonFamily)) {
        for (SoloTile dragon : dragons) {
            items.push_back(tripletItem(
                "%@ triplet 箭刻", kDragonNames[static_cast<std::size_t>(dragon.payload())], 1));
        }
    }
    // Step 4. Winds.
    const auto winds = familyTriplets(triplets, SoloTile::Kind::wind);
    if (!addFamilyLimit(items, winds, pair, SoloTile::Kind::wind, kWindFamily)) {
        for (SoloTile wind : winds) {
            const int w = wind.payload();
            const int faan = (w == seatWind ? 1 : 0) + (w == kEast ? 1 : 0);
            if (faan > 0) {
                items.push_back(tripletItem("%@ triplet 風刻", windNameKey(w), faan));
            }
        }
    }
    // Step 5. Shape.
    if (setCount > 0) {
        const bool valuedWind =
            pair && pair->isWind() && (pair->payload() == seatWind || pair->payload() == kEast);
        const bool pairIsValued = pair && (pair->isDragon() || valuedWind);
        if (runs == 0) {
            items.push_back(item("All triplets 對對胡", 3));
        } else if (triplets.empty() && !pairIsValued) {
            items.push_back(item("All runs 平胡", 1));
        }
    }
    return items;
}

std::vector<SoloScoreItem> bestPatternItems(std::span<const SoloTile> concealed,
                                            std::span<const SoloMeld> exposed, int seatWind) {
    // Step 1. The concealed tiles without seasons, followed by the exposed tiles.
    std::vector<SoloTile> allTiles;
    std::copy_if(concealed.begin(), concealed.end(), std::back_inserter(allTiles),
                 [](SoloTile t) { return !t.isSeason(); });
    const std::size_t concealedCount = allTiles.size();
    for (const SoloMeld& meld : exposed) {
        allTiles.insert(allTiles.end(), meld.tiles.begin(), meld.tiles.end());
    }
    // Step 2. The readings; a hand that cannot be read is scored as one empty reading.
    auto readings = handStructures(std::span<const SoloTile>(allTiles.data(), concealedCount));
    if (readings.empty()) {
        readings.push_back({});
    }
    // Step 3. The first reading with the strictly highest faan.
    std::vector<SoloScoreItem> best;
    std::int64_t bestFaan = 0;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        auto items = patternItems(readings[i].sets, readings[i].pair, exposed, allTiles, seatWind);
        const std::int64_t faan = SoloScore{items, 1.0, {}}.totalFaan();
        if (i == 0 || faan > bestFaan) {
            best = std::move(items);
            bestFaan = faan;
        }
    }
    return best;
}

std::int64_t earlyWinPoints(std::int64_t unitsLeft, std::int64_t budget) {
    if (budget <= 0) {
        return 0;
    }
    const double share = std::min(
        static_cast<double>(std::max<std::int64_t>(unitsLeft, 0)) / static_cast<double>(budget),
        1.0);
    return static_cast<std::int64_t>(std::round(static_cast<double>(kEarlyWinMaxPoints) * share));
}

SoloText windName(int wind) {
    return SoloText::localized(windNameKey(wind));
}
