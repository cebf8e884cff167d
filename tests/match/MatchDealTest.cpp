// The layout and the deal: one seed and level always give the same pile, and every pile can be
// cleared by taking its tiles in construction order without the tray ever filling.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "match/rules/TripleMatchGame.h"

namespace {

using D = TripleMatchDifficulty;

std::vector<int> kindCounts(const TripleMatchGame& game) {
    std::map<int, int> byKind;
    for (const TMTile& tile : game.board) {
        ++byKind[tile.kind.orderIndex()];
    }
    std::vector<int> counts;
    for (const auto& [kind, count] : byKind) {
        counts.push_back(count);
    }
    std::sort(counts.rbegin(), counts.rend());
    return counts;
}

std::vector<int> repeated(int value, int times) {
    return std::vector<int>(times, value);
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::uint64_t fingerprint(const TripleMatchGame& game) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
    for (const TMTile& tile : game.board) {
        mix(static_cast<std::uint64_t>(tile.kind.orderIndex()));
    }
    for (int id : game.construction) {
        mix(static_cast<std::uint64_t>(id));
    }
    return h;
}

}  // namespace

TEST(MatchLayout, SizesAndTrim) {
    struct Case {
        int layers;
        std::size_t count;
    };
    for (const Case c : {Case{1, 39}, Case{2, 66}, Case{3, 84}, Case{4, 96}}) {
        EXPECT_EQ(TripleMatchGame::makeLayout(c.layers).size(), c.count) << c.layers;
    }
    const auto full = TripleMatchGame::makeLayout(4);
    EXPECT_EQ(full.front(), (TMPosition{0, 0, 0}));
    EXPECT_EQ(full[7], (TMPosition{7, 0, 0}));
    EXPECT_EQ(full[8], (TMPosition{0, 1, 0}));
    EXPECT_EQ(full[40], (TMPosition{0.5, 0.5, 1}));
    EXPECT_EQ(full[68], (TMPosition{1, 1, 2}));
    EXPECT_EQ(full[86], (TMPosition{1.5, 1.5, 3}));
    EXPECT_EQ(full.back(), (TMPosition{5.5, 2.5, 3}));
    // The trim takes the last positions of the top layer.
    const auto easy = TripleMatchGame::makeLayout(2);
    EXPECT_EQ(easy.back(), (TMPosition{4.5, 3.5, 1}));
    EXPECT_EQ(std::count(full.begin(), full.end(), TMPosition{5.5, 3.5, 1}), 1);
    EXPECT_EQ(std::count(easy.begin(), easy.end(), TMPosition{5.5, 3.5, 1}), 0);
    EXPECT_EQ(std::count(easy.begin(), easy.end(), TMPosition{6.5, 3.5, 1}), 0);
    const auto medium = TripleMatchGame::makeLayout(3);
    EXPECT_EQ(medium.back(), (TMPosition{4, 3, 2}));
    EXPECT_EQ(std::count(medium.begin(), medium.end(), TMPosition{5, 3, 2}), 0);
    EXPECT_EQ(std::count(medium.begin(), medium.end(), TMPosition{6, 3, 2}), 0);
}

TEST(MatchLayout, CoverRelation) {
    const auto full = TripleMatchGame::makeLayout(4);
    const auto cover = TMCover::of(full);
    // A layer-1 tile lies on the four layer-0 tiles around it.
    EXPECT_EQ(cover.covers[40], (std::vector<int>{0, 1, 8, 9}));
    // The corner of the bottom layer has one tile on it.
    EXPECT_EQ(cover.blockers[0], (std::vector<int>{40}));
    // Layer 2 at (1, 1) lies on four of layer 1 and on (1, 1) of layer 0 straight below.
    EXPECT_EQ(cover.covers[68], (std::vector<int>{9, 40, 41, 47, 48}));
    // With four layers only the ten tiles of the top layer are free at the start.
    int tops = 0;
    for (int p = 0; p < static_cast<int>(full.size()); ++p) {
        tops += cover.isTop(p) ? 1 : 0;
    }
    EXPECT_EQ(tops, 10);
    // The trimmed corner uncovers what lay under the removed positions.
    const auto easyCover = TMCover::of(TripleMatchGame::makeLayout(2));
    int easyTops = 0;
    for (std::size_t p = 0; p < easyCover.blockers.size(); ++p) {
        easyTops += easyCover.isTop(static_cast<int>(p)) ? 1 : 0;
    }
    EXPECT_EQ(easyTops, 26 + 2);  // layer 1, and (6, 4) and (7, 4) of layer 0
}

TEST(MatchLayout, RemovalOrderTakesBlockersFirst) {
    const auto positions = TripleMatchGame::makeLayout(4);
    const auto cover = TMCover::of(positions);
    MergeRNG rng(99);
    for (int round = 0; round < 50; ++round) {
        const auto order = TripleMatchGame::removalOrder(cover, rng);
        ASSERT_EQ(order.size(), positions.size());
        std::vector<int> at(order.size(), -1);
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(at[static_cast<std::size_t>(order[i])], -1) << "listed twice";
            at[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        }
        for (std::size_t j = 0; j < positions.size(); ++j) {
            for (int blocker : cover.blockers[j]) {
                ASSERT_LT(at[static_cast<std::size_t>(blocker)], at[j]);
            }
        }
    }
}

TEST(MatchDeal, SameSeedSamePile) {
    for (D d : kAllTripleMatchDifficulties) {
        const TripleMatchGame a(d, 0xDEADBEEF);
        const TripleMatchGame b(d, 0xDEADBEEF);
        EXPECT_EQ(a, b);
        const TripleMatchGame c(d, 0xDEADBEF0);
        EXPECT_NE(a.construction, c.construction);
    }
}

