// The nearby session's frames and the discovery beacon: how a byte stream is cut into frames,
// and which streams and datagrams a peer could send are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/wire/NearbyWire.h"

using namespace duel::nearby;

namespace {

// Writes a frame's four length bytes by hand, most significant first, so that a test can claim
// lengths encodeFrame refuses to write. The length counts the kind byte and the body, but not
// these four bytes themselves.
std::string header(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16 & 0xFF),
            static_cast<char>(length >> 8 & 0xFF), static_cast<char>(length & 0xFF)};
}

// Takes out the frames that are complete at this moment. An empty result from next() means either
// that more bytes are needed or that the stream was refused; only failed() tells the two apart.
std::vector<Frame> readAll(FrameReader& reader) {
    std::vector<Frame> frames;
    while (auto frame = reader.next()) {
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace

TEST(FrameReader, CutsAStreamIntoFramesHoweverItArrives) {
    // The third body is one byte short of kMaxFrameBytes because the kind byte takes that last
    // one, which makes it the largest frame allowed. The last body starts with a NUL, so it needs
    // the explicit size: built from the bare literal it would be empty.
    const std::vector<Frame> sent = {
        {FrameKind::invite, R"({"peer":"a"})"},
        {FrameKind::heartbeat, ""},
        {FrameKind::reliable, std::string(kMaxFrameBytes - 1, 'x')},
        {FrameKind::unreliable, std::string("\0\1\2", 3)},
    };
    std::string stream;
    for (const Frame& f : sent) {
        const auto bytes = encodeFrame(f.kind, f.body);
        ASSERT_TRUE(bytes);
        stream += *bytes;
    }
    // The invite body {"peer":"a"} is 12 bytes, and the kind byte makes 13, so the stream opens
    // with 00 00 00 0D and then 01 for the kind.
    EXPECT_EQ(stream.substr(0, 5), header(13) + '\x01');

    // The whole stream arrives at once, then byte by byte, which splits every length prefix, then
    // in pieces whose edges have nothing to do with the frames. Each size gets a fresh reader, so
    // no state carries over.
    for (const std::size_t chunk :
         {stream.size(), std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        FrameReader reader;
        std::vector<Frame> got;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.feed(std::string_view(stream).substr(at, chunk));
            for (Frame& f : readAll(reader)) {
                got.push_back(std::move(f));
            }
        }
        EXPECT_FALSE(reader.failed());
        // Leftover bytes would be taken for the start of the next frame's length.
        EXPECT_EQ(reader.buffered(), 0u);
        EXPECT_EQ(got, sent) << "chunk " << chunk;
    }
}

TEST(FrameReader, RefusesOversizedEmptyAndUnknownFramesForGood) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A zero length leaves no room even for the kind byte. The three bad kinds come with correct
    // lengths, such as 3 for the kind and "ab", so the kind alone is what gets them refused.
    const Case cases[] = {
        {"one byte over 64 KiB", header(kMaxFrameBytes + 1)},
        {"a 4 GiB length", header(0xFFFFFFFFu)},
        {"a zero length", header(0)},
        {"kind 0", header(1) + '\x00'},
        {"kind 8", header(3) + '\x08' + "ab"},
        {"kind 255", header(1) + '\xff'},
    };
    for (const Case& c : cases) {
        FrameReader reader;
        reader.feed(c.bytes);
        EXPECT_EQ(reader.next(), std::nullopt) << c.name;
        EXPECT_TRUE(reader.failed()) << c.name;
        EXPECT_FALSE(reader.failure().empty());
        // This heartbeat is well formed, yet it must not come out: after a bad header the reader
        // no longer knows where a frame begins.
        reader.feed(*encodeFrame(FrameKind::heartbeat));
        EXPECT_EQ(reader.next(), std::nullopt) << c.name << ": a refused stream stays refused";
    }
    // The length alone refuses an oversized frame: nothing waits for its body.
    FrameReader reader;
    // A good frame ahead of the bad header is still delivered, and the refusal shows only on the
    // following call.
    reader.feed(*encodeFrame(FrameKind::heartbeat) + header(kMaxFrameBytes + 1));
    EXPECT_EQ(reader.next(), (Frame{FrameKind::heartbeat, ""}));
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_TRUE(reader.failed());

    // The writer keeps the same limit: this body plus its kind byte is one over, so no frame is
    // made.
    EXPECT_EQ(encodeFrame(FrameKind::reliable, std::string(kMaxFrameBytes, 'x')), std::nullopt);
}

TEST(PeerHello, RoundTripsAndRefusesWhatNamesNoPeer) {
    const PeerHello hello{"3f2a-9c", "Studio ~ab12", "solo"};
    const auto body = encodeHello(hello);
    ASSERT_TRUE(body);
    // Comparing the full text pins the order of the keys as well as their names.
    EXPECT_EQ(*body,
              R"({"service":"pelavo-duel","peer":"3f2a-9c","name":"Studio ~ab12","game":"solo"})");
    EXPECT_EQ(decodeHello(*body), hello);

    // No game is a Connect peer.
    EXPECT_EQ(decodeHello(R"({"service":"pelavo-duel","peer":"p1","name":"Ann"})"),
              (PeerHello{"p1", "Ann", "connect"}));
    // A long name is cut to 63 bytes on a character boundary (each 日 is three bytes).
    std::string longName;
    // Thirty characters make 90 bytes, of which the 63 that are kept hold 21 whole characters.
    for (int i = 0; i < 30; ++i) {
        longName += "\xe6\x97\xa5";
    }
    const auto cut =
        decodeHello(R"({"service":"pelavo-duel","peer":"p1","name":")" + longName + "\"}");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->displayName, longName.substr(0, 63));

    // The service name is matched by exact case, the peer must be a non-empty identifier without
    // spaces, and the name must be a string. A game may be absent, but if present it must be a
    // string of acceptable length; the last one has 34 characters.
    for (
        const char* bad : {
            R"({"service":"Pelavo-Duel","peer":"p1","name":"Ann"})",
            R"({"peer":"p1","name":"Ann"})",
            R"({"service":"pelavo-duel","name":"Ann"})",
            R"({"service":"pelavo-duel","peer":"","name":"Ann"})",
            R"({"service":"pelavo-duel","peer":"p 1","name":"Ann"})",
            R"({"service":"pelavo-duel","peer":"p1"})",
            R"({"service":"pelavo-duel","peer":"p1","name":7})",
            R"({"service":"pelavo-duel","peer":"p1","name":"Ann","game":null})",
            R"({"service":"pelavo-duel","peer":"p1","name":"Ann","game":"0123456789012345678901234567890123"})",
        }) {
        EXPECT_EQ(decodeHello(bad), std::nullopt) << bad;
    }
    // Every character here is acceptable in an identifier, so its length of 65 is the reason for
    // the refusal.
    EXPECT_EQ(decodeHello(R"({"service":"pelavo-duel","peer":")" + std::string(65, 'a') +
                          R"(","name":"Ann"})"),
              std::nullopt);
}

