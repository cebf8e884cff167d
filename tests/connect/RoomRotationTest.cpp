// The backdrop's room rotation and the picture each room shows, as tables of known answers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "connect/rules/RoomRotation.h"

using namespace connect;

namespace {

// Short names keep the tables below narrow. The plate counts behind the expected numbers are 4 for
// wet, 5 for jade, 4 for neon and 4 for snow.
constexpr auto wet = GameEnvironment::wetWindow;
constexpr auto jade = GameEnvironment::jadePavilion;
constexpr auto neon = GameEnvironment::neonDynasty;
constexpr auto snow = GameEnvironment::snowTemple;

// A set of environments to leave out, not to keep: passing it leaves the 13 rooms of the other
// three.
const std::set<GameEnvironment> kNoSnow{snow};

// The names of the rooms, for readable failures and known answers.
std::vector<std::string> names(const std::vector<Room>& rooms) {
    std::vector<std::string> out;
    for (const Room& room : rooms) {
        // Plates count from 0 but their names from 1, so plate 2 of wet is "bg_mountain_3".
        out.emplace_back(plateAt(room.environment, room.plate).name);
    }
    return out;
}

// Plays the backdrop's part: each room drawn becomes the one on screen for the next draw. The
// result is shorter than count if the rotation has no room to give.
std::vector<Room> drawRooms(RoomRotation& rotation, std::size_t count, Room shown,
                            SeededRandomNumberGenerator& rng) {
    std::vector<Room> rooms;
    for (std::size_t i = 0; i < count; ++i) {
        const auto room = rotation.next(kNoSnow, shown, rng);
        if (!room) {
            break;
        }
        rooms.push_back(*room);
        // Without this step a refill would be checked against an outdated room, and the same room
        // could come twice in a row.
        shown = *room;
    }
    return rooms;
}

}  // namespace

TEST(RoomRotation, TheShownRoomIsTheVariantModuloThePlateCount) {
    struct Case {
        GameEnvironment environment;
        std::int64_t variant;
        std::int64_t plate;
    };
    // The remainder must not be negative: -1 with 4 plates gives 3, where the plain % of C++ would
    // give -1. A large variant wraps the same way, as 1000003 = 4 x 250000 + 3.
    const Case cases[] = {{wet, 0, 0},  {wet, 6, 2},  {wet, -1, 3},
                          {jade, 4, 4}, {jade, 5, 0}, {neon, 1000003, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownRoom(c.environment, c.variant), (Room{c.environment, c.plate}))
            << rawName(c.environment) << " " << c.variant;
    }
}

TEST(RoomRotation, ARotationHoldsEveryPlateOfTheEnvironmentsLeftIn) {
    EXPECT_EQ(roomsOfRotation(kNoSnow).size(), 13u);  // 4 + 5 + 4
    EXPECT_EQ(roomsOfRotation({}).size(), 17u);
    // Before shuffling, the rooms stand by environment and then by plate. The seeded order further
    // down depends on this starting order.
    EXPECT_EQ(names(roomsOfRotation({wet, jade})),
              (std::vector<std::string>{"bg_neon_1", "bg_neon_2", "bg_neon_3", "bg_neon_4",
                                        "bg_snow_1", "bg_snow_2", "bg_snow_3", "bg_snow_4"}));
    EXPECT_TRUE(roomsOfRotation({wet, jade, neon, snow}).empty());
}

TEST(RoomRotation, OnlyTheRoomOnScreenIsMovedOffTheFront) {
    const Room a{wet, 0};
    const Room b{jade, 1};
    const Room c{neon, 2};
    struct Case {
        std::vector<Room> rooms;
        Room shown;
        std::vector<Room> after;
    };
    // The front room trades places with the last one, so {a, b, c} becomes {c, b, a} and not {b,
    // c, a}. A single room has nothing to trade with and stays, even though it is on screen.
    const Case cases[] = {{{a, b, c}, a, {c, b, a}},
                          {{a, b, c}, b, {a, b, c}},
                          {{a, b}, a, {b, a}},
                          {{a}, a, {a}},
                          {{}, a, {}}};
    for (const Case& k : cases) {
        // The function reorders the list in place, so it works on a copy of the table's entry.
        auto rooms = k.rooms;
        keepShownRoomOffFront(rooms, k.shown);
        EXPECT_EQ(names(rooms), names(k.after));
    }
}

