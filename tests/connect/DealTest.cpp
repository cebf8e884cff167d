// Two duel boards are identical only if both deal with the same draws in the same order.
#include <gtest/gtest.h>

#include <map>

#include "connect/RulesFixtures.h"
#include "connect/rules/Deal.h"

using namespace connect;
using namespace connect::testing;

namespace {

// Counts all tiles, with those lacking a face under one label, so a face missing from a deal would
// appear as an entry of its own.
std::map<std::string, int> faceCounts(const std::vector<DivozizTile>& tiles) {
    std::map<std::string, int> counts;
    for (const auto& tile : tiles) {
        ++counts[tile.val.value_or("<blank>")];
    }
    return counts;
}

// FNV-1a over everything a deal decides (not the ids, which are fresh on every board).
struct Digest {
    std::uint64_t value = 0xcbf29ce484222325ULL;
    void add(std::string_view text) {
        // Reads unsigned bytes so that the non-ASCII dynasty faces don't turn negative before the
        // XOR. The multiplication wraps at 64 bits, which the hash relies on.
        for (unsigned char c : text) {
            value = (value ^ c) * 0x100000001b3ULL;
        }
        // Closes each text with a byte that UTF-8 never contains, so "ab" then "c" hashes
        // differently from "a" then "bc".
        value = (value ^ 0xff) * 0x100000001b3ULL;
    }
    // Numbers are hashed as decimal text, so the result doesn't depend on byte order or integer
    // width.
    void add(std::int64_t number) { add(std::to_string(number)); }
};

// Each call starts a fresh generator and a fresh id counter, so equal settings and seed give an
// equal board whatever was dealt before.
DealtBoard deal(const BoardSettings& settings, std::uint64_t seed) {
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(seed);
    DrawSource draws(rng);
    return dealBoard(settings, draws, countingIds());
}

}  // namespace

// Tiles are dealt in pairs, so an odd number of positions can't be filled. Here the position left
// out is (9, 9, 1), which brings the board to 60 tiles.
TEST(Deal, StackedEasyClassicSquareDropsItsOddPosition) {
    const auto dealt = deal({BoardShape::classicSquare, Difficulty::easy, LayoutType::square, true,
                             false, TileSet::traditional},
                            1);
    EXPECT_EQ(dealt.board.tiles().size(), 60u);
    for (const auto& tile : dealt.board.tiles()) {
        EXPECT_FALSE(tile.x == 9 && tile.y == 9 && tile.z == 1);
    }
}

TEST(Deal, StackedClassicTurtleLosesItsCap) {
    for (auto d : kAllDifficulties) {
        const auto dealt = deal(
            {BoardShape::classicSquare, d, LayoutType::turtle, true, false, TileSet::traditional},
            2);
        for (const auto& tile : dealt.board.tiles()) {
            EXPECT_LT(tile.z, 3) << rawName(d);
        }
    }
}

TEST(Deal, EveryFaceOfTheSetBeforeAnyRepeats) {
    // 40 tiles, 20 pairs, 13 faces: 7 faces are dealt twice over.
    const auto dealt = deal({BoardShape::macLandscape, Difficulty::easy, LayoutType::square, false,
                             false, TileSet::orvaneKingdom},
                            3);
    ASSERT_EQ(dealt.board.tiles().size(), 40u);
    // Maps a tile count to the number of faces that have it: six faces with 2 tiles and seven with
    // 4 make 12 + 28 = 40.
    std::map<int, int> facesByCount;
    for (const auto& [face, count] : faceCounts(dealt.board.tiles())) {
        ++facesByCount[count];
    }
    EXPECT_EQ(facesByCount, (std::map<int, int>{{2, 6}, {4, 7}}));
}

// Tiles on the same layer may come in any order, as the comparison looks at z alone. An odd count
// for a face would leave one tile without a partner at the end.
TEST(Deal, TilesAreSortedByLayerAndEveryFaceIsEven) {
    for (auto layout : kAllLayouts) {
        const auto dealt = deal(
            {BoardShape::macLandscape, Difficulty::hard, layout, true, false, TileSet::dynasties},
            4);
        const auto& tiles = dealt.board.tiles();
        EXPECT_TRUE(std::is_sorted(tiles.begin(), tiles.end(),
                                   [](const auto& a, const auto& b) { return a.z < b.z; }));
        for (const auto& [face, count] : faceCounts(tiles)) {
            EXPECT_EQ(count % 2, 0) << face;
        }
    }
}

// The third position repeats the first and is dropped, which leaves x 0, 2, 4, 6 and 8. Five is
// odd, so 8 goes as well. Dropping duplicates first matters: the six given positions would have
// counted as even.
TEST(Deal, DuplicatePositionsKeepTheFirstAndAnOddLastIsDropped) {
    CountedWords words(5);
    auto draws = words.source();
    const auto tiles = dealTiles({{0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}},
                                 TileSet::traditional, draws, countingIds());
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[2].x, 4);
    EXPECT_EQ(tiles[3].x, 6);
}

