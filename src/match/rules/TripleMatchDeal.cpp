/*
 * Builds the starting pile of a Match game: the tile places first, then kinds assigned along a
 * random removal order, so that taking the tiles in that order clears the pile. deal() turns the
 * level into a layout and a set of kinds, and dealKinds() spreads those over the places, with
 * TMCover telling what lies on what and removalOrder() taking only uncovered tiles. One generator
 * runs through all of it, so adding, dropping or reordering a draw changes the pile a seed gives.
 */
#include "match/rules/TripleMatchGame.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// One layer of the pile: its rows and columns start half a tile further in than the layer below.
struct LayerShape {
    double first;  // first row and first column
    int rows;
    int columns;
};

// The layers hold 40, 28, 18 and 10 places. Two layers make 68, trimmed to 66; three make 86,
// trimmed to 84; all four make 96, which is already whole triples.
constexpr std::array<LayerShape, 4> kLayers{{{0.0, 5, 8}, {0.5, 4, 7}, {1.0, 3, 6}, {1.5, 2, 5}}};

// A triple in the making. While open it has one or two members; topMembers counts those that
// nothing covers in the full layout.
struct Group {
    int id;
    int members;
    int topMembers;
};

}  // namespace

std::vector<TMPosition> TripleMatchGame::makeLayout(int layers) {
    std::vector<TMPosition> positions;
    // Clamping keeps the index inside kLayers; zero or fewer layers give an empty layout.
    const int count = std::clamp(layers, 0, static_cast<int>(kLayers.size()));
    // Step 1. Bottom layer first, row by row, each row left to right.
    for (int z = 0; z < count; ++z) {
        const LayerShape& layer = kLayers[static_cast<std::size_t>(z)];
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                positions.push_back({layer.first + column, layer.first + row, z});
            }
        }
    }
    // Step 2. Trim to whole triples from the top end (the list is already ordered by layer).
    positions.resize(positions.size() - positions.size() % kGroupSize);
    return positions;
}

TMCover TMCover::of(const std::vector<TMPosition>& positions) {
    TMCover cover;
    const auto n = positions.size();
    cover.blockers.resize(n);
    cover.covers.resize(n);
    // Both indices run upwards, so both lists come out ascending. removalOrder() depends on that:
    // the order of covers decides the order in which tiles become available, and so what a draw
    // picks. A place never covers itself, since liesOn() wants a strictly higher layer.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (liesOn(positions[i], positions[j])) {
                cover.covers[i].push_back(static_cast<int>(j));
                cover.blockers[j].push_back(static_cast<int>(i));
            }
        }
    }
    return cover;
}

std::vector<int> TripleMatchGame::removalOrder(const TMCover& cover, MergeRNG& rng) {
    const auto n = cover.blockers.size();
    // Blockers not yet taken, per place; a place becomes available when its count reaches 0.
    // Covering only goes from higher to lower layers, so there are no cycles and every place gets
    // its turn.
    std::vector<int> remaining(n);
    std::vector<int> available;
    for (std::size_t j = 0; j < n; ++j) {
        remaining[j] = static_cast<int>(cover.blockers[j].size());
        if (remaining[j] == 0) {
            available.push_back(static_cast<int>(j));
        }
    }
    std::vector<int> order;
    order.reserve(n);
    while (!available.empty()) {
        const auto idx = static_cast<std::ptrdiff_t>(randomBounded(rng, available.size()));
        const int taken = available[static_cast<std::size_t>(idx)];
        // Erasing keeps the others in order. Swapping in the last element would be quicker but
        // would make the same draws pick other tiles.
        available.erase(available.begin() + idx);
        order.push_back(taken);
        for (int j : cover.covers[static_cast<std::size_t>(taken)]) {
            if (--remaining[static_cast<std::size_t>(j)] == 0) {
                available.push_back(j);
            }
        }
    }
    return order;
}

