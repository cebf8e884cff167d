#include "classic-solo/rules/HandAnalysis.h"

#include <cstring>
#include <unordered_map>

namespace {

constexpr int kSetSize = 3;
constexpr int kPairSize = 2;
constexpr int kHighestRunStart = 7;  // a run starting at 8 or 9 would leave the suit

// The completeness tests split the table into independent groups: each suit, and every other
// tile on its own (honours and seasons only form pungs). A group of one suit splits into sets
// exactly when, from the lowest rank up, the copies left after taking pungs (count mod 3) can
// each start a run: three runs from one rank are the same tiles as three pungs, so taking the
// pungs first never loses a split.
bool suitSplits(std::array<int, SoloTile::kRanks> ranks) {
    for (int r = 0; r < SoloTile::kRanks; ++r) {
        const int runs = ranks[static_cast<std::size_t>(r)] % kSetSize;
        if (runs == 0) {
            continue;
        }
        if (r + 1 > kHighestRunStart) {
            return false;
        }
        auto& next = ranks[static_cast<std::size_t>(r + 1)];
        auto& after = ranks[static_cast<std::size_t>(r + 2)];
        if (next < runs || after < runs) {
            return false;
        }
        next -= runs;
        after -= runs;
    }
    return true;
}

std::array<int, SoloTile::kRanks> suitRanks(const SoloTileCounts& counts, int suit) {
    std::array<int, SoloTile::kRanks> ranks{};
    for (int r = 0; r < SoloTile::kRanks; ++r) {
        ranks[static_cast<std::size_t>(r)] = counts.atCode(suit * SoloTile::kRanks + r);
    }
    return ranks;
}

// Whether one suit group with a pair among its tiles splits into sets and that pair.
bool suitSplitsWithPair(const std::array<int, SoloTile::kRanks>& ranks) {
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (ranks[r] >= kPairSize) {
            auto rest = ranks;
            rest[r] -= kPairSize;
            if (suitSplits(rest)) {
                return true;
            }
        }
    }
    return false;
}

int suitTotal(const std::array<int, SoloTile::kRanks>& ranks) {
    int total = 0;
    for (int c : ranks) {
        total += c;
    }
    return total;
}

// Whether the table is sets and exactly `pairs` pairs (0 or 1), by groups.
bool countsComplete(const SoloTileCounts& counts, int pairs) {
    int pairGroups = 0;
    for (int suit = 0; suit < 3; ++suit) {
        const auto ranks = suitRanks(counts, suit);
        switch (suitTotal(ranks) % kSetSize) {
            case 0:
                if (!suitSplits(ranks)) {
                    return false;
                }
                break;
            case kPairSize:
                if (++pairGroups > pairs || !suitSplitsWithPair(ranks)) {
                    return false;
                }
                break;
            default:
                return false;
        }
    }
    for (int code = SoloTile::kFirstWind; code < SoloTile::kCodeCount; ++code) {
        switch (counts.atCode(code) % kSetSize) {
            case 0:
                break;
            case kPairSize:
                if (++pairGroups > pairs) {
                    return false;
                }
                break;
            default:
                return false;
        }
    }
    return pairGroups == pairs;
}

bool holdsSeason(const SoloTileCounts& counts) {
    for (int code = SoloTile::kFirstSeason; code < SoloTile::kCodeCount; ++code) {
        if (counts.atCode(code) > 0) {
            return true;
        }
    }
    return false;
}

constexpr int kNoTile = -1;

int lowestCode(const SoloTileCounts& counts) {
    for (int code = 0; code < SoloTile::kCodeCount; ++code) {
        if (counts.atCode(code) > 0) {
            return code;
        }
    }
    return kNoTile;
}

// Whether a run can start at the tile: a suit tile of rank 7 or less whose next two ranks are held.
bool runStartsAt(const SoloTileCounts& counts, int code) {
    if (code >= SoloTile::kFirstWind || code % SoloTile::kRanks >= kHighestRunStart) {
        return false;
    }
    return counts.atCode(code + 1) > 0 && counts.atCode(code + 2) > 0;
}

SoloTile tileAt(int code) {
    return *SoloTile::fromOrderIndex(code);
}

SoloSet runFrom(int code) {
    return {tileAt(code), tileAt(code + 1), tileAt(code + 2)};
}
SoloSet pungOf(int code) {
    return {tileAt(code), tileAt(code), tileAt(code)};
}

