// What a peer's race messages may do to the ghost board and the race's figures: small boards, the
// shuffles a board of this game sends (a re-deal, the rescue of a stuck stack) and those it never
// can.
#include <gtest/gtest.h>

#include <limits>

#include "connect/RulesFixtures.h"
#include "connect/rules/Scoring.h"
#include "duel/rules/PeerChecks.h"

using namespace connect;
using namespace connect::testing;
using duel::ShuffleVerdict;
using duel::TileValueEntry;

namespace {

using Kind = ShuffleVerdict::Kind;

// Two rows of a flat board, the last tile removed.
ConnectBoard flatBoard() {
    auto tiles = flatTiles({"abab", "cdcd"});
    tiles.back().isEmpty = true;
    return ConnectBoard(kLandscapeEasyFlat, tiles);
}

// The board's live tiles as a shuffle of it lists them.
std::vector<TileValueEntry> liveEntries(const ConnectBoard& board) {
    std::vector<TileValueEntry> entries;
    for (const auto& tile : board.tiles()) {
        if (tile.isLive()) {
            entries.push_back({tile.x, tile.y, tile.z, tile.val.value_or("")});
        }
    }
    return entries;
}

}  // namespace

TEST(BoardShuffle, TheShufflesABoardSendsAreTaken) {
    // A re-deal: all live tiles, or some of them, where they stand.
    auto flat = flatBoard();
    EXPECT_EQ(duel::checkBoardShuffle(flat, liveEntries(flat)).kind, Kind::faces);
    auto some = liveEntries(flat);
    some.resize(3);
    EXPECT_EQ(duel::checkBoardShuffle(flat, some).kind, Kind::faces);
    // The rescue of a stuck stack: every live tile on the bottom layer, the removed tile's place
    // included.
    const ConnectBoard stack = stuckStack();
    ASSERT_TRUE(stack.isStuck());
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        ConnectBoard peer = stack;
        SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
        DrawSource draws(rng);
        peer.reshuffleFreeTiles(draws);
        const auto verdict = duel::checkBoardShuffle(stack, liveEntries(peer));
        EXPECT_NE(verdict.kind, Kind::refused) << seed << ": " << verdict.refusal;
    }
}

TEST(BoardShuffle, ShufflesNoBoardSendsAreRefused) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const auto flat = flatBoard();
    const auto stack = stuckStack();
    struct Case {
        const char* name;
        const ConnectBoard& board;
        std::vector<TileValueEntry> entries;
    };
    const Case cases[] = {
        {"more entries than live tiles", flat,
         [&] {
             auto entries = liveEntries(flat);
             entries.push_back({0, 0, 0, "a"});
             return entries;
         }()},
        {"one place twice", flat, {{0, 0, 0, "a"}, {0, 0, 0, "b"}}},
        {"a place the board does not have", flat, {{0, 0, 0, "a"}, {1, 0, 0, "b"}}},
        {"the ends of int",
         stack,
         {{lowest, 0, 0, "a"}, {highest, 0, 0, "b"}, {0, 2, 0, "a"}, {2, 0, 0, "b"}}},
        {"a flat board laid out afresh", flat,
         [&] {
             auto entries = liveEntries(flat);
             entries[0].x = 6;  // the removed tile's place
             entries[0].y = 2;
             entries[6] = {0, 0, 0, "a"};
             return entries;
         }()},
        {"a new layout that leaves out a live tile",
         stack,
         {{2, 2, 0, "a"}, {0, 0, 0, "b"}, {0, 2, 0, "a"}}},
        {"a new layout above the bottom layer",
         stack,
         {{2, 2, 0, "a"}, {0, 0, 0, "b"}, {0, 2, 0, "a"}, {1, 1, 1, "b"}}},
    };
    for (const auto& c : cases) {
        const auto verdict = duel::checkBoardShuffle(c.board, c.entries);
        EXPECT_EQ(verdict.kind, Kind::refused) << c.name;
        EXPECT_FALSE(verdict.refusal.empty()) << c.name;
    }
}

TEST(RaceFigures, OnlyWhatARaceReaches) {
    EXPECT_FALSE(duel::refusalOf(duel::ProgressPayload{0.0, 1.0, 0}));
    EXPECT_FALSE(duel::refusalOf(duel::ProgressPayload{1.0, kComboCap, 1'000'000}));
    EXPECT_TRUE(duel::refusalOf(duel::ProgressPayload{1.01, 1.0, 0}));
    EXPECT_TRUE(duel::refusalOf(duel::ProgressPayload{0.5, 0.99, 0}));
    EXPECT_TRUE(duel::refusalOf(duel::ProgressPayload{0.5, 3.01, 0}));
    EXPECT_TRUE(duel::refusalOf(duel::ProgressPayload{0.5, 1.0, -1}));
    EXPECT_FALSE(duel::refusalOf(duel::TileMatchPayload{{}, {}, 4, 0.5}));
    EXPECT_TRUE(duel::refusalOf(duel::TileMatchPayload{{}, {}, -1, 0.5}));
    EXPECT_TRUE(duel::refusalOf(duel::TileMatchPayload{{}, {}, 1, -0.5}));
    EXPECT_FALSE(duel::refusalOf(duel::GameOverPayload{0, 0}));
    EXPECT_TRUE(duel::refusalOf(duel::GameOverPayload{-1, 0}));
    EXPECT_TRUE(duel::refusalOf(duel::GameOverPayload{10, -1}));
}
