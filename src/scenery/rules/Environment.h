#pragma once
// The rooms every backdrop is drawn from: the four environments with their raw names, the
// weather kinds, and each environment's plates (a backdrop picture and the weather over it).
//
// Raw names travel in settings, duel messages and bot statistics, so both duel sides must spell
// them identically: they are written once here and parsed back only by exact match.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace scenery {

enum class Atmosphere { petals, snow, rain, none };
enum class GameEnvironment { wetWindow, jadePavilion, neonDynasty, snowTemple };

inline constexpr std::array kAllAtmospheres = {Atmosphere::petals, Atmosphere::snow,
                                               Atmosphere::rain, Atmosphere::none};
inline constexpr std::array kAllEnvironments = {
    GameEnvironment::wetWindow, GameEnvironment::jadePavilion, GameEnvironment::neonDynasty,
    GameEnvironment::snowTemple};

std::string_view rawName(GameEnvironment value);
std::string_view caseName(Atmosphere value);
// Exact, case-sensitive parsing of a whole name; anything else yields none.
std::optional<GameEnvironment> environmentFromRawName(std::string_view name);
std::optional<Atmosphere> atmosphereFromCaseName(std::string_view name);

// A backdrop picture and the weather drawn over it.
struct Plate {
    std::string_view name;
    Atmosphere atmosphere;
};

std::span<const Plate> plates(GameEnvironment environment);
// The plate at an index taken modulo the environment's plate count.
const Plate& plateAt(GameEnvironment environment, std::int64_t index);
inline constexpr std::string_view kFallbackBackground = "background_01";

}  // namespace scenery
