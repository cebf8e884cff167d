#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks), decoded strictly: any byte
// outside the alphabet, a length that is not a multiple of four, padding anywhere but at the end,
// or set bits in the padding are a refusal, never skipped. Peers always write the canonical form.

#include <optional>
#include <string>
#include <string_view>

namespace duel {

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace duel
