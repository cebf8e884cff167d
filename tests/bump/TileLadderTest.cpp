// The ladder is the vocabulary of every Bump screen: a wrong suit or picture shows the wrong tile.
#include <gtest/gtest.h>

#include "bump/rules/TileLadder.h"

namespace {

// One expected row of the ladder. The face is empty for winds and dragons, which carry no number.
struct Rung {
    std::int64_t level;
    MergeSuit suit;
    std::optional<std::int64_t> face;
    std::int64_t value;
    const char* asset;
};

// The value doubles with each level, 2^(level - 1), so level 12 is 2048. Within the three numbered
// suits it is also the face times 1, 16 or 256: level 7 is 4 x 16 = 64.
const Rung kLadder[] = {
    {1, MergeSuit::bing, 1, 1, "trad_dot_1"},
    {2, MergeSuit::bing, 2, 2, "trad_dot_2"},
    {3, MergeSuit::bing, 4, 4, "trad_dot_4"},
    {4, MergeSuit::bing, 8, 8, "trad_dot_8"},
    {5, MergeSuit::bamboo, 1, 16, "trad_bam_1"},
    {6, MergeSuit::bamboo, 2, 32, "trad_bam_2"},
    {7, MergeSuit::bamboo, 4, 64, "trad_bam_4"},
    {8, MergeSuit::bamboo, 8, 128, "trad_bam_8"},
    {9, MergeSuit::wan, 1, 256, "trad_char_1"},
    {10, MergeSuit::wan, 2, 512, "trad_char_2"},
    {11, MergeSuit::wan, 4, 1024, "trad_char_4"},
    {12, MergeSuit::wan, 8, 2048, "trad_char_8"},
    {13, MergeSuit::wind, std::nullopt, 4096, "trad_wind_east"},
    {14, MergeSuit::wind, std::nullopt, 8192, "trad_wind_south"},
    {15, MergeSuit::wind, std::nullopt, 16384, "trad_wind_west"},
    {16, MergeSuit::wind, std::nullopt, 32768, "trad_wind_north"},
    {17, MergeSuit::dragon, std::nullopt, 65536, "trad_drag_red"},
    {18, MergeSuit::dragon, std::nullopt, 131072, "trad_drag_green"},
    {19, MergeSuit::dragon, std::nullopt, 262144, "trad_drag_white"},
};

}  // namespace

// The table is written out by hand rather than computed, so a slip in the ladder's own arithmetic
// cannot repeat itself in the expected values. The trace names the level that failed.
TEST(TileLadder, EveryRungHasItsSuitFaceValueAndPicture) {
    for (const Rung& rung : kLadder) {
        SCOPED_TRACE(rung.level);
        EXPECT_EQ(mergeSuitOfLevel(rung.level), rung.suit);
        EXPECT_EQ(mergeFaceNumber(rung.level), rung.face);
        EXPECT_EQ(mergeTileValue(rung.level), rung.value);
        EXPECT_EQ(mergeTileAssetName(rung.level), rung.asset);
        // Winds and dragons are named, numbered tiles are not.
        EXPECT_EQ(mergeHonourNameLiteral(rung.level).has_value(), !rung.face.has_value());
    }
}

TEST(TileLadder, EmptyLevelIsWorthNothingAndCountsAsBing) {
    EXPECT_EQ(mergeTileValue(0), 0);
    // The face is the number 0, not an empty optional, so an empty cell is not mistaken for a wind
    // or dragon by code that tests for a missing face.
    EXPECT_EQ(mergeFaceNumber(0), 0);
    EXPECT_EQ(mergeSuitOfLevel(0), MergeSuit::bing);
    EXPECT_EQ(mergeSuitOfLevel(-3), MergeSuit::bing);
}

TEST(TileLadder, HonourNamesFollowTheWindsAndDragons) {
    const std::pair<std::int64_t, std::string> names[] = {
        {13, "East"},       {14, "South"},        {15, "West"},        {16, "North"},
        {17, "Red Dragon"}, {18, "Green Dragon"}, {19, "White Dragon"}};
    for (const auto& [level, name] : names) {
        // value_or turns a missing name into an empty string, so the comparison fails with its
        // level instead of reading an empty optional.
        EXPECT_EQ(mergeHonourNameLiteral(level).value_or(""), name) << level;
    }
    // Level 12 is the last numbered tile, one below East.
    EXPECT_FALSE(mergeHonourNameLiteral(12).has_value());
}

TEST(TileLadder, SuitsFromRawValuesAndTheirLevels) {
    // Copied into a vector so that one comparison checks both the order and the number of suits.
    const std::vector<MergeSuit> order(kAllMergeSuits.begin(), kAllMergeSuits.end());
    EXPECT_EQ(order, (std::vector{MergeSuit::bing, MergeSuit::bamboo, MergeSuit::wan,
                                  MergeSuit::wind, MergeSuit::dragon}));
    // Each suit must survive the trip to its raw value and back. The values just outside the
    // range, 5 and -1, must give nothing rather than some suit.
    for (MergeSuit suit : kAllMergeSuits) {
        EXPECT_EQ(mergeSuitFromRaw(mergeSuitRaw(suit)), suit);
    }
    EXPECT_FALSE(mergeSuitFromRaw(5).has_value());
    EXPECT_FALSE(mergeSuitFromRaw(-1).has_value());

    EXPECT_EQ(mergeLevelsOfSuit(MergeSuit::bing), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(mergeLevelsOfSuit(MergeSuit::wan), (std::vector<std::int64_t>{9, 10, 11, 12}));
    EXPECT_EQ(mergeLevelsOfSuit(MergeSuit::wind), (std::vector<std::int64_t>{13, 14, 15, 16}));
    // Dragons have three levels where the other suits checked here have four, because the ladder
    // ends at 19.
    EXPECT_EQ(mergeLevelsOfSuit(MergeSuit::dragon), (std::vector<std::int64_t>{17, 18, 19}));
}

TEST(TileLadder, SuitNamesAreTheLookupKeys) {
    const char* expected[] = {"Bing", "Bamboo", "Wan", "Winds", "Dragons"};
    for (MergeSuit suit : kAllMergeSuits) {
        // The raw value indexes the array, so names must stand in raw order, and a new suit needs
        // its entry here or the read runs past the end. STREQ compares the text, not the pointers.
        EXPECT_STREQ(mergeSuitNameLiteral(suit), expected[mergeSuitRaw(suit)]);
    }
}
