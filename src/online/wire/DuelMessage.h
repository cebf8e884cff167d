#pragma once
// The one message two duel peers exchange, in the Connect Duel and at the Classic two-player table
// alike: an envelope naming the message kind and carrying the kind's payload record as opaque
// bytes. On the wire it is a JSON object {"type": raw kind name, "payload": base64 of the bytes}.
//
// Peer bytes are untrusted. Decoding refuses anything that is not exactly an envelope; the
// transports use inspectIncoming, which also tells them when the bytes are hostile enough (nested
// beyond kMaxJsonDepth, in the envelope or in its payload) to end the session.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

enum class DuelMessageType {
    seedExchange,
    ready,
    startRace,
    tileMatch,
    powerUp,
    progressSync,
    gameOver,
    boardShuffle,
    quit,
    rematch,
    rematchAccept,
    rematchDecline,
    soloSeed,
    soloMove,
};

inline constexpr std::array kAllMessageTypes = {
    DuelMessageType::seedExchange, DuelMessageType::ready,         DuelMessageType::startRace,
    DuelMessageType::tileMatch,    DuelMessageType::powerUp,       DuelMessageType::progressSync,
    DuelMessageType::gameOver,     DuelMessageType::boardShuffle,  DuelMessageType::quit,
    DuelMessageType::rematch,      DuelMessageType::rematchAccept, DuelMessageType::rematchDecline,
    DuelMessageType::soloSeed,     DuelMessageType::soloMove,
};

// The case name, as written on the wire.
std::string_view rawName(DuelMessageType type);
// Only a case name spelled exactly (letter case included) names a kind.
std::optional<DuelMessageType> messageTypeFromRawName(std::string_view name);
// Progress reports repeat every half second, so a lost one is replaced by the next: they alone go
// on the unreliable channel.
constexpr bool isUnreliableKind(DuelMessageType type) {
    return type == DuelMessageType::progressSync;
}

struct DuelMessage {
    DuelMessageType type = DuelMessageType::ready;
    std::string payload;  // the payload record's JSON text; empty for kinds without one
    friend bool operator==(const DuelMessage&, const DuelMessage&) = default;
};

// The envelope's JSON text; none when it cannot be encoded (the message is then not sent).
std::optional<std::string> encodeEnvelope(const DuelMessage& message);
// The envelope, or none when the bytes are not one: not a JSON object, a missing "type" or
// "payload", a "type" that names no kind, a "payload" that is not strict base64. Unknown keys are
// ignored and the keys may come in any order.
std::optional<DuelMessage> decodeEnvelope(std::string_view bytes);

// No envelope is longer: a sender does not send one, a receiver ends the session.
inline constexpr std::size_t kMaxEnvelopeBytes = 64 * 1024;

// What a transport does with bytes that arrived from its peer.
struct IncomingMessage {
    enum class Verdict {
        deliver,       // a valid envelope: hand it to the handler
        drop,          // not an envelope: drop it quietly, the session stays up
        closeSession,  // too long, or nested beyond kMaxJsonDepth: end the session, with a console
                       // line
    };
    Verdict verdict = Verdict::drop;
    std::optional<DuelMessage> message;  // only with deliver
};
IncomingMessage inspectIncoming(std::string_view bytes);

// A payload record from its JSON text: the record, or none when the bytes do not decode into it.
// Each game specializes it for its records beside them, with an encodePayload overload for the way
// out (duel/wire/DuelPayloads.h, classic-tables/rules/SoloPayloads.h).
template <class Payload>
std::optional<Payload> decodePayload(std::string_view bytes);

}  // namespace duel