void removeRun(SoloTileCounts& counts, int code) {
    for (int k = 0; k < kSetSize; ++k) {
        counts.remove(tileAt(code + k));
    }
}

}  // namespace

// Best-split search. The memo holds, per sub-table and pair flag, the best score and the option
// that reached it; the structure is then rebuilt by following the options, which yields the same
// sets in the same order as carrying whole structures up the recursion.
enum class SplitOption : std::uint8_t { none, leaveOut, pung, run, pair };

struct SoloHandMemo::Table {
    struct Key {
        std::array<std::uint64_t, 5> words{};
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            std::uint64_t h = 0;
            for (std::uint64_t w : key.words) {
                h = (h ^ w) * 0x9e3779b97f4a7c15ULL;
                h ^= h >> 29;
            }
            return static_cast<std::size_t>(h);
        }
    };
    struct Entry {
        int score = 0;
        SplitOption option = SplitOption::none;
    };

    static Key keyOf(const SoloTileCounts& counts, bool pairWanted) {
        std::array<std::uint8_t, sizeof(Key::words)> bytes{};
        std::memcpy(bytes.data(), counts.raw().data(), counts.raw().size());
        bytes[counts.raw().size()] = pairWanted ? 1 : 0;
        Key key;
        std::memcpy(key.words.data(), bytes.data(), bytes.size());
        return key;
    }

    int search(const SoloTileCounts& counts, bool pairWanted) {
        const int code = lowestCode(counts);
        if (code == kNoTile) {
            return 0;
        }
        const Key key = keyOf(counts, pairWanted);
        if (const auto found = entries.find(key); found != entries.end()) {
            return found->second.score;
        }
        const SoloTile t = tileAt(code);
        // Options in this order; a later one must score strictly higher to replace the best.
        SoloTileCounts rest = counts;
        rest.remove(t);
        Entry best{search(rest, pairWanted), SplitOption::leaveOut};
        auto consider = [&best](int score, SplitOption option) {
            if (score > best.score) {
                best = {score, option};
            }
        };
        if (counts[t] >= kSetSize) {
            rest = counts;
            rest.remove(t, kSetSize);
            consider(search(rest, pairWanted) + SoloHandStructure::kSetWeight, SplitOption::pung);
        }
        if (runStartsAt(counts, code)) {
            rest = counts;
            removeRun(rest, code);
            consider(search(rest, pairWanted) + SoloHandStructure::kSetWeight, SplitOption::run);
        }
        if (pairWanted && counts[t] >= kPairSize) {
            rest = counts;
            rest.remove(t, kPairSize);
            consider(search(rest, false) + SoloHandStructure::kPairWeight, SplitOption::pair);
        }
        entries.emplace(key, best);
        return best.score;
    }

    SoloHandStructure rebuild(SoloTileCounts counts, bool pairWanted) const {
        SoloHandStructure structure;
        // The sets found first end up last: each option appends its set after those of the rest.
        std::vector<SoloSet> foundInOrder;
        for (int code = lowestCode(counts); code != kNoTile; code = lowestCode(counts)) {
            const SoloTile t = tileAt(code);
            switch (entries.at(keyOf(counts, pairWanted)).option) {
                case SplitOption::pung:
                    foundInOrder.push_back(pungOf(code));
                    counts.remove(t, kSetSize);
                    break;
                case SplitOption::run:
                    foundInOrder.push_back(runFrom(code));
                    removeRun(counts, code);
                    break;
                case SplitOption::pair:
                    structure.pair = std::array<SoloTile, 2>{t, t};
                    counts.remove(t, kPairSize);
                    pairWanted = false;
                    break;
                case SplitOption::leaveOut:
                case SplitOption::none:
                    counts.remove(t);
                    break;
            }
        }
        structure.melds.assign(foundInOrder.rbegin(), foundInOrder.rend());
        return structure;
    }

    std::unordered_map<Key, Entry, KeyHash> entries;
};

SoloHandMemo::SoloHandMemo() : m_table(std::make_unique<Table>()) {
    m_table->entries.reserve(256);
}
SoloHandMemo::~SoloHandMemo() = default;

bool splitsIntoSets(const SoloTileCounts& counts) {
    return countsComplete(counts, 0);
}