// A fixed seed gives a fixed order: the rotation draws through the shared shuffle, nothing else.
TEST(RoomRotation, ASeededRotationIsAKnownOrder) {
    // A change to the starting order, to the shuffle or to the number of draws would alter this
    // list.
    auto rng = SeededRandomNumberGenerator::fromSeed(42);
    RoomRotation rotation;
    EXPECT_EQ(names(drawRooms(rotation, 13, {wet, 0}, rng)),
              (std::vector<std::string>{"bg_mountain_2", "bg_courtyard_2", "bg_neon_1", "bg_neon_4",
                                        "bg_mountain_4", "bg_neon_3", "bg_mountain_1",
                                        "bg_courtyard_1", "bg_courtyard_3", "bg_courtyard_5",
                                        "bg_courtyard_4", "bg_mountain_3", "bg_neon_2"}));
    // Thirteen draws use up exactly one rotation, and the refill waits for the next call.
    EXPECT_EQ(rotation.remaining(), 0u);
}

// Every rotation shows each of the 13 rooms once, and the next one never begins with the room
// on screen.
TEST(RoomRotation, EachRoomOnceAndNeverTheSameTwiceAcrossARefill) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        auto rng = SeededRandomNumberGenerator::fromSeed(seed);
        RoomRotation rotation;
        Room shown{wet, 0};
        // Each round draws 13 rooms and so empties the rotation, which makes every round begin
        // with a fresh fill.
        for (int round = 0; round < 3; ++round) {
            const auto rooms = drawRooms(rotation, 13, shown, rng);
            ASSERT_EQ(rooms.size(), 13u);
            EXPECT_NE(rooms.front(), shown) << "seed " << seed << " round " << round;
            const auto seen = names(rooms);
            EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 13u);
            for (const Room& room : rooms) {
                EXPECT_NE(room.environment, snow);
            }
            // Carries the last room over, so the next round's front is compared across the refill.
            shown = rooms.back();
        }
    }
}

TEST(RoomRotation, WithEveryEnvironmentLeftOutThereIsNoRoomAndNoDraw) {
    auto rng = SeededRandomNumberGenerator::fromSeed(9);
    // A copy of the generator in the same state. If the next numbers of both still match at the
    // end, the failed call drew nothing.
    auto untouched = rng;
    RoomRotation rotation;
    EXPECT_FALSE(rotation.next({wet, jade, neon, snow}, {wet, 2}, rng));
    EXPECT_EQ(rotation.remaining(), 0u);
    EXPECT_EQ(rng.next(), untouched.next());
}

// The exclusions shape a rotation when it is filled; the rooms already in it stay.
TEST(RoomRotation, TheExclusionsAreReadAtTheRefill) {
    auto rng = SeededRandomNumberGenerator::fromSeed(3);
    RoomRotation rotation;
    // Fills the rotation with the four snow rooms and takes one, which leaves three.
    ASSERT_TRUE(rotation.next({wet, jade, neon}, {wet, 0}, rng));
    EXPECT_EQ(rotation.remaining(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Nothing is left out any more, yet the three waiting rooms are still snow, because the
        // rotation is not refilled before it runs empty.
        const auto room = rotation.next({}, {snow, 0}, rng);
        ASSERT_TRUE(room);
        EXPECT_EQ(room->environment, snow);
    }
    // The rotation is empty now, so this call reads the new exclusions, fills in all 17 rooms and
    // takes one.
    rotation.next({}, {snow, 0}, rng);
    EXPECT_EQ(rotation.remaining(), 16u);
}

TEST(RoomBackdrop, ThePlateFallsBackPlateByPlate) {
    struct Case {
        GameEnvironment environment;
        std::int64_t variant;
        std::set<std::string> existing;
        std::string shown;
        Atmosphere atmosphere;
    };
    // The variant's own plate comes first: wet 6 means plate 2, "bg_mountain_3", even if plate 1
    // exists. For jade 0 the first plate is missing and the second is taken before the fifth. With
    // no plate of its own environment a room gets "background_01", and a neon plate does not stand
    // in for snow.
    const Case cases[] = {
        {wet, 6, {"bg_mountain_3"}, "bg_mountain_3", Atmosphere::petals},
        {wet, 6, {"bg_mountain_1", "bg_mountain_3"}, "bg_mountain_3", Atmosphere::petals},
        {jade, 0, {"bg_courtyard_2", "bg_courtyard_5"}, "bg_courtyard_2", Atmosphere::none},
        {jade, -1, {"bg_courtyard_1", "bg_courtyard_5"}, "bg_courtyard_5", Atmosphere::rain},
        {snow, 1, {}, "background_01", Atmosphere::petals},
        {snow, 1, {"bg_neon_1"}, "background_01", Atmosphere::petals},
    };
    for (const Case& c : cases) {
        // The lookup is passed in as a function, so the table decides which pictures exist and no
        // image files are needed.
        const Plate plate = roomBackdrop(c.environment, c.variant, [&](std::string_view name) {
            return c.existing.contains(std::string(name));
        });
        EXPECT_EQ(plate.name, c.shown) << rawName(c.environment) << " " << c.variant;
        EXPECT_EQ(plate.atmosphere, c.atmosphere) << c.shown;
    }
}