TMDeal TripleMatchGame::dealKinds(const std::vector<TMPosition>& positions,
                                  const std::vector<SoloTile>& kinds, int pendingLimit,
                                  bool threeTopRule, MergeRNG& rng) {
    const TMCover cover = TMCover::of(positions);
    const int n = static_cast<int>(positions.size());
    const int target = n / kGroupSize;
    const auto k = kinds.size();
    if (k == 0) {
        std::abort();  // a deal without kinds is a programming error
    }
    TMDeal deal;
    deal.groups.assign(static_cast<std::size_t>(n), -1);

    for (int attempt = 1; attempt <= kMaxDealAttempts; ++attempt) {
        deal.attempts = attempt;
        // Step 1. A fresh removal order.
        const std::vector<int> order = removalOrder(cover, rng);
        // Step 2. Build the groups along it: a tile opens a group or joins an open one.
        std::vector<Group> open;
        // Tiles in open groups, which is what waits in the tray when the pile is played in this
        // order.
        int pending = 0;
        int opened = 0;
        bool failed = false;
        for (int c = 0; c < n && !failed; ++c) {
            const int e = order[static_cast<std::size_t>(c)];
            int need = 0;
            for (const Group& group : open) {
                need += kGroupSize - group.members;
            }
            const bool top = cover.isTop(e);
            // Opening needs enough tiles left, this one included, to finish the open groups and a
            // whole new one. It must also stay one below the limit: with a limit of 4 it may raise
            // pending to 3 at most, so the fourth waiting tile always makes a pair that a later
            // tile can close.
            const bool mayOpen =
                opened < target && n - c >= need + kGroupSize && pending + 1 <= pendingLimit - 1;
            std::vector<std::size_t> candidates;
            for (std::size_t g = 0; g < open.size(); ++g) {
                const Group& group = open[g];
                // Under the three-top rule a top tile may not close a pair of top tiles; it has to
                // go elsewhere.
                const bool allTop = threeTopRule && group.topMembers == 2 && top;
                // Closing a pair frees the tray, so the limit does not matter there; joining a
                // single adds a waiting tile and must fit.
                if ((group.members == 2 && !allTop) ||
                    (group.members == 1 && pending + 1 <= pendingLimit)) {
                    candidates.push_back(g);
                }
            }
            // The chance is drawn only when both opening and joining are possible. Testing it
            // earlier would use up an extra draw and shift all later ones.
            if (mayOpen &&
                (candidates.empty() || randomHalfOpen(rng, 0.0, 1.0) < kOpenGroupChance)) {
                open.push_back({opened, 1, top ? 1 : 0});
                deal.groups[static_cast<std::size_t>(e)] = opened;
                ++opened;
                ++pending;
            } else if (candidates.empty()) {
                // Neither move is possible, for example at a limit of 4 with two all-top pairs
                // waiting and another top tile next.
                failed = true;
            } else {
                const auto m = static_cast<std::size_t>(randomBounded(rng, candidates.size()));
                Group& group = open[candidates[m]];
                ++group.members;
                group.topMembers += top ? 1 : 0;
                deal.groups[static_cast<std::size_t>(e)] = group.id;
                if (group.members == kGroupSize) {
                    // This ends the life of the group reference, so its id is stored first. The
                    // indices in candidates go stale too, but they are rebuilt for the next tile.
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(candidates[m]));
                    // The third tile never waits: it takes its two partners with it.
                    pending -= 2;
                } else {
                    ++pending;
                }
            }
        }
        // Step 3. Success: every tile in a closed group. The groups take shuffled kinds.
        if (!failed && opened == target && open.empty()) {
            std::vector<SoloTile> shuffled = kinds;
            randomShuffle(rng, shuffled);
            deal.kinds.resize(static_cast<std::size_t>(n));
            for (int p = 0; p < n; ++p) {
                const auto group =
                    static_cast<std::size_t>(deal.groups[static_cast<std::size_t>(p)]);
                // With 22 groups and 8 kinds, groups 0, 8 and 16 share a kind. Whole groups share,
                // so each kind's tile count stays a multiple of three.
                deal.kinds[static_cast<std::size_t>(p)] = shuffled[group % k];
            }
            deal.construction = order;
            return deal;
        }
    }
    // Step 4. Every attempt failed: consecutive triples of one more removal order share a kind.
    deal.attempts = kMaxDealAttempts + 1;
    deal.fellBack = true;
    deal.construction = removalOrder(cover, rng);
    deal.kinds.resize(static_cast<std::size_t>(n));
    // Every three tiles in a row clear at once, so at most two wait. All groups entries left by
    // failed attempts are overwritten here.
    for (int i = 0; i < n; ++i) {
        const auto p = static_cast<std::size_t>(deal.construction[static_cast<std::size_t>(i)]);
        deal.groups[p] = i / kGroupSize;
        deal.kinds[p] = kinds[static_cast<std::size_t>(i / kGroupSize) % k];
    }
    return deal;
}

TripleMatchGame::Dealt TripleMatchGame::deal(TripleMatchDifficulty difficulty, std::uint64_t seed) {
    const TripleMatchRules& rules = rulesFor(difficulty);
    Dealt dealt;
    dealt.positions = makeLayout(rules.layers);
    MergeRNG rng(seed);
    std::vector<SoloTile> all(SoloTile::allKinds().begin(), SoloTile::allKinds().end());
    randomShuffle(rng, all);
    // Needs at least rules.kinds entries in the full set.
    dealt.kinds.assign(all.begin(), all.begin() + rules.kinds);
    dealt.deal =
        dealKinds(dealt.positions, dealt.kinds, rules.pendingLimit, rules.threeTopRule, rng);
    return dealt;
}
