// The Connect Duel's payload records as both peers write and read them, and what a receiver
// refuses. Peers are untrusted, so most cases here are bytes a peer could send.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "duel/wire/DuelPayloads.h"
#include "online/wire/DuelMessage.h"

using namespace duel;

// A seed must reach the other peer bit for bit, so the test encodes and decodes it at the edges of
// its 64-bit range, pins the exact text once, then feeds in hand-written bytes the encoder would
// not produce.
TEST(SeedPayload, KeepsEverySeedBitAndTheOptionalHardMode) {
    // A double holds whole numbers exactly only up to 2^53, so 2^53 + 1 would come back as 2^53 if
    // a seed passed through one. 2^63 and the maximum would likewise fail to fit a signed 64-bit
    // integer.
    const std::uint64_t seeds[] = {0, 1, (1ULL << 53) + 1, 1ULL << 63,
                                   std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t seed : seeds) {
        // Absent and true are tried with each of the five seeds, ten round trips in all; a present
        // false is covered by the exact text below.
        for (const std::optional<bool> hard : {std::optional<bool>(), std::optional<bool>(true)}) {
            const SeedPayload p{seed, "Hard", "Turtle", "Legend Posters", true, hard};
            const auto bytes = encodePayload(p);
            // The assertion ends the test on a refused encoding, before the optional is
            // dereferenced.
            ASSERT_TRUE(bytes);
            EXPECT_EQ(decodePayload<SeedPayload>(*bytes), p) << *bytes;
        }
    }
    // A round trip alone would still pass if both directions changed together. The literal text
    // holds the key names, their order, the seed as an unquoted number, and isHardMode written out
    // when it is set to false.
    EXPECT_EQ(encodePayload(SeedPayload{18446744073709551615ULL, "Easy", "Square", "Traditional",
                                        false, false}),
              std::string(R"({"seed":18446744073709551615,"difficulty":"Easy","layout":"Square",)"
                          R"("tileSet":"Traditional","is3D":false,"isHardMode":false})"));

    // The seed is 2^53 + 1 again, so the accepted rows also show that decoding keeps the last bit.
    // The empty braces leave isHardMode without a value.
    const SeedPayload plain{9007199254740993ULL, "Medium", "Whirlpool", "Traditional", false, {}};
    struct Case {
        const char* bytes;
        std::optional<SeedPayload> expected;
    };
    // The first two rows decode to the same record: key order is free, an unknown key is ignored,
    // and a null isHardMode equals a missing one. Among the refused seeds, 18446744073709551616 is
    // 2^64, one past the maximum, while 9007199254740993.0 and 1e3 are whole in value but not
    // written as plain integers. Flags accept neither 0 nor 1, and the last five rows each lack
    // one required key.
    const Case cases[] = {
        {R"({"seed":9007199254740993,"difficulty":"Medium","layout":"Whirlpool",)"
         R"("tileSet":"Traditional","is3D":false})",
         plain},
        {R"({"is3D":false,"tileSet":"Traditional","layout":"Whirlpool","difficulty":"Medium",)"
         R"("seed":9007199254740993,"isHardMode":null,"more":1})",
         plain},
        {R"({"seed":9007199254740993.0,"difficulty":"Medium","layout":"Whirlpool",)"
         R"("tileSet":"Traditional","is3D":false})",
         std::nullopt},
        {R"({"seed":-1,"difficulty":"Medium","layout":"W","tileSet":"T","is3D":false})",
         std::nullopt},
        {R"({"seed":18446744073709551616,"difficulty":"M","layout":"W","tileSet":"T","is3D":false})",
         std::nullopt},
        {R"({"seed":"5","difficulty":"M","layout":"W","tileSet":"T","is3D":false})", std::nullopt},
        {R"({"seed":1e3,"difficulty":"M","layout":"W","tileSet":"T","is3D":false})", std::nullopt},
        {R"({"seed":5,"difficulty":"M","layout":"W","tileSet":"T","is3D":0})", std::nullopt},
        {R"({"seed":5,"difficulty":"M","layout":"W","tileSet":"T","is3D":true,"isHardMode":1})",
         std::nullopt},
        {R"({"seed":5,"layout":"W","tileSet":"T","is3D":true})", std::nullopt},
        {R"({"seed":5,"difficulty":"M","tileSet":"T","is3D":true})", std::nullopt},
        {R"({"seed":5,"difficulty":"M","layout":"W","is3D":true})", std::nullopt},
        {R"({"seed":5,"difficulty":"M","layout":"W","tileSet":"T"})", std::nullopt},
        {R"({"difficulty":"M","layout":"W","tileSet":"T","is3D":true})", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodePayload<SeedPayload>(c.bytes), c.expected) << c.bytes;
    }
}

