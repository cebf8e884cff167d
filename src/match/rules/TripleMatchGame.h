#pragma once
// Match: free tiles of a layered pile go into a small tray, three alike vanish; an empty pile and
// tray wins, a full tray loses. The pile is dealt from a 64-bit seed by building it backwards
// from a random removal order, so every deal has a winning line (its construction order) that
// never holds more than the level's pending limit in the tray.
//
// The deal's draws are a shared format (one seed and level must always give the same pile), so
// their order below is fixed: the kinds shuffle, then per attempt its removal order and its step
// draws, then the final kinds shuffle (or the fallback's removal order).

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "classic-solo/rules/SoloTile.h"
#include "foundation/rules/Random.h"
#include "match/rules/TripleMatchDifficulty.h"

// A place in the pile, in tile widths and heights (whole or half values) and layer (0 at the
// bottom).
struct TMPosition {
    double x = 0;
    double y = 0;
    std::int64_t z = 0;

    friend bool operator==(const TMPosition&, const TMPosition&) = default;
};

struct TMTile {
    std::int64_t id = 0;  // the position index in the layout
    SoloTile kind;
    double x = 0;
    double y = 0;
    std::int64_t z = 0;

    friend bool operator==(const TMTile&, const TMTile&) = default;
};

// Whether a tile (or position) lies on another: a higher layer, closer than one tile both ways.
template <class Upper, class Lower>
bool liesOn(const Upper& upper, const Lower& lower) {
    return upper.z > lower.z && std::abs(upper.x - lower.x) < 1.0 &&
           std::abs(upper.y - lower.y) < 1.0;
}

// Which positions lie on which: i covers j when it is on a higher layer and overlaps it (closer
// than one tile in both directions).
struct TMCover {
    std::vector<std::vector<int>> blockers;  // per position, the positions covering it, ascending
    std::vector<std::vector<int>> covers;    // per position, the positions it covers, ascending

    static TMCover of(const std::vector<TMPosition>& positions);
    bool isTop(int position) const { return blockers[static_cast<std::size_t>(position)].empty(); }
};

struct TMDeal {
    std::vector<SoloTile> kinds;    // per position
    std::vector<int> construction;  // a winning removal order, as positions
    std::vector<int> groups;        // per position, its construction group (kind index mod k)
    int attempts = 0;               // attempts made; 401 when the fallback dealt
    bool fellBack = false;
};

struct TripleMatchGame {
    enum class Status { playing, won, lost };

    struct Snapshot {
        std::vector<TMTile> board;
        std::vector<TMTile> tray;
        int cleared = 0;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    static constexpr int kMaxDealAttempts = 400;
    static constexpr double kOpenGroupChance = 0.6;
    static constexpr int kGroupSize = 3;

    TripleMatchDifficulty difficulty = TripleMatchDifficulty::medium;
    int trayCapacity = 0;
    std::vector<TMTile> board;  // the pile, in layout order
    std::vector<TMTile> tray;   // left to right
    Status status = Status::playing;
    int moves = 0;
    int cleared = 0;
    std::optional<int> undosLeft;  // absent: unlimited
    std::optional<int> hintsLeft;  // absent: unlimited; counted down by the screen
    int shufflesLeft = 0;
    std::vector<Snapshot> history;
    std::uint64_t seed = 0;
    int totalTiles = 0;
    std::vector<int> construction;

    TripleMatchGame(TripleMatchDifficulty difficulty, std::uint64_t seed);

    bool isFree(std::int64_t id) const;
    std::vector<TMTile> freeTiles() const;
    // Moves a free tile into the tray; false (and nothing changes) when it cannot.
    bool tap(std::int64_t id);
    bool undo();
    // Deals the pile's kinds anew from `shuffleSeed`; the new pile may be unsolvable.
    void shuffle(std::uint64_t shuffleSeed);
    std::optional<TMTile> hint() const;

    // Where a tile of `kind` lands in `tray`: right after the last tile of its kind, else at the
    // end.
    static std::size_t landingIndex(const std::vector<TMTile>& tray, SoloTile kind);

    // The deal's parts, in the order the constructor uses them.
    static std::vector<TMPosition> makeLayout(int layers);
    static std::vector<int> removalOrder(const TMCover& cover, MergeRNG& rng);
    static TMDeal dealKinds(const std::vector<TMPosition>& positions,
                            const std::vector<SoloTile>& kinds, int pendingLimit, bool threeTopRule,
                            MergeRNG& rng);
    // The layout, the game's kinds and the deal of a level and seed.
    struct Dealt {
        std::vector<TMPosition> positions;
        std::vector<SoloTile> kinds;
        TMDeal deal;
    };
    static Dealt deal(TripleMatchDifficulty difficulty, std::uint64_t seed);

    friend bool operator==(const TripleMatchGame&, const TripleMatchGame&) = default;

private:
    const TMTile* boardTile(std::int64_t id) const;
    Snapshot snapshot() const { return {board, tray, cleared}; }
};
