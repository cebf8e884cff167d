#pragma once
// Parsing a raw or case name back into its enumeration: exact, case-sensitive, whole names only.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <class Enum, std::size_t N>
std::optional<Enum> parseName(std::string_view name, const std::array<Enum, N>& cases,
                              std::string_view (*nameOf)(Enum)) {
    for (Enum value : cases) {
        if (nameOf(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}
