#pragma once
// Strict JSON reading shared by every decoder of peer data. nlohmann-json keeps unsigned 64-bit
// integers exact; these helpers add the rules of our format on top: an integer field takes only
// a JSON integer that fits its type (never a fraction, never through a double), a real field any
// finite number, and no document nested deeper than kMaxJsonDepth is parsed at all.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

// Arrays and objects inside one another, the outermost counting 1.
inline constexpr std::size_t kMaxJsonDepth = 16;

// True when the text nests arrays and objects deeper than the limit (strings are skipped, so this
// holds for any bytes, valid JSON or not).
bool nestsDeeperThan(std::string_view text, std::size_t limit);

namespace wirejson {

// The parsed object, or none for invalid JSON, a document too deeply nested, or a non-object.
std::optional<nlohmann::json> parseObject(std::string_view text);

// Writes compact JSON; none when a text is not valid UTF-8.
std::optional<std::string> dump(const nlohmann::ordered_json& value);

const nlohmann::json* member(const nlohmann::json& object, const char* key);

std::optional<std::string> readString(const nlohmann::json& object, const char* key);
std::optional<bool> readBool(const nlohmann::json& object, const char* key);
std::optional<double> readDouble(const nlohmann::json& object, const char* key);
std::optional<std::uint64_t> readUInt64(const nlohmann::json& object, const char* key);
std::optional<std::int64_t> readInt64(const nlohmann::json& value);
std::optional<std::int64_t> readInt64(const nlohmann::json& object, const char* key);
std::optional<int> readInt(const nlohmann::json& object, const char* key);

// The text cut to at most maxBytes bytes without splitting a UTF-8 sequence.
std::string capUtf8(std::string text, std::size_t maxBytes);

}  // namespace wirejson
}  // namespace duel
