/*
 * Packs a duel message into its JSON envelope and unpacks what a peer sent. Outgoing messages pass
 * through encodeEnvelope(); incoming bytes enter at inspectIncoming(), which applies the length
 * and nesting limits around decodeEnvelope() and turns the result into a verdict. The payload is
 * carried without being interpreted; only its nesting is checked here.
 */
#include "online/wire/DuelMessage.h"

#include "online/wire/Base64.h"
#include "online/wire/WireJson.h"

namespace duel {

std::string_view rawName(DuelMessageType type) {
    switch (type) {
        case DuelMessageType::seedExchange:
            return "seedExchange";
        case DuelMessageType::ready:
            return "ready";
        case DuelMessageType::startRace:
            return "startRace";
        case DuelMessageType::tileMatch:
            return "tileMatch";
        case DuelMessageType::powerUp:
            return "powerUp";
        case DuelMessageType::progressSync:
            return "progressSync";
        case DuelMessageType::gameOver:
            return "gameOver";
        case DuelMessageType::boardShuffle:
            return "boardShuffle";
        case DuelMessageType::quit:
            return "quit";
        case DuelMessageType::rematch:
            return "rematch";
        case DuelMessageType::rematchAccept:
            return "rematchAccept";
        case DuelMessageType::rematchDecline:
            return "rematchDecline";
        case DuelMessageType::soloSeed:
            return "soloSeed";
        case DuelMessageType::soloMove:
            return "soloMove";
    }
    return "ready";
}

// Searches the list of all types using rawName(), so both directions share one spelling. A type
// left out of kAllMessageTypes could be sent but would not be recognised on arrival.
std::optional<DuelMessageType> messageTypeFromRawName(std::string_view name) {
    for (const DuelMessageType type : kAllMessageTypes) {
        if (rawName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<std::string> encodeEnvelope(const DuelMessage& message) {
    // The ordered JSON type keeps insertion order, so "type" is written before "payload".
    nlohmann::ordered_json envelope;
    envelope["type"] = rawName(message.type);
    // Base64 lets the payload hold any bytes, including ones that are not valid JSON text.
    envelope["payload"] = base64Encode(message.payload);
    return wirejson::dump(envelope);
}

std::optional<DuelMessage> decodeEnvelope(std::string_view bytes) {
    const auto envelope = wirejson::parseObject(bytes);
    if (!envelope) {
        return std::nullopt;
    }
    const auto typeName = wirejson::readString(*envelope, "type");
    const auto payloadText = wirejson::readString(*envelope, "payload");
    if (!typeName || !payloadText) {
        return std::nullopt;
    }
    const auto type = messageTypeFromRawName(*typeName);
    auto payload = base64Decode(*payloadText);
    if (!type || !payload) {
        return std::nullopt;
    }
    return DuelMessage{*type, std::move(*payload)};
}

IncomingMessage inspectIncoming(std::string_view bytes) {
    // Both limits are checked before the envelope is parsed, the cheap length test first. The
    // length is that of the encoded text, so a payload can reach only about 48 KiB, three quarters
    // of the limit.
    if (bytes.size() > kMaxEnvelopeBytes || nestsDeeperThan(bytes, kMaxJsonDepth)) {
        return {IncomingMessage::Verdict::closeSession, std::nullopt};
    }
    auto message = decodeEnvelope(bytes);
    if (!message) {
        return {IncomingMessage::Verdict::drop, std::nullopt};
    }
    // The first nesting check saw the payload only as a base64 string, so its own brackets can be
    // counted only once it is decoded.
    if (nestsDeeperThan(message->payload, kMaxJsonDepth)) {
        return {IncomingMessage::Verdict::closeSession, std::nullopt};
    }
    return {IncomingMessage::Verdict::deliver, std::move(message)};
}

}  // namespace duel