TEST(Beacon, RoundTripsAndRefusesOtherServicesAndPorts) {
    const Beacon beacon{{"p1", "Ann ~0a1b", "connect"}, 40123, false};
    const auto datagram = encodeBeacon(beacon);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(decodeBeacon(*datagram), beacon);
    Beacon leaving = beacon;
    leaving.leaving = true;
    EXPECT_EQ(decodeBeacon(*encodeBeacon(leaving)), leaving);

    // Ports 0 and 65536 lie just outside the range 1 to 65535, and a port written as text is not
    // converted. A valid beacon wrapped in an array is not unwrapped either.
    for (const char* bad : {
             R"({"service":"pelavo-duel","peer":"p1","name":"Ann","port":0})",
             R"({"service":"pelavo-duel","peer":"p1","name":"Ann","port":65536})",
             R"({"service":"pelavo-duel","peer":"p1","name":"Ann","port":"80"})",
             R"({"service":"pelavo-duel","peer":"p1","name":"Ann"})",
             R"({"service":"other","peer":"p1","name":"Ann","port":80})",
             R"([{"service":"pelavo-duel","peer":"p1","name":"Ann","port":80}])",
         }) {
        EXPECT_EQ(decodeBeacon(bad), std::nullopt) << bad;
    }
    // The name alone fills kMaxBeaconBytes, so the text around it puts the datagram over the
    // limit. The whole is refused, whereas an overlong name in a hello is merely cut.
    EXPECT_EQ(decodeBeacon(R"({"service":"pelavo-duel","peer":"p1","name":")" +
                           std::string(kMaxBeaconBytes, 'a') + R"(","port":80})"),
              std::nullopt);
}
