/*
 * Converts bytes to base64 text and back, three bytes to four characters at a time through a
 * 24-bit number. The decoder looks characters up in a reverse table built at compile time from the
 * same alphabet the encoder uses, so the two cannot drift apart. It accepts only text the encoder
 * could have written, which gives each byte string exactly one valid spelling.
 */
#include "online/wire/Base64.h"

#include <array>
#include <cstdint>

namespace duel {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

// Indexed by byte value: alphabet characters hold their 6-bit value from 0 to 63 and all other
// bytes the marker. Lookups cast to unsigned char first, since a plain char may be negative.
constexpr std::array<std::int8_t, 256> makeValues() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) {
        v = kNotInAlphabet;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}
constexpr auto kValues = makeValues();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // For example "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and is written "TWFu".
        const std::uint32_t n =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
            static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[n >> 18 & 63];
        text += kAlphabet[n >> 12 & 63];
        text += kAlphabet[n >> 6 & 63];
        text += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte gives two characters and two signs of padding ("M" becomes "TQ=="), two
    // give three and one ("Ma" becomes "TWE=").
    if (rest > 0) {
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text += kAlphabet[n >> 18 & 63];
        text += kAlphabet[n >> 12 & 63];
        text += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    // At most two signs count as padding. A third one, as in "A===", is looked up as a digit and
    // refused, and so is a sign in any earlier group.
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padded places count as zero, so the shifts below stay the same for short groups.
            std::int8_t value = 0;
            if (k < digits) {
                value = kValues[static_cast<unsigned char>(text[i + k])];
                if (value == kNotInAlphabet) {
                    return std::nullopt;
                }
            }
            n = n << 6 | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>(n >> 16 & 0xFF);
        // Bits that belong to no output byte must be zero. "TQ==" gives 0x4D0000 and decodes to
        // "M", while "TR==" gives 0x4D1000 and is refused.
        if (digits >= 3) {
            bytes += static_cast<char>(n >> 8 & 0xFF);
        } else if ((n >> 8 & 0xFF) != 0) {
            return std::nullopt;  // bits set under the padding: not the canonical form
        }
        if (digits == 4) {
            bytes += static_cast<char>(n & 0xFF);
        } else if ((n & 0xFF) != 0) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace duel
