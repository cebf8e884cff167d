// The order index is a wire code and the wall order a shared deal: both must stay bit-exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "TileNotation.h"
#include "classic-solo/rules/SoloTile.h"

namespace {

using S = SoloSuit;

// Pins the numbering of the 38 tile kinds from both sides: sample tiles against their codes, then
// every code back to a tile, with sorting, wall order and kind list checked against the same
// numbers. The index table and the names are written out as literals instead of being computed by
// the code under test, so a renumbering or renaming fails here. The remaining tests cover
// payloads, suit codes, equality and hashing, on which the containers used here rely. No test
// leaves state for another.
struct IndexCase {
    SoloTile tile;
    int index;
};

}  // namespace

TEST(SoloTile, OrderIndexOfEachCase) {
    // The rows fix where each group starts. A number tile is 9 * suit + rank - 1, so the 5 of
    // bamboo is 9 + 5 - 1 = 13; winds start at 27, dragons at 31 and seasons at 34.
    const IndexCase cases[] = {
        {SoloTile::number(S::character, 1), 0},
        {SoloTile::number(S::character, 9), 8},
        {SoloTile::number(S::bamboo, 1), 9},
        {SoloTile::number(S::bamboo, 5), 13},
        {SoloTile::number(S::circle, 1), 18},
        {SoloTile::number(S::circle, 9), 26},
        {SoloTile::wind(0), 27},
        {SoloTile::wind(3), 30},
        {SoloTile::dragon(0), 31},
        {SoloTile::dragon(2), 33},
        {SoloTile::season(0), 34},
        {SoloTile::season(3), 37},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tile.orderIndex(), c.index) << c.tile.displayName();
    }
}

// Every code decodes to the tile that encodes to it; nothing outside 0-37 decodes.
TEST(SoloTile, CodesRoundTripAndForeignCodesAreRefused) {
    // Collects the display names, so that two codes decoding to tiles that read alike leave fewer
    // than 38 entries.
    std::set<std::string> names;
    for (int code = 0; code < 38; ++code) {
        const auto decoded = SoloTile::fromOrderIndex(code);
        // Stops the test on an empty result, which the next lines would otherwise dereference.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->orderIndex(), code);
        names.insert(decoded->displayName());
    }
    EXPECT_EQ(names.size(), 38u);
    // -1 and 38 are the nearest codes outside the range; 255 is the largest value one byte can
    // carry.
    EXPECT_FALSE(SoloTile::fromOrderIndex(-1));
    EXPECT_FALSE(SoloTile::fromOrderIndex(38));
    EXPECT_FALSE(SoloTile::fromOrderIndex(255));
}

TEST(SoloTile, PayloadsReadBack) {
    const SoloTile five = SoloTile::number(S::bamboo, 5);
    EXPECT_EQ(five.kind(), SoloTile::Kind::number);
    EXPECT_EQ(five.suit(), S::bamboo);
    EXPECT_EQ(five.rank(), 5);
    EXPECT_EQ(SoloTile::wind(2).kind(), SoloTile::Kind::wind);
    // Payloads of winds, dragons and seasons count from 0, whereas the rank of a number tile
    // counts from 1.
    EXPECT_EQ(SoloTile::wind(2).payload(), 2);
    EXPECT_EQ(SoloTile::dragon(1).payload(), 1);
    EXPECT_TRUE(SoloTile::dragon(1).isHonor());
    EXPECT_EQ(SoloTile::season(3).payload(), 3);
    EXPECT_FALSE(SoloTile::season(3).isHonor());
}

TEST(SoloSuit, RawValues) {
    EXPECT_EQ(soloSuitFromRaw(0), S::character);
    EXPECT_EQ(soloSuitFromRaw(1), S::bamboo);
    EXPECT_EQ(soloSuitFromRaw(2), S::circle);
    EXPECT_FALSE(soloSuitFromRaw(3));
    EXPECT_FALSE(soloSuitFromRaw(-1));
}

TEST(SoloTile, SortingFollowsTheOrderIndex) {
    // The codes here are 28, 20, 34 and 0, so the sorted list must read 0, 20, 28, 34.
    std::vector<SoloTile> list{SoloTile::wind(1), SoloTile::number(S::circle, 3),
                               SoloTile::season(0), SoloTile::number(S::character, 1)};
    sortTiles(list);
    EXPECT_EQ(list, (std::vector<SoloTile>{SoloTile::number(S::character, 1),
                                           SoloTile::number(S::circle, 3), SoloTile::wind(1),
                                           SoloTile::season(0)}));
}

