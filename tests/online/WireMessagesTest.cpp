// The envelope two duel peers exchange, as both write and read it, and what a receiver refuses.
// Peers are untrusted, so most cases here are bytes a peer could send.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "online/wire/Base64.h"
#include "online/wire/DuelMessage.h"
#include "online/wire/WireJson.h"

using namespace duel;

namespace {

// Puts core inside depth arrays, so nested(2) is [[1]]. Only these brackets are counted: a caller
// that places the result inside an object adds one more level.
std::string nested(std::size_t depth, const std::string& core = "1") {
    return std::string(depth, '[') + core + std::string(depth, ']');
}

}  // namespace

TEST(Base64, EncodesTheStandardVectorsAndDecodesOnlyTheCanonicalForm) {
    // The last entry contains a NUL and therefore gives its size. Its bytes FF FE 00 become //4A,
    // and the remaining 2F becomes Lw with two pads.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00/", 4), "//4ALw=="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
    // Each byte string may have one text only. The byte of "f" is 01100110, which splits into
    // 011001 (Z) and 10 followed by four zero bits (g). In Zh== the last of those spare bits is
    // set, so a lenient decoder would read the same byte from a second text.
    const char* refused[] = {
        "Zg",        // length not a multiple of four
        "Zg=",       // short padding
        "Z===",      // too much padding
        "Zg==Zg==",  // padding inside
        "Zm9v\n",    // a line break
        "Zm 9",      // a space
        "Zm9-",      // URL-safe alphabet
        "Zh==",      // bits set under the padding
        "Zm9=",      // the same with one pad
        "====",
    };
    for (const char* text : refused) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

TEST(DuelMessageType, RawNamesAreTheCaseNamesExactly) {
    // The order must follow kAllMessageTypes, because the loop pairs the two by index; a new type
    // needs its name at the same position.
    const char* names[] = {"seedExchange", "ready",        "startRace",     "tileMatch",
                           "powerUp",      "progressSync", "gameOver",      "boardShuffle",
                           "quit",         "rematch",      "rematchAccept", "rematchDecline",
                           "soloSeed",     "soloMove"};
    // This must stop the test on a mismatch, since the loop's bound comes from kAllMessageTypes
    // and could run past the end of names.
    ASSERT_EQ(std::size(names), kAllMessageTypes.size());
    for (std::size_t i = 0; i < kAllMessageTypes.size(); ++i) {
        EXPECT_EQ(rawName(kAllMessageTypes[i]), names[i]);
        EXPECT_EQ(messageTypeFromRawName(names[i]), kAllMessageTypes[i]);
        // progressSync is the one kind that may travel on the unreliable channel.
        EXPECT_EQ(isUnreliableKind(kAllMessageTypes[i]),
                  kAllMessageTypes[i] == DuelMessageType::progressSync);
    }
    // The lookup forgives neither case nor a trailing space, and it does not match on a prefix.
    for (const char* other : {"TileMatch", "tilematch", "tileMatch ", "", "soloMoves"}) {
        EXPECT_EQ(messageTypeFromRawName(other), std::nullopt) << other;
    }
}

TEST(Envelope, EveryKindRoundTripsAndAnEmptyPayloadIsTheEmptyString) {
    for (const DuelMessageType type : kAllMessageTypes) {
        // The second payload is JSON text with an unresolved escape and a slash. It travels as
        // base64, so it has to come back byte for byte, with the escape still written as an
        // escape.
        for (const std::string& payload : {std::string(), std::string("{\"a\":\"\\u00e9/\"}")}) {
            const DuelMessage message{type, payload};
            const auto bytes = encodeEnvelope(message);
            ASSERT_TRUE(bytes);
            EXPECT_EQ(decodeEnvelope(*bytes), message) << *bytes;
        }
    }
    EXPECT_EQ(encodeEnvelope({DuelMessageType::ready, ""}),
              std::string(R"({"type":"ready","payload":""})"));
    // The bytes 61 62 3F encode to YWI/, which ends in a slash. The writer leaves that slash bare,
    // although JSON also permits a backslash before it.
    EXPECT_EQ(encodeEnvelope({DuelMessageType::quit, "ab?"}),
              std::string(R"({"type":"quit","payload":"YWI/"})"));
}

TEST(Envelope, DecodingAcceptsAnyKeyOrderAndEscapingAndRefusesEverythingElse) {
    const DuelMessage readyAb{DuelMessageType::ready, "ab?"};
    struct Case {
        const char* bytes;
        std::optional<DuelMessage> expected;
    };
    // The first six are accepted: key order, escapes, unknown keys and outer spaces change
    // nothing. The others fail on an inexact type, a missing or non-string field, base64 that is
    // not canonical, a top level that is no object, text that is cut off or runs on, or invalid
    // UTF-8.
    const Case cases[] = {
        {R"({"type":"ready","payload":"YWI/"})", readyAb},
        {R"({"payload":"YWI/","type":"ready"})", readyAb},
        {R"({"type":"ready","payload":"YWI\/"})", readyAb},
        {R"({"type":"re\u0061dy","payload":"YWI/"})", readyAb},
        {R"( {"type":"ready","extra":[1,{"x":null}],"payload":"YWI/"} )", readyAb},
        {R"({"type":"ready","payload":""})", DuelMessage{DuelMessageType::ready, ""}},
        {R"({"type":"Ready","payload":""})", std::nullopt},
        {R"({"type":"READY","payload":""})", std::nullopt},
        {R"({"type":"hello","payload":""})", std::nullopt},
        {R"({"type":"ready"})", std::nullopt},
        {R"({"payload":""})", std::nullopt},
        {R"({"type":1,"payload":""})", std::nullopt},
        {R"({"type":"ready","payload":null})", std::nullopt},
        {R"({"type":"ready","payload":"YWI"})", std::nullopt},
        {R"({"type":"ready","payload":"Y W I/"})", std::nullopt},
        {R"({"type":"ready","payload":"YWI_"})", std::nullopt},
        {R"(["ready",""])", std::nullopt},
        {R"({"type":"ready","payload":""}x)", std::nullopt},
        {R"({"type":"ready","payload":"")", std::nullopt},
        {"", std::nullopt},
        {"\"ready\"", std::nullopt},
        {"{\"type\":\"ready\",\"payload\":\"\",\"n\":\"\xff\"}", std::nullopt},  // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeEnvelope(c.bytes), c.expected) << c.bytes;
    }
}

TEST(Envelope, NestingBeyondSixteenEndsTheSessionAndLessIsDeliveredOrDropped) {
    using V = IncomingMessage::Verdict;
    // extra goes in as raw JSON, so its depth adds to that of the envelope's own object. The
    // payload is hidden inside base64 and has to be measured separately, after decoding.
    const auto envelopeWith = [](const std::string& extra, const std::string& payload) {
        return R"({"type":"tileMatch","payload":")" + base64Encode(payload) + "\",\"x\":" + extra +
               "}";
    };
    struct Case {
        std::string bytes;
        V verdict;
    };
    // A payload may use all sixteen levels itself, because the envelope around it is not counted.
    // Brackets inside a string are text and add no depth. Excess depth or size closes the session,
    // while input that is merely no valid envelope is dropped and the session goes on.
    const Case cases[] = {
        {envelopeWith(nested(15), "{}"), V::deliver},       // 16 deep with the envelope
        {envelopeWith(nested(16), "{}"), V::closeSession},  // 17
        {envelopeWith("0", nested(16)), V::deliver},        // a payload 16 deep
        {envelopeWith("0", nested(17)), V::closeSession},   // a payload 17 deep
        {envelopeWith("\"" + std::string(40, '[') + "\"", "{}"), V::deliver},  // inside a string
        {nested(40000), V::closeSession},  // a stack-breaking document
        {envelopeWith("\"" + std::string(kMaxEnvelopeBytes, 'a') + "\"", "{}"), V::closeSession},
        {"not json", V::drop},
        {R"({"type":"nope","payload":""})", V::drop},
    };
    for (const Case& c : cases) {
        const IncomingMessage incoming = inspectIncoming(c.bytes);
        // The text is cut for the failure output, since the deepest case alone is 80001 characters
        // long.
        EXPECT_EQ(incoming.verdict, c.verdict) << c.bytes.substr(0, 80);
        // A message exists exactly when the verdict is deliver, so a caller must look at the
        // verdict before reading it.
        EXPECT_EQ(incoming.message.has_value(), c.verdict == V::deliver);
    }
}

TEST(WireJson, CapsTextWithoutSplittingACharacter) {
    EXPECT_EQ(wirejson::capUtf8("abc", 3), "abc");
    EXPECT_EQ(wirejson::capUtf8("abcd", 3), "abc");
    // The text is four bytes long, and a cap of three would fall inside the last character, so
    // that character goes entirely and one byte remains. In the next line the cap equals the
    // length and nothing is cut.
    EXPECT_EQ(wirejson::capUtf8("a\xe6\x97\xa5", 3), "a");  // 日 is three bytes
    EXPECT_EQ(wirejson::capUtf8("ab\xe6\x97\xa5", 5), "ab\xe6\x97\xa5");
}
