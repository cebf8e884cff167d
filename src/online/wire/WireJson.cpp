/*
 * Turns text from a peer into a JSON object of bounded depth and lets decoders pull typed fields
 * out of it, with refusals reported as empty optionals. parseObject measures nesting with
 * nestsDeeperThan before the parser runs; the read helpers then look a key up through member and
 * answer none alike for a missing key and a wrong type. dump goes the other way, and capUtf8 trims
 * text to a byte limit. No state is kept between calls.
 */
#include "online/wire/WireJson.h"

#include <cmath>

namespace duel {

// One pass over the bytes, counting open brackets outside strings. With limit 2, "[[[" returns
// true at the third bracket, while "[{}]" peaks at 2 and passes.
bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) {
                    return true;
                }
                break;
            case ']':
            case '}':
                // A stray closer must not take the unsigned depth below zero, where it would wrap
                // and spoil the count of later openers.
                if (depth > 0) {
                    --depth;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

namespace wirejson {

std::optional<nlohmann::json> parseObject(std::string_view text) {
    if (nestsDeeperThan(text, kMaxJsonDepth)) {
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) {
        return std::nullopt;  // also the discarded value of a parse error
    }
    return value;
}

std::optional<std::string> dump(const nlohmann::ordered_json& value) {
    try {
        // Strict mode throws on invalid UTF-8 instead of replacing the bytes, and the catch turns
        // that into none.
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The pointer refers into the object, so it is good only while that object lives unchanged.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> readString(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<bool> readBool(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<double> readDouble(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    const double number = value->get<double>();
    if (!std::isfinite(number)) {
        return std::nullopt;  // an overflowing literal such as 1e999
    }
    return number;
}

std::optional<std::uint64_t> readUInt64(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        return value->get<std::uint64_t>();
    }
    // The parser already stores non-negative integers as unsigned; this takes signed values built
    // in code and turns negative ones away.
    if (value->is_number_integer() && value->get<std::int64_t>() >= 0) {
        return static_cast<std::uint64_t>(value->get<std::int64_t>());
    }
    return std::nullopt;
}

std::optional<std::int64_t> readInt64(const nlohmann::json& value) {
    // Unsigned must be tested first, since is_number_integer is true for it too:
    // 9223372036854775808 would otherwise come out negative instead of none.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(n);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

std::optional<std::int64_t> readInt64(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    return value == nullptr ? std::nullopt : readInt64(*value);
}

std::optional<int> readInt(const nlohmann::json& object, const char* key) {
    const auto n = readInt64(object, key);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::string capUtf8(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // text[end] is the first byte dropped; if it continues a sequence, that sequence must go
    // whole. Bytes 61 C3 A9 cut to 2: A9 moves end to 1, C3 is a lead byte, so 61 alone remains.
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    return text;
}

}  // namespace wirejson
}  // namespace duel