TEST(SoloTile, FullWallOrder) {
    const auto wall = SoloTile::fullWall();
    // A shorter wall must end the test here, since the checks below index up to position 139.
    ASSERT_EQ(wall.size(), 140u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wall[static_cast<std::size_t>(i)], SoloTile::number(S::character, 1));
    }
    // The 9 of circles has index 26, so its four copies fill positions 4 * 26 = 104 to 107.
    EXPECT_EQ(wall[104], SoloTile::number(S::circle, 9));
    EXPECT_EQ(wall[107], SoloTile::number(S::circle, 9));
    EXPECT_EQ(wall[108], SoloTile::wind(0));
    EXPECT_EQ(wall[123], SoloTile::wind(3));
    EXPECT_EQ(wall[124], SoloTile::dragon(0));
    EXPECT_EQ(wall[135], SoloTile::dragon(2));
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(wall[static_cast<std::size_t>(136 + s)], SoloTile::season(s));
    }
    // Position p of the first 136 holds kind p / 4.
    for (std::size_t p = 0; p < 136; ++p) {
        EXPECT_EQ(wall[p].orderIndex(), static_cast<int>(p / 4)) << p;
    }
    const auto counts = SoloTileCounts::of(wall);
    for (int code = 0; code < 38; ++code) {
        // Four copies of each of the 34 playing kinds and one of each season: 34 * 4 + 4 = 140.
        EXPECT_EQ(counts.atCode(code), code < 34 ? 4 : 1) << code;
    }
}

TEST(SoloTile, AllKindsArePlayingKindsInOrder) {
    // Bound by reference: a copy would have its own address and fail the identity check at the
    // end.
    const auto& kinds = SoloTile::allKinds();
    ASSERT_EQ(kinds.size(), 34u);
    EXPECT_EQ(kinds.front(), SoloTile::number(S::character, 1));
    EXPECT_EQ(kinds.back(), SoloTile::dragon(2));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i].orderIndex(), static_cast<int>(i));
        EXPECT_FALSE(kinds[i].isSeason());
    }
    EXPECT_EQ(&SoloTile::allKinds(), &kinds);  // built once
}

TEST(SoloTile, PictureAndDisplayNames) {
    struct Case {
        SoloTile tile;
        const char* asset;
        const char* display;
    };
    // Picture names are not derived from display names: circles are "dot" there, and seasons carry
    // no group word.
    const Case cases[] = {
        {SoloTile::number(S::character, 1), "trad_char_1", "1 Character"},
        {SoloTile::number(S::character, 9), "trad_char_9", "9 Character"},
        {SoloTile::number(S::bamboo, 5), "trad_bam_5", "5 Bamboo"},
        {SoloTile::number(S::circle, 7), "trad_dot_7", "7 Circle"},
        {SoloTile::wind(0), "trad_wind_east", "East Wind"},
        {SoloTile::wind(1), "trad_wind_south", "South Wind"},
        {SoloTile::wind(2), "trad_wind_west", "West Wind"},
        {SoloTile::wind(3), "trad_wind_north", "North Wind"},
        {SoloTile::dragon(0), "trad_drag_red", "Red Dragon"},
        {SoloTile::dragon(1), "trad_drag_green", "Green Dragon"},
        {SoloTile::dragon(2), "trad_drag_white", "White Dragon"},
        {SoloTile::season(0), "trad_spring", "Spring (bonus)"},
        {SoloTile::season(1), "trad_summer", "Summer (bonus)"},
        {SoloTile::season(2), "trad_autumn", "Autumn (bonus)"},
        {SoloTile::season(3), "trad_winter", "Winter (bonus)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tile.assetName(), c.asset);
        EXPECT_EQ(c.tile.displayName(), c.display);
    }
}

TEST(SoloTile, EqualityAndHashing) {
    EXPECT_EQ(SoloTile::number(S::character, 2), SoloTile::number(S::character, 2));
    EXPECT_NE(SoloTile::number(S::character, 2), SoloTile::number(S::bamboo, 2));
    // Both have payload 0, so equality has to look at the kind as well.
    EXPECT_NE(SoloTile::wind(0), SoloTile::dragon(0));
    const auto wall = SoloTile::fullWall();
    // Equal tiles must also hash equally, or copies would survive and the 140 tiles would not
    // shrink to 38.
    const std::unordered_set<SoloTile> set(wall.begin(), wall.end());
    EXPECT_EQ(set.size(), 38u);
}

TEST(SoloHandTile, CopiesOfOneKindStayDistinct) {
    // The empty braces zero the id, so a and b are equal until one byte of b's id changes.
    SoloHandTile a{{}, tile("2m")};
    SoloHandTile b{{}, tile("2m")};
    b.id[15] = 1;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, (SoloHandTile{{}, tile("2m")}));
    // Even if the two hashes collided, the set would keep both, because equality compares the ids.
    const std::unordered_set<SoloHandTile> set{a, b};
    EXPECT_EQ(set.size(), 2u);
}
