/*
 * Names the moves and refusals, builds and deals the wall, and answers and carries out the claims
 * and kongs on a seat. The query functions leave the seat as it is; the functions that change it
 * do not check that the tiles are there, so a caller asks first (holdsKongOf before kongOnDiscard,
 * for instance). A claim takes two steps, the tile leaving the thrower's river and joining the
 * claimer's meld, and drawing a kong's replacement is a separate step again.
 */
#include "classic-tables/rules/SoloTable.h"

#include <algorithm>

#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/rules/Random.h"

namespace {

// Indexed by the enum's value, so the order must match SoloDuelActionKind: index 2 is kongSelf in
// both. The reverse lookup relies on the same match.
constexpr std::array<std::string_view, 8> kDuelKindNames{
    "discard", "chow", "kongSelf", "draw", "pung", "winDiscard", "winSelf", "kong"};
constexpr std::array<std::string_view, 9> kFourKindNames{
    "discard", "kongSelf", "chow", "draw", "winSelf", "pass", "pung", "kong", "winDiscard"};

constexpr int kPungSize = 3;
constexpr int kKongSize = 4;

}  // namespace

namespace {

template <std::size_t N, class Kind>
std::string_view nameIn(const std::array<std::string_view, N>& names, Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A value past the table gives "unknown", which is no entry of the table, so the reverse
    // lookup turns it into none.
    return index < N ? names[index] : std::string_view("unknown");
}

}  // namespace

std::string_view rawName(SoloDuelActionKind kind) {
    return nameIn(kDuelKindNames, kind);
}

std::string_view rawName(SoloFourActionKind kind) {
    return nameIn(kFourKindNames, kind);
}

std::optional<SoloDuelActionKind> soloDuelActionKindFromRawName(std::string_view name) {
    for (std::size_t i = 0; i < kDuelKindNames.size(); ++i) {
        if (kDuelKindNames[i] == name) {
            return static_cast<SoloDuelActionKind>(i);
        }
    }
    return std::nullopt;
}