TEST(RacePayloads, RoundTripInTheirKeyOrder) {
    // 0.25 is exact in binary, so both the text and the equality after decoding are exact. The -2
    // shows that coordinates may be negative.
    const TileMatchPayload match{{3, 4, 1}, {-2, 10, 0}, 4, 0.25};
    EXPECT_EQ(encodePayload(match),
              std::string(R"({"tile1":{"x":3,"y":4,"z":1},"tile2":{"x":-2,"y":10,"z":0},)"
                          R"("comboCount":4,"progress":0.25})"));
    EXPECT_EQ(decodePayload<TileMatchPayload>(*encodePayload(match)), match);

    // A whole double is written with its fraction, 1 as 1.0, while the integer score stays bare.
    const ProgressPayload progress{1, 2.5, 1200};
    EXPECT_EQ(encodePayload(progress),
              std::string(R"({"progress":1.0,"comboMultiplier":2.5,"score":1200})"));
    EXPECT_EQ(decodePayload<ProgressPayload>(*encodePayload(progress)), progress);

    const GameOverPayload over{95, -3};
    EXPECT_EQ(encodePayload(over), std::string(R"({"finalTime":95,"finalScore":-3})"));
    EXPECT_EQ(decodePayload<GameOverPayload>(*encodePayload(over)), over);

    const PowerUpPayload power{"Fog of War"};
    EXPECT_EQ(encodePayload(power), std::string(R"({"type":"Fog of War"})"));
    EXPECT_EQ(decodePayload<PowerUpPayload>(*encodePayload(power)), power);
    // The raw name is checked by the receiver, which drops what names no power-up.
    EXPECT_EQ(decodePayload<PowerUpPayload>(R"({"type":"fog of war"})"),
              PowerUpPayload{"fog of war"});
}

TEST(RacePayloads, RefuseMissingFieldsWrongTypesAndValuesBeyondTheirRange) {
    struct Case {
        const char* bytes;
        bool decodes;
    };
    // Numbers are checked against their field: 2147483648 is 2^31, one past a 32-bit int,
    // 9223372036854775808 is 2^63, one past a signed 64-bit count, and 1e999 overflows a double. A
    // bare 1 is still a good progress, and an extra tile3 does no harm.
    const Case tileMatches[] = {
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,"progress":1})",
         true},
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,)"
         R"("progress":0.5,"tile3":{}})",
         true},
        {R"({"tile1":{"x":1,"y":2},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,"progress":1})",
         false},
        {R"({"tile1":{"x":2147483648,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,)"
         R"("progress":1})",
         false},
        {R"({"tile1":{"x":1.5,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,)"
         R"("progress":1})",
         false},
        {R"({"tile1":[1,2,0],"tile2":{"x":3,"y":2,"z":0},"comboCount":1,"progress":1})", false},
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1})", false},
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":1,)"
         R"("progress":1e999})",
         false},
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},)"
         R"("comboCount":9223372036854775808,"progress":1})",
         false},
        {R"({"tile1":{"x":1,"y":2,"z":0},"tile2":{"x":3,"y":2,"z":0},"comboCount":"1",)"
         R"("progress":1})",
         false},
    };
    // Only acceptance is compared here; the decoded values are checked by the round trips.
    for (const Case& c : tileMatches) {
        EXPECT_EQ(decodePayload<TileMatchPayload>(c.bytes).has_value(), c.decodes) << c.bytes;
    }
    // The two accepted scores are the ends of the signed 64-bit range. The rule is one-sided: a
    // double field takes 0 or 1 without a point, but the integer score refuses 1.0. A boolean does
    // not pass for a number.
    const Case progress[] = {
        {R"({"progress":0,"comboMultiplier":1,"score":9223372036854775807})", true},
        {R"({"progress":0.5,"comboMultiplier":1.0,"score":-9223372036854775808})", true},
        {R"({"progress":0.5,"comboMultiplier":true,"score":1})", false},
        {R"({"progress":0.5,"score":1})", false},
        {R"({"progress":0.5,"comboMultiplier":1,"score":1.0})", false},
    };
    for (const Case& c : progress) {
        EXPECT_EQ(decodePayload<ProgressPayload>(c.bytes).has_value(), c.decodes) << c.bytes;
    }
    // Both fields are required and must be named, so an array of two numbers fails, and empty
    // input gives no value just as malformed input does.
    const Case gameOver[] = {
        {R"({"finalTime":0,"finalScore":0})", true},
        {R"({"finalTime":10})", false},
        {R"({"finalScore":10})", false},
        {R"({"finalTime":"10","finalScore":0})", false},
        {R"([10,0])", false},
        {"", false},
    };
    for (const Case& c : gameOver) {
        EXPECT_EQ(decodePayload<GameOverPayload>(c.bytes).has_value(), c.decodes) << c.bytes;
    }
    EXPECT_EQ(decodePayload<PowerUpPayload>(R"({"type":3})"), std::nullopt);
    EXPECT_EQ(decodePayload<PowerUpPayload>(R"({})"), std::nullopt);
}

