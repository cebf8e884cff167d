#pragma once
// What two copies of the game say to each other on the local network before and around the duel
// messages: the discovery beacon (one UDP datagram, a JSON object) and the frames of the one TCP
// session between two peers.
//
// A frame is a 4-byte big-endian length, then that many bytes: one byte naming the frame kind and
// the body. The length counts the kind byte and the body and is at most kMaxFrameBytes; a longer
// one, a zero length or an unknown kind ends the session. Bodies: an invitation and an acceptance
// carry a PeerHello (JSON), the two data kinds carry one envelope (DuelMessage), the others are
// empty.
//
// The session opens with a three-way handshake so that each side counts itself connected only when
// the other does: the inviter sends invite; the invited side answers accept (or decline); the
// inviter answers confirm, or decline when it is already taken. Both then exchange data and
// heartbeats; silence ends the session.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duel::nearby {

inline constexpr std::string_view kServiceType = "pelavo-duel";
// The game of a peer that names none.
inline constexpr std::string_view kDefaultGame = "connect";
// Display names are at most this many bytes of UTF-8 (longer ones from a peer are cut).
inline constexpr std::size_t kMaxDisplayNameBytes = 63;
inline constexpr std::size_t kMaxPeerIdBytes = 64;
inline constexpr std::size_t kMaxGameBytes = 32;
inline constexpr std::size_t kMaxBeaconBytes = 1024;
inline constexpr std::size_t kMaxFrameBytes = 64 * 1024;
inline constexpr std::size_t kFrameHeaderBytes = 4;

enum class FrameKind : std::uint8_t {
    invite = 1,      // PeerHello of the inviter, with its game
    accept = 2,      // PeerHello of the invited side
    confirm = 3,     // the inviter takes the acceptance: both are connected
    decline = 4,     // no (to an invitation, or to an acceptance that came too late)
    heartbeat = 5,   // keeps a quiet session alive
    reliable = 6,    // one envelope, in order
    unreliable = 7,  // one envelope that the sender may have dropped under load
};

struct Frame {
    FrameKind kind = FrameKind::heartbeat;
    std::string body;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The bytes of one frame; none when the body does not fit in a frame.
std::optional<std::string> encodeFrame(FrameKind kind, std::string_view body = {});

// Cuts a byte stream into frames. Feed it what arrives, then take frames until none is left; once
// it has failed it stays failed and yields nothing more.
class FrameReader {
public:
    void feed(std::string_view bytes);
    std::optional<Frame> next();

    bool failed() const { return !m_failure.empty(); }
    // Why the stream was refused, for the console line.
    const std::string& failure() const { return m_failure; }
    // Bytes held that do not make a whole frame yet.
    std::size_t buffered() const { return m_buffer.size() - m_start; }

private:
    void fail(std::string why);

    std::string m_buffer;
    std::size_t m_start = 0;
    std::string m_failure;
};

// Who a peer is: a random identity fixed for the life of its transport, its display name, and for
// an invitation the game it plays ("connect" or "solo").
struct PeerHello {
    std::string peerId;
    std::string displayName;
    std::string game{kDefaultGame};
    friend bool operator==(const PeerHello&, const PeerHello&) = default;
};
std::optional<std::string> encodeHello(const PeerHello& hello);
// None unless it names a peer id of 1-64 letters, digits and dashes and a display name; a
// missing game is "connect", a longer name is cut to 63 bytes.
std::optional<PeerHello> decodeHello(std::string_view body);

// The discovery datagram: the service, who sends it, and the TCP port its invitations go to.
// A leaving beacon says the peer stops being found at once.
struct Beacon {
    PeerHello peer;
    std::uint16_t port = 0;
    bool leaving = false;
    friend bool operator==(const Beacon&, const Beacon&) = default;
};
std::optional<std::string> encodeBeacon(const Beacon& beacon);
// None unless the datagram names the service "pelavo-duel" exactly, a valid peer and a port in
// 1-65535.
std::optional<Beacon> decodeBeacon(std::string_view datagram);

}  // namespace duel::nearby