std::string_view refusalReason(SoloRefusal refusal) {
    switch (refusal) {
        case SoloRefusal::handOver:
            return "the hand is over";
        case SoloRefusal::noSuchSeat:
            return "no such seat";
        case SoloRefusal::notYourTurn:
            return "not this seat's move";
        case SoloRefusal::wrongPhase:
            return "not a move of this phase";
        case SoloRefusal::badTileCode:
            return "a tile code outside 0-37";
        case SoloRefusal::wrongTileCount:
            return "the wrong number of tiles for the move";
        case SoloRefusal::noLiveDiscard:
            return "no discard to claim";
        case SoloRefusal::tileNotHeld:
            return "the tile is not in the hand";
        case SoloRefusal::chowNotOffered:
            return "the tiles make no chow with the discard";
        case SoloRefusal::pungNotOffered:
            return "no pung of the discard";
        case SoloRefusal::kongNotOffered:
            return "no kong of the tile";
        case SoloRefusal::handNotComplete:
            return "the hand is not complete";
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return "refused";
}

namespace soloTable {

Wall shuffledWall(std::uint64_t seed) {
    const std::vector<SoloTile> full = SoloTile::fullWall();
    Wall wall;
    // The copy has no bound of its own, so fullWall must not hold more than kWallSize tiles. Its
    // fixed order matters as much as the seed: another starting order would shuffle into another
    // wall.
    std::copy(full.begin(), full.end(), wall.begin());
    MergeRNG rng(seed);
    randomShuffle(rng, wall);
    return wall;
}

void dealSeats(std::span<SoloSeat> seats, const Wall& wall, int& front, int& back, int perSeat) {
    for (SoloSeat& seat : seats) {
        for (int n = 0; n < perSeat; ++n) {
            SoloTile t = wall[static_cast<std::size_t>(front)];
            // A replacement can itself be a season, hence a loop. The front slot counts as used
            // either way: four seats of 13 tiles leave front at 52, while back drops by one for
            // each season set aside. Nothing here stops the two ends from crossing, so the wall
            // must be large enough for the deal.
            while (t.isSeason()) {
                seat.bonus.push_back(t);
                t = wall[static_cast<std::size_t>(back)];
                --back;
            }
            seat.concealed.push_back(t);
            ++front;
        }
    }
    for (SoloSeat& seat : seats) {
        sortTiles(seat.concealed);
    }
}

int setsNeeded(const SoloSeat& seat, int groups) {
    // A kong counts as one set despite its four tiles: with 4 groups and one kong exposed, 3 sets
    // are still needed.
    return groups - static_cast<int>(seat.melds.size());
}

int copiesHeld(const std::vector<SoloTile>& tiles, SoloTile t) {
    return static_cast<int>(std::count(tiles.begin(), tiles.end(), t));
}

bool removeFirst(std::vector<SoloTile>& tiles, SoloTile t) {
    const auto found = std::find(tiles.begin(), tiles.end(), t);
    if (found == tiles.end()) {
        return false;
    }
    tiles.erase(found);
    return true;
}

void addSorted(std::vector<SoloTile>& tiles, SoloTile t) {
    // Finds the place by binary search, so the hand must already be sorted; a further copy goes
    // after its equals.
    tiles.insert(std::upper_bound(tiles.begin(), tiles.end(), t), t);
}

bool completesWith(const SoloSeat& seat, int groups, SoloTile discard) {
    // The discard is tried on a copy, so asking about a win never changes the hand.
    std::vector<SoloTile> hand = seat.concealed;
    hand.push_back(discard);
    return isCompleteHand(hand, setsNeeded(seat, groups));
}

bool holdsCompleteHand(const SoloSeat& seat, int groups) {
    return isCompleteHand(seat.concealed, setsNeeded(seat, groups));
}

std::optional<int> exposedPungIndex(const SoloSeat& seat, SoloTile t) {
    for (std::size_t i = 0; i < seat.melds.size(); ++i) {
        const SoloMeld& meld = seat.melds[i];
        // A promoted pung keeps isPung set, so isKong must be tested too, or a finished kong would
        // be found again.
        if (meld.isPung && !meld.isKong && !meld.tiles.empty() && meld.tiles.front() == t) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::vector<SoloChowPair> chowPairs(const std::vector<SoloTile>& concealed, SoloTile discard) {
    std::vector<SoloChowPair> pairs;
    if (!discard.isNumber()) {
        return pairs;
    }
    const int r = discard.rank();
    const std::array<std::array<int, 2>, 3> shapes{
        {{r - 2, r - 1}, {r - 1, r + 1}, {r + 1, r + 2}}};
    for (const auto& ranks : shapes) {
        // Ranks in a shape ascend, so testing the low end against 1 and the high end against 9 is
        // enough. A discard of rank 1 leaves only (2, 3); rank 8 leaves (6, 7) and (7, 9).
        if (ranks[0] < 1 || ranks[1] > SoloTile::kRanks) {
            continue;
        }
        const SoloTile low = SoloTile::number(discard.suit(), ranks[0]);
        const SoloTile high = SoloTile::number(discard.suit(), ranks[1]);
        if (copiesHeld(concealed, low) > 0 && copiesHeld(concealed, high) > 0) {
            pairs.push_back({low, high});
        }
    }
    return pairs;
}

bool offersChow(const std::vector<SoloChowPair>& pairs, SoloTile a, SoloTile b) {
    return std::any_of(pairs.begin(), pairs.end(), [a, b](const SoloChowPair& pair) {
        return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
    });
}

std::vector<SoloTile> selfKongTiles(const SoloSeat& seat) {
    std::vector<SoloTile> kinds = kongCandidates(seat.concealed);
    for (const SoloMeld& meld : seat.melds) {
        if (meld.isPung && !meld.isKong && !meld.tiles.empty() &&
            copiesHeld(seat.concealed, meld.tiles.front()) > 0) {
            kinds.push_back(meld.tiles.front());
        }
    }
    // unique drops only neighbouring repeats, so the kinds from the hand and from the pungs are
    // sorted together first.
    sortTiles(kinds);
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

bool holdsKongOf(const SoloSeat& seat, SoloTile discard) {
    return copiesHeld(seat.concealed, discard) >= kPungSize ||
           exposedPungIndex(seat, discard).has_value();
}

void takeLastFromRiver(SoloSeat& thrower) {
    // Only the last tile can be taken back, so this must run before the thrower discards again. An
    // empty river is left alone.
    if (!thrower.river.empty()) {
        thrower.river.pop_back();
    }
}

void claimIntoMeld(SoloSeat& seat, SoloTile claimed, const SoloChowPair& handTiles, bool isPung) {
    // For a pung both hand tiles are the same, and the two passes remove two copies. The result of
    // removeFirst is ignored, so the caller must know that the tiles are held.
    for (SoloTile t : handTiles) {
        removeFirst(seat.concealed, t);
    }
    SoloMeld meld{{handTiles[0], handTiles[1], claimed}, isPung, claimed, false, false};
    // The claimed tile was put last: 4 and 6 claiming 5 give 4, 6, 5, sorted here to 4, 5, 6. The
    // meld keeps the claimed tile separately, so sorting does not lose it.
    sortTiles(meld.tiles);
    seat.melds.push_back(std::move(meld));
}

namespace {

// Grows the meld in place, so the number of melds, and with it setsNeeded, stays the same. The
// hand is not touched: the caller removes the fourth copy if it came from there.
void promotePung(SoloSeat& seat, int index, SoloTile t) {
    SoloMeld& meld = seat.melds[static_cast<std::size_t>(index)];
    meld.tiles.push_back(t);
    meld.isKong = true;
}

SoloMeld kongOf(SoloTile t, bool hidden) {
    return SoloMeld{std::vector<SoloTile>(kKongSize, t), true, t, true, hidden};
}

}  // namespace

void kongOnDiscard(SoloSeat& seat, SoloTile discard) {
    if (const auto pung = exposedPungIndex(seat, discard)) {
        promotePung(seat, *pung, discard);
        return;
    }
    // Three copies leave the hand because the discard itself is the fourth.
    for (int k = 0; k < kPungSize; ++k) {
        removeFirst(seat.concealed, discard);
    }
    seat.melds.push_back(kongOf(discard, false));
}

void kongFromHand(SoloSeat& seat, SoloTile t) {
    // The pung is looked for first, since only one copy is then in the hand; that kong stays
    // exposed, while four copies from the hand make a hidden one.
    if (const auto pung = exposedPungIndex(seat, t)) {
        removeFirst(seat.concealed, t);
        promotePung(seat, *pung, t);
        return;
    }
    for (int k = 0; k < kKongSize; ++k) {
        removeFirst(seat.concealed, t);
    }
    seat.melds.push_back(kongOf(t, true));
}

}  // namespace soloTable
