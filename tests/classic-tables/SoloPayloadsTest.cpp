// The Classic two-player table's payload records as both peers write and read them, and what a
// receiver refuses.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "classic-tables/rules/SoloPayloads.h"

using namespace duel;

TEST(SoloSeedPayload, ReadsItsFieldsAndTheSeatLeniently) {
    // The largest unsigned 64-bit seed must survive digit for digit; a signed integer or a double
    // could not hold it.
    const SoloSeedPayload p{std::numeric_limits<std::uint64_t>::max(), "Classic", "Hard", 1};
    EXPECT_EQ(encodePayload(p),
              std::string(R"({"seed":18446744073709551615,"mode":"Classic","difficulty":"Hard",)"
                          R"("firstSeat":1})"));
    EXPECT_EQ(decodePayload<SoloSeedPayload>(*encodePayload(p)), p);
    // Decoding accepts any integer seat and any mode or difficulty text, so -7 is kept as sent.
    EXPECT_EQ(
        decodePayload<SoloSeedPayload>(R"({"seed":3,"mode":"x","difficulty":"y","firstSeat":-7})"),
        (SoloSeedPayload{3, "x", "y", -7}));
    // In turn: a fractional seat, no seat, a number for the mode, and no seed.
    for (const char* bad : {R"({"seed":3,"mode":"x","difficulty":"y","firstSeat":1.5})",
                            R"({"seed":3,"mode":"x","difficulty":"y"})",
                            R"({"seed":3,"mode":1,"difficulty":"y","firstSeat":0})",
                            R"({"mode":"x","difficulty":"y","firstSeat":0})"}) {
        EXPECT_EQ(decodePayload<SoloSeedPayload>(bad), std::nullopt) << bad;
    }
    // The seat is brought into range by a separate step, soloSeatFromWire, which clamps to 0 or 1:
    // 5 becomes 1 and -1 becomes 0.
    const std::pair<std::int64_t, int> seats[] = {
        {0, 0}, {1, 1}, {5, 1}, {-1, 0}, {std::numeric_limits<std::int64_t>::min(), 0}};
    for (const auto& [wire, seat] : seats) {
        EXPECT_EQ(soloSeatFromWire(wire), seat) << wire;
    }
}

TEST(SoloMovePayload, CarriesOnlyTileCodes) {
    const SoloMovePayload chow{"chow", {0, 37}};
    EXPECT_EQ(encodePayload(chow), std::string(R"({"kind":"chow","tiles":[0,37]})"));
    EXPECT_EQ(decodePayload<SoloMovePayload>(*encodePayload(chow)), chow);
    // An unknown kind still decodes, as the record checks only its shape and the tile codes;
    // naming the move comes later.
    EXPECT_EQ(decodePayload<SoloMovePayload>(R"({"kind":"anything","tiles":[]})"),
              (SoloMovePayload{"anything", {}}));
    // Codes must be whole-number literals from 0 to 37, so 1.0 and "1" both fail. The range holds
    // whatever the kind, so a pung with 40 is refused too. Both fields are required, and tiles
    // must be an array even for one tile.
    for (const char* bad :
         {R"({"kind":"discard","tiles":[38]})", R"({"kind":"discard","tiles":[-1]})",
          R"({"kind":"pung","tiles":[40]})", R"({"kind":"discard","tiles":[1.0]})",
          R"({"kind":"discard","tiles":["1"]})", R"({"kind":"discard"})", R"({"tiles":[1]})",
          R"({"kind":"discard","tiles":1})"}) {
        EXPECT_EQ(decodePayload<SoloMovePayload>(bad), std::nullopt) << bad;
    }
}
