/*
 * Encodes and decodes what nearby copies exchange: beacons sent as single datagrams, and hellos
 * and other bodies carried in length-prefixed frames. Hello and beacon share one set of JSON
 * fields, so a peer is checked by the same rules wherever it is read. FrameReader rebuilds frames
 * from a byte stream: feed() adds bytes in whatever pieces they come, and next() is called until
 * it yields nothing. A malformed frame ends the reader for good, because the start of the next
 * frame can no longer be trusted.
 */
#include "online/wire/NearbyWire.h"

#include "online/wire/WireJson.h"

namespace duel::nearby {

using namespace wirejson;

namespace {

// A range check: it relies on invite being the lowest kind and unreliable the highest, with no
// gaps between them.
bool isKnownKind(std::uint8_t kind) {
    return kind >= static_cast<std::uint8_t>(FrameKind::invite) &&
           kind <= static_cast<std::uint8_t>(FrameKind::unreliable);
}

bool isValidPeerId(std::string_view id) {
    if (id.empty() || id.size() > kMaxPeerIdBytes) {
        return false;
    }
    for (const char c : id) {
        const bool ok =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

nlohmann::ordered_json helloJson(const PeerHello& hello) {
    nlohmann::ordered_json object;
    object["service"] = kServiceType;
    object["peer"] = hello.peerId;
    object["name"] = hello.displayName;
    object["game"] = hello.game;
    return object;
}

std::optional<PeerHello> readHello(const nlohmann::json& object) {
    // A missing or non-string "service" compares unequal as well, so it is refused too.
    if (readString(object, "service") != kServiceType) {
        return std::nullopt;
    }
    auto peerId = readString(object, "peer");
    auto name = readString(object, "name");
    if (!peerId || !isValidPeerId(*peerId) || !name) {
        return std::nullopt;
    }
    PeerHello hello;
    hello.peerId = std::move(*peerId);
    // An overlong name is shortened and the peer kept, whereas an overlong "game" below refuses
    // the whole hello. A hello without "game" is accepted with the field at its default.
    hello.displayName = capUtf8(std::move(*name), kMaxDisplayNameBytes);
    if (const auto* game = member(object, "game"); game != nullptr) {
        if (!game->is_string() || game->get_ref<const std::string&>().size() > kMaxGameBytes) {
            return std::nullopt;
        }
        hello.game = game->get<std::string>();
    }
    return hello;
}

}  // namespace

std::optional<std::string> encodeFrame(FrameKind kind, std::string_view body) {
    // The length counts the kind byte and the body but not the header. A two-byte body gives the
    // header 00 00 00 03, highest byte first, then the kind and the two bytes.
    const std::size_t length = body.size() + 1;
    if (length > kMaxFrameBytes) {
        return std::nullopt;
    }
    std::string frame;
    frame.reserve(kFrameHeaderBytes + length);
    frame += static_cast<char>(length >> 24 & 0xFF);
    frame += static_cast<char>(length >> 16 & 0xFF);
    frame += static_cast<char>(length >> 8 & 0xFF);
    frame += static_cast<char>(length & 0xFF);
    frame += static_cast<char>(kind);
    frame.append(body);
    return frame;
}

void FrameReader::feed(std::string_view bytes) {
    if (failed()) {
        return;
    }
    // Drop what was already taken before growing the buffer, so it holds at most one frame and
    // the latest bytes.
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

std::optional<Frame> FrameReader::next() {
    // An empty result means either that more bytes are needed or that the reader has failed;
    // failed() tells the two apart.
    if (failed() || buffered() < kFrameHeaderBytes) {
        return std::nullopt;
    }
    const auto byte = [this](std::size_t i) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and spoil the
        // length.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(m_buffer[m_start + i]));
    };
    const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length == 0) {
        fail("empty frame");
        return std::nullopt;
    }
    // Checked before waiting for the body, so a huge announced length cannot make the buffer grow
    // until it is reached.
    if (length > kMaxFrameBytes) {
        fail("frame of " + std::to_string(length) + " bytes exceeds " +
             std::to_string(kMaxFrameBytes));
        return std::nullopt;
    }
    // Nothing is consumed yet, so the next call reads the same header again with more bytes behind
    // it.
    if (buffered() < kFrameHeaderBytes + length) {
        return std::nullopt;
    }
    const auto kind = static_cast<std::uint8_t>(byte(kFrameHeaderBytes));
    if (!isKnownKind(kind)) {
        fail("unknown frame kind " + std::to_string(kind));
        return std::nullopt;
    }
    Frame frame{static_cast<FrameKind>(kind),
                m_buffer.substr(m_start + kFrameHeaderBytes + 1, length - 1)};
    // Only the start moves here; feed() erases the taken bytes later in one go, so several frames
    // in one buffer do not each shift the rest.
    m_start += kFrameHeaderBytes + length;
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    return frame;
}

void FrameReader::fail(std::string why) {
    m_failure = std::move(why);
    m_buffer.clear();
    m_start = 0;
}

std::optional<std::string> encodeHello(const PeerHello& hello) {
    return dump(helloJson(hello));
}

std::optional<PeerHello> decodeHello(std::string_view body) {
    const auto object = parseObject(body);
    return object ? readHello(*object) : std::nullopt;
}

std::optional<std::string> encodeBeacon(const Beacon& beacon) {
    auto object = helloJson(beacon.peer);
    object["port"] = beacon.port;
    // Written only when true; decodeBeacon() reads a missing "leaving" as false.
    if (beacon.leaving) {
        object["leaving"] = true;
    }
    return dump(object);
}

std::optional<Beacon> decodeBeacon(std::string_view datagram) {
    if (datagram.size() > kMaxBeaconBytes) {
        return std::nullopt;
    }
    const auto object = parseObject(datagram);
    if (!object) {
        return std::nullopt;
    }
    auto peer = readHello(*object);
    const auto port = readInt64(*object, "port");
    // The port is read as 64 bits and checked before it is narrowed; otherwise 65537 would turn
    // into port 1.
    if (!peer || !port || *port < 1 || *port > 65535) {
        return std::nullopt;
    }
    Beacon beacon;
    beacon.peer = std::move(*peer);
    beacon.port = static_cast<std::uint16_t>(*port);
    beacon.leaving = readBool(*object, "leaving").value_or(false);
    return beacon;
}

}  // namespace duel::nearby