bool isCompleteHand(std::span<const SoloTile> tiles, int sets) {
    if (sets < 0 || tiles.size() != static_cast<std::size_t>(kSetSize * sets + kPairSize)) {
        return false;
    }
    const auto counts = SoloTileCounts::of(tiles);
    return !holdsSeason(counts) && countsComplete(counts, 1);
}

SoloHandStructure bestHandStructure(std::span<const SoloTile> tiles) {
    SoloTileCounts counts;
    for (SoloTile tile : tiles) {
        if (!tile.isSeason()) {
            counts.add(tile);
        }
    }
    SoloHandMemo memo;
    return searchHandStructure(counts, true, memo);
}

SoloHandStructure searchHandStructure(const SoloTileCounts& counts, bool pairWanted,
                                      SoloHandMemo& memo) {
    memo.table().search(counts, pairWanted);
    return memo.table().rebuild(counts, pairWanted);
}

std::string handMemoKey(const SoloTileCounts& counts, bool pairWanted) {
    std::vector<std::string> pieces;
    for (int code = 0; code < SoloTile::kCodeCount; ++code) {
        if (const int count = counts.atCode(code); count > 0) {
            pieces.push_back(std::to_string(code) + ":" + std::to_string(count));
        }
    }
    std::sort(pieces.begin(), pieces.end());
    std::string key;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            key += ',';
        }
        key += pieces[i];
    }
    if (pairWanted) {
        key += 'P';
    }
    return key;
}

std::map<SoloTile, std::vector<SoloTile>> groupTilesByKind(std::span<const SoloTile> tiles) {
    std::map<SoloTile, std::vector<SoloTile>> groups;
    for (SoloTile tile : tiles) {
        groups[tile].push_back(tile);
    }
    return groups;
}

std::vector<SoloTile> kongCandidates(std::span<const SoloTile> tiles) {
    const auto counts = SoloTileCounts::of(tiles);
    std::vector<SoloTile> kinds;
    for (SoloTile kind : SoloTile::allKinds()) {
        if (counts[kind] >= SoloTile::kCopiesPerKind) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::vector<SoloTile> handWaits(std::span<const SoloTile> tiles, int sets) {
    return handWaits(SoloTileCounts::of(tiles), sets);
}

std::vector<SoloTile> handWaits(const SoloTileCounts& hand, int sets) {
    std::vector<SoloTile> waits;
    if (sets < 0 || hand.total() != kSetSize * sets + 1 || holdsSeason(hand)) {
        return waits;
    }
    auto counts = hand;
    for (SoloTile kind : SoloTile::allKinds()) {
        // A tile that is neither held nor within two ranks of a held tile of its suit would stay
        // a lone tile, so it cannot complete the hand.
        bool touches = counts[kind] > 0;
        if (!touches && kind.isNumber()) {
            const int code = kind.orderIndex();
            const int rank = kind.rank();
            for (int d = -2; d <= 2 && !touches; ++d) {
                const int r = rank + d;
                touches = d != 0 && r >= 1 && r <= SoloTile::kRanks && counts.atCode(code + d) > 0;
            }
        }
        if (!touches) {
            continue;
        }
        counts.add(kind);
        if (countsComplete(counts, 1)) {
            waits.push_back(kind);
        }
        counts.remove(kind);
    }
    return waits;
}

int liveOuts(std::span<const SoloTile> tiles, const SoloTileCounts& seen) {
    return liveOuts(SoloTileCounts::of(tiles), seen);
}

int liveOuts(const SoloTileCounts& held, const SoloTileCounts& seen) {
    auto open = [&seen](int code) {
        return std::max(0, SoloTile::kCopiesPerKind - seen.atCode(code));
    };
    int outs = 0;
    for (int code = 0; code < SoloTile::kFirstSeason; ++code) {
        if (held.atCode(code) == 0) {
            continue;
        }
        if (held.atCode(code) >= kPairSize) {
            outs += 3 * open(code);
        }
        if (code >= SoloTile::kFirstWind) {
            continue;
        }
        const int rank = code % SoloTile::kRanks + 1;
        if (rank + 1 <= SoloTile::kRanks && held.atCode(code + 1) > 0) {
            if (rank > 1) {
                outs += open(code - 1);
            }
            if (rank <= kHighestRunStart) {
                outs += open(code + 2);
            }
        }
        if (rank + 2 <= SoloTile::kRanks && held.atCode(code + 2) > 0) {
            outs += 2 * open(code + 1);
        }
    }
    return outs;
}