TEST(RacePayloads, EncodingRefusesWhatPeersCouldNotRead) {
    // JSON has no way to write NaN or infinity, so the encoder returns no bytes instead of text
    // the decoder would reject.
    EXPECT_EQ(encodePayload(ProgressPayload{std::nan(""), 1, 0}), std::nullopt);
    EXPECT_EQ(encodePayload(TileMatchPayload{{}, {}, 0, INFINITY}), std::nullopt);
    // The byte 0xff never occurs in valid UTF-8, so it cannot stand in a JSON string. The envelope
    // below takes the same byte because its payload travels as base64.
    EXPECT_EQ(encodePayload(PowerUpPayload{"\xff"}), std::nullopt);
    EXPECT_EQ(encodeEnvelope({DuelMessageType::ready, "\xff"}).has_value(), true);  // base64
}

TEST(BoardShufflePayload, CarriesOnlyKnownFaces) {
    // A list without tiles is a valid payload, distinct from a missing tiles key, which is refused
    // further down.
    const BoardShufflePayload empty;
    EXPECT_EQ(encodePayload(empty), std::string(R"({"tiles":[]})"));
    EXPECT_EQ(decodePayload<BoardShufflePayload>(R"({"tiles":[]})"), empty);

    // These are preconditions: if either name left the known faces, the round trip below would
    // fail for a reason unrelated to the encoding.
    ASSERT_TRUE(isKnownFaceName("ov_animal_01"));
    ASSERT_TRUE(isKnownFaceName("custom_pattern_31"));
    const BoardShufflePayload two{{{0, 0, 0, "ov_animal_01"}, {2, 4, 1, "custom_pattern_31"}}};
    EXPECT_EQ(encodePayload(two),
              std::string(R"({"tiles":[{"x":0,"y":0,"z":0,"val":"ov_animal_01"},)"
                          R"({"x":2,"y":4,"z":1,"val":"custom_pattern_31"}]})"));
    EXPECT_EQ(decodePayload<BoardShufflePayload>(*encodePayload(two)), two);

    // One bad tile yields no payload at all, not a list with that tile left out. Face names match
    // by case, so OV_ANIMAL_01 is unknown although ov_animal_01 is accepted, and a tile needs its
    // z and val even when the rest is good.
    for (const char* bad : {
             R"({"tiles":[{"x":0,"y":0,"z":0,"val":"<b>bold</b>"}]})",
             R"({"tiles":[{"x":0,"y":0,"z":0,"val":"OV_ANIMAL_01"}]})",
             R"({"tiles":[{"x":0,"y":0,"z":0,"val":""}]})",
             R"({"tiles":[{"x":0,"y":0,"z":0}]})",
             R"({"tiles":[{"x":0,"y":0,"val":"ov_animal_01"}]})",
             R"({"tiles":["ov_animal_01"]})",
             R"({"tiles":{}})",
             R"({})",
         }) {
        EXPECT_EQ(decodePayload<BoardShufflePayload>(bad), std::nullopt) << bad;
    }
}