TEST(Deal, DrawsFontBackgroundFacePassesAndTheDealShuffleInOrder) {
    // Landscape easy square: 40 tiles, 20 pairs, one pass over the 38 traditional faces.
    CountedWords words(6);
    auto draws = words.source();
    const auto dealt = dealBoard({BoardShape::macLandscape, Difficulty::easy, LayoutType::square,
                                  false, false, TileSet::traditional},
                                 draws, countingIds());
    // A re-deal would draw further words, so the count below holds only for a board that had a
    // move at once.
    ASSERT_EQ(dealt.reshuffles, 0);
    // Shuffling n items takes n - 1 draws: 37 for the 38 faces and 39 for the 40 tiles, after one
    // each for font and background.
    EXPECT_EQ(words.drawn, 1 + 1 + 37 + 39);
    // The same words by hand: font, background, the face pass, the deal list.
    SeededRandomNumberGenerator rng = SeededRandomNumberGenerator::fromSeed(6);
    // These two calls must stay in this order, as each advances the same generator and everything
    // after them depends on its state.
    EXPECT_EQ(dealt.font, kBoardFonts[randomBounded(rng, 2)]);
    EXPECT_EQ(dealt.tileBackground, kTileBackgrounds[randomBounded(rng, 4)]);
    auto faces = faceList(TileSet::traditional);
    randomShuffle(rng, faces);
    // The whole face list is shuffled first and then cut to the 20 needed; shuffling a shorter
    // list would draw differently. Each kept face then enters the deal list twice.
    faces.resize(20);
    auto list = faces;
    list.insert(list.end(), faces.begin(), faces.end());
    randomShuffle(rng, list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(dealt.board.tiles()[i].val, list[i]);
    }
}

TEST(Deal, SameSeedSameBoardDifferentIds) {
    for (std::uint64_t seed : {0ULL, 1ULL, 0x8000000000000000ULL, 0xffffffffffffffffULL}) {
        const BoardSettings settings{
            BoardShape::classicSquare, Difficulty::medium, LayoutType::butterfly, true, false,
            TileSet::legendPosters};
        SeededRandomNumberGenerator first = SeededRandomNumberGenerator::fromSeed(seed);
        SeededRandomNumberGenerator second = SeededRandomNumberGenerator::fromSeed(seed);
        DrawSource a(first);
        DrawSource b(second);
        // Sets the first part of the id to 1, so the two boards share no id at the same index.
        auto otherIds = [n = std::uint64_t{0}]() mutable { return TileId{1, ++n}; };
        const auto one = dealBoard(settings, a, countingIds());
        const auto two = dealBoard(settings, b, otherIds);
        ASSERT_EQ(one.board.tiles().size(), two.board.tiles().size());
        for (std::size_t i = 0; i < one.board.tiles().size(); ++i) {
            auto left = one.board.tiles()[i];
            auto right = two.board.tiles()[i];
            EXPECT_NE(left.id, right.id);
            // Evens out the ids, the one permitted difference, so that a single comparison covers
            // the rest of the tile.
            right.id = left.id;
            EXPECT_EQ(left, right);
        }
        EXPECT_EQ(one.font, two.font);
        // Equal end states mean that both deals used the same number of words, so anything drawn
        // afterwards stays in step too.
        EXPECT_EQ(first, second) << "both generators end in the same state";
    }
}

TEST(Deal, EveryBoardStartsWithAMove) {
    // Sums the re-deals over all boards and is recorded with the test result; no number is
    // required of it.
    int reshuffled = 0;
    for (auto shape : kAllBoardShapes) {
        for (auto layout : kAllLayouts) {
            for (auto d : kAllDifficulties) {
                for (bool stacked : {false, true}) {
                    for (std::uint64_t seed = 0; seed < 4; ++seed) {
                        const auto dealt =
                            deal({shape, d, layout, stacked, false, TileSet::orvaneKingdom}, seed);
                        EXPECT_TRUE(dealt.board.hasAvailableMoves());
                        reshuffled += dealt.reshuffles;
                    }
                }
            }
        }
    }
    RecordProperty("reshuffled", reshuffled);
}

// A fingerprint of every configuration dealt from fixed seeds: any change to the layouts, the
// deal, the draws or the re-deals changes it, and with it every duel board.
TEST(Deal, FingerprintOfEveryConfiguration) {
    Digest digest;
    std::uint64_t seed = 0x5eed;
    for (auto shape : kAllBoardShapes) {
        for (auto layout : kAllLayouts) {
            for (auto d : kAllDifficulties) {
                for (bool stacked : {false, true}) {
                    for (auto set : kAllTileSets) {
                        const auto dealt = deal({shape, d, layout, stacked, false, set}, seed);
                        // Moves to a new seed after every deal, wrapping at 64 bits. Each
                        // configuration's seed thus depends on its place in the loops, so
                        // reordering them or adding a value changes the fingerprint even if the
                        // deal itself is untouched.
                        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                        digest.add(dealt.font);
                        digest.add(dealt.tileBackground);
                        digest.add(dealt.reshuffles);
                        for (const auto& tile : dealt.board.tiles()) {
                            digest.add(tile.val.value_or(""));
                            digest.add(tile.x);
                            digest.add(tile.y);
                            digest.add(tile.z);
                            digest.add(tile.isCovered ? 1 : 0);
                        }
                    }
                }
            }
        }
    }
    // Prints the computed value in hex on failure, in the same form as the expected constant.
    EXPECT_EQ(digest.value, 0x7107ec3b570d5a0aULL) << std::hex << digest.value;
}
