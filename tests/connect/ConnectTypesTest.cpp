// Raw names travel to the duel peer and into settings: only the exact spelling may parse back.
#include <gtest/gtest.h>

#include "connect/rules/ConnectTypes.h"

using namespace connect;

// Runs over the full lists, so a value added to a list is tested too: it needs a name, and that
// name must lead back to it and to no other value.
TEST(RawNames, EveryNameParsesBackToItsCase) {
    for (auto value : kAllEnvironments) {
        EXPECT_EQ(environmentFromRawName(rawName(value)), value);
    }
    for (auto value : kAllTileSets) {
        EXPECT_EQ(tileSetFromRawName(rawName(value)), value);
    }
    for (auto value : kAllLayouts) {
        EXPECT_EQ(layoutFromRawName(rawName(value)), value);
    }
    for (auto value : kAllDifficulties) {
        EXPECT_EQ(difficultyFromRawName(rawName(value)), value);
    }
}

// Pins both spelling and order, so moving, renaming or adding an entry fails the comparison.
TEST(RawNames, ListsKeepTheirOrder) {
    std::vector<std::string_view> names;
    for (auto value : kAllEnvironments) {
        names.push_back(rawName(value));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Wet Window", "Jade Pavilion", "Neon Dynasty",
                                                    "Snow Temple"}));
    names.clear();
    for (auto value : kAllLayouts) {
        names.push_back(rawName(value));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Square", "Turtle", "Fortress", "Circle",
                                                    "Cross", "Butterfly", "Pyramid"}));
    names.clear();
    for (auto value : kAllTileSets) {
        names.push_back(rawName(value));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Traditional", "Dynasties", "Legend Posters",
                                                    "Orvane Kingdom"}));
}

// Parsing neither trims, folds case nor joins repeated spaces. The names include a doubled inner
// space, a leading and a trailing one, an underscore for a space and a final line break, and the
// empty string is no name either.
TEST(RawNames, OtherCaseOrSpacingIsRefused) {
    for (std::string_view name : {"wet window", "WET WINDOW", "Wet  Window", " Wet Window",
                                  "Wet Window ", "WetWindow", ""}) {
        EXPECT_FALSE(environmentFromRawName(name)) << name;
    }
    for (std::string_view name : {"legend posters", "LEGEND POSTERS", "Legend_Posters"}) {
        EXPECT_FALSE(tileSetFromRawName(name)) << name;
    }
    for (std::string_view name : {"square", "SQUARE", "Square "}) {
        EXPECT_FALSE(layoutFromRawName(name)) << name;
    }
    for (std::string_view name : {"easy", "HARD", "Medium\n"}) {
        EXPECT_FALSE(difficultyFromRawName(name)) << name;
    }
}

// A readable number n after ov_animal_ gives (n - 1) % 4 + 1, with the remainder rounding toward
// zero: 5 gives 1, +6 gives 2, and 0 gives -1 + 1 = 0, hence ov_bg_00. Anything else falls back to
// 01: no digits, trailing letters as in 7b, a double sign, or a number too large. Other prefixes
// fall back too, or custom_pattern_06 would give 02.
TEST(OrvaneBackground, FollowsTheFaceNumber) {
    struct Case {
        const char* face;
        const char* back;
    };
    const Case cases[] = {
        {"ov_animal_01", "ov_bg_01"},
        {"ov_animal_04", "ov_bg_04"},
        {"ov_animal_05", "ov_bg_01"},
        {"ov_animal_13", "ov_bg_01"},
        {"ov_animal_00", "ov_bg_00"},
        {"ov_animal_+6", "ov_bg_02"},
        {"ov_animal_-3", "ov_bg_01"},
        {"ov_animal_x", "ov_bg_01"},
        {"ov_animal_", "ov_bg_01"},
        {"ov_animal_7b", "ov_bg_01"},
        {"ov_animal_+", "ov_bg_01"},
        {"ov_animal_+-2", "ov_bg_01"},
        {"trad_dot_5", "ov_bg_01"},
        {"custom_pattern_06", "ov_bg_01"},
        {"ov_animal_99999999999999999999", "ov_bg_01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvaneTileBackgroundName(c.face), c.back) << c.face;
    }
    std::vector<std::string> backs;
    for (const auto& face : faceList(TileSet::orvaneKingdom)) {
        // Cuts off the six characters of ov_bg_ and keeps the number. Thirteen faces run through
        // the four backgrounds three times and end on 01 again.
        backs.push_back(orvaneTileBackgroundName(face).substr(6));
    }
    EXPECT_EQ(backs, (std::vector<std::string>{"01", "02", "03", "04", "01", "02", "03", "04", "01",
                                               "02", "03", "04", "01"}));
}

// The order of a list matters as much as its length: a deal shuffles the list from this order, so
// moving an entry changes the board that a seed produces.
TEST(FaceLists, HaveTheirCountsAndEnds) {
    struct Case {
        TileSet set;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {TileSet::traditional, 38, "trad_dot_1", "trad_winter"},
        {TileSet::dynasties, 25, "夏", "清"},
        {TileSet::legendPosters, 31, "custom_pattern_01", "custom_pattern_31"},
        {TileSet::orvaneKingdom, 13, "ov_animal_01", "ov_animal_13"},
    };
    for (const auto& c : cases) {
        const auto& faces = faceList(c.set);
        // Has to stop the test on a wrong size, because front and back are undefined on an empty
        // vector.
        ASSERT_EQ(faces.size(), c.count);
        EXPECT_EQ(faces.front(), c.first);
        EXPECT_EQ(faces.back(), c.last);
    }
    // Indices count from zero, so these are the 28th and 34th faces; they catch a shift inside the
    // list that the count and the ends would miss.
    EXPECT_EQ(faceList(TileSet::traditional)[27], "trad_wind_east");
    EXPECT_EQ(faceList(TileSet::traditional)[33], "trad_drag_white");
}

// Jade Pavilion has five plates, so index 7 becomes 2, the third plate. Index -1 must give the
// last plate; a bare % would leave it at -1 and read before the start of the list.
TEST(Plates, IndexWrapsAroundThePlateCount) {
    EXPECT_EQ(plateAt(GameEnvironment::jadePavilion, 7).name, "bg_courtyard_3");
    EXPECT_EQ(plateAt(GameEnvironment::wetWindow, 6).name, "bg_mountain_3");
    EXPECT_EQ(plateAt(GameEnvironment::jadePavilion, 1).atmosphere, Atmosphere::none);
    EXPECT_EQ(plateAt(GameEnvironment::jadePavilion, 4).atmosphere, Atmosphere::rain);
    EXPECT_EQ(plateAt(GameEnvironment::snowTemple, 0).atmosphere, Atmosphere::snow);
    EXPECT_EQ(plateAt(GameEnvironment::neonDynasty, -1).name, "bg_neon_4");
    EXPECT_EQ(plates(GameEnvironment::jadePavilion).size(), 5u);
}

// A default tile has no face. Two such tiles match each other, but a blank never matches a named
// face, whichever tile is blank.
TEST(Faces, TwoBlankFacesAreTheSame) {
    DivozizTile a;
    DivozizTile b;
    EXPECT_TRUE(sameFace(a, b));
    b.val = "trad_dot_1";
    EXPECT_FALSE(sameFace(a, b));
    a.val = "trad_dot_1";
    EXPECT_TRUE(sameFace(a, b));
}