// The game's kinds are the first k of the 34 kinds shuffled with the seed's generator.
TEST(MatchDeal, KindsComeFromTheSeededShuffle) {
    for (D d : kAllTripleMatchDifficulties) {
        for (std::uint64_t seed : {0ULL, 7ULL, 0xFFFFFFFFFFFFFFFFULL}) {
            std::vector<SoloTile> all(SoloTile::allKinds().begin(), SoloTile::allKinds().end());
            MergeRNG rng(seed);
            randomShuffle(rng, all);
            const std::set<SoloTile> chosen(all.begin(), all.begin() + rulesFor(d).kinds);
            std::set<SoloTile> dealt;
            for (const TMTile& tile : TripleMatchGame(d, seed).board) {
                dealt.insert(tile.kind);
            }
            if (rulesFor(d).kinds == 34) {
                EXPECT_EQ(dealt.size(), 32u);  // 32 groups of 34 kinds
                EXPECT_TRUE(
                    std::includes(chosen.begin(), chosen.end(), dealt.begin(), dealt.end()));
            } else {
                EXPECT_EQ(dealt, chosen);
            }
        }
    }
}

// A change to the order of draws would deal other piles from the same seed.
TEST(MatchDeal, Fingerprints) {
    struct Case {
        D difficulty;
        std::uint64_t seed;
        std::uint64_t fingerprint;
    };
    const Case cases[] = {
        {D::easy, 42, 9113796184964153506ULL},
        {D::medium, 42, 1750198717035535759ULL},
        {D::hard, 42, 4576856590610315204ULL},
        {D::expert, 42, 13822181687120813643ULL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fingerprint(TripleMatchGame(c.difficulty, c.seed)), c.fingerprint)
            << rawValue(c.difficulty);
    }
}

TEST(MatchDeal, FallbackDealsConsecutiveTriplesOneKind) {
    const auto positions = TripleMatchGame::makeLayout(2);
    const std::vector<SoloTile> kinds(SoloTile::allKinds().begin(),
                                      SoloTile::allKinds().begin() + 8);
    MergeRNG rng(5);
    // A pending limit of 1 lets no group open, so every attempt fails.
    const TMDeal deal = TripleMatchGame::dealKinds(positions, kinds, 1, false, rng);
    EXPECT_TRUE(deal.fellBack);
    EXPECT_EQ(deal.attempts, TripleMatchGame::kMaxDealAttempts + 1);
    ASSERT_EQ(deal.construction.size(), positions.size());
    for (std::size_t i = 0; i < deal.construction.size(); ++i) {
        const auto p = static_cast<std::size_t>(deal.construction[i]);
        EXPECT_EQ(deal.kinds[p], kinds[(i / 3) % kinds.size()]) << i;
    }
    // The draws of the failed attempts come first: each consumes one removal order.
    MergeRNG replay(5);
    const auto cover = TMCover::of(positions);
    for (int attempt = 0; attempt < TripleMatchGame::kMaxDealAttempts; ++attempt) {
        TripleMatchGame::removalOrder(cover, replay);
    }
    EXPECT_EQ(deal.construction, TripleMatchGame::removalOrder(cover, replay));
}

// Every deal, replayed in its construction order, wins without the tray holding more than the
// pending limit; the kinds come in the listed numbers; on Hard and Expert no construction group
// is three tiles free at the start.
TEST(MatchDeal, ReplayOfTheConstructionWinsForEverySeed) {
    const std::map<D, std::vector<int>> counts{
        {D::easy, concat(repeated(9, 6), repeated(6, 2))},
        {D::medium, repeated(6, 14)},
        {D::hard, concat(repeated(6, 12), repeated(3, 8))},
        {D::expert, repeated(3, 32)},
    };
    const std::map<D, int> sizes{{D::easy, 66}, {D::medium, 84}, {D::hard, 96}, {D::expert, 96}};
    for (D d : kAllTripleMatchDifficulties) {
        const TripleMatchRules& rules = rulesFor(d);
        int fallbacks = 0;
        for (std::uint64_t s = 0; s < 1000; ++s) {
            const std::uint64_t seed = s * 0x9E3779B97F4A7C15ULL;  // spread over the whole range
            TripleMatchGame game(d, seed);
            ASSERT_EQ(game.totalTiles, sizes.at(d));
            ASSERT_EQ(kindCounts(game), counts.at(d)) << rawValue(d) << " seed " << seed;
            const auto dealt = TripleMatchGame::deal(d, seed);
            fallbacks += dealt.deal.fellBack ? 1 : 0;
            if (rules.threeTopRule) {
                std::map<int, int> freeMembers;
                for (const TMTile& tile : game.freeTiles()) {
                    ++freeMembers[dealt.deal.groups[static_cast<std::size_t>(tile.id)]];
                }
                for (const auto& [group, free] : freeMembers) {
                    ASSERT_LT(free, 3) << rawValue(d) << " seed " << seed << " group " << group;
                }
            }
            ASSERT_EQ(game.construction.size(), static_cast<std::size_t>(game.totalTiles));
            for (int id : game.construction) {
                ASSERT_TRUE(game.isFree(id)) << rawValue(d) << " seed " << seed << " tile " << id;
                ASSERT_TRUE(game.tap(id));
                ASSERT_LE(static_cast<int>(game.tray.size()), rules.pendingLimit);
                if (!game.board.empty()) {
                    ASSERT_EQ(game.status, TripleMatchGame::Status::playing);
                }
            }
            ASSERT_EQ(game.status, TripleMatchGame::Status::won) << rawValue(d) << " " << seed;
            ASSERT_EQ(game.cleared, game.totalTiles / 3);
        }
        // The construction nearly always succeeds within its attempts.
        EXPECT_LT(fallbacks, 10) << rawValue(d);
    }
}
