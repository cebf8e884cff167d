/*
 * Keeps the backdrop plates of each environment in constant tables and turns environments and
 * weather kinds into text and back. Parsing passes the list of enumerators and the matching name
 * function to one shared parser, so the switches here are the only place the spellings are
 * written. Choosing a plate goes through plates() to find the table and then wraps the index into
 * it.
 */
#include "scenery/rules/Environment.h"

#include "foundation/rules/RawNames.h"

namespace scenery {

namespace {

constexpr Plate kWetWindowPlates[] = {{"bg_mountain_1", Atmosphere::petals},
                                      {"bg_mountain_2", Atmosphere::petals},
                                      {"bg_mountain_3", Atmosphere::petals},
                                      {"bg_mountain_4", Atmosphere::petals}};
// Five plates with mixed weather, where the other tables have four of one kind. Index 4 is
// therefore the last plate here but wraps to the first one elsewhere.
constexpr Plate kJadePavilionPlates[] = {{"bg_courtyard_1", Atmosphere::rain},
                                         {"bg_courtyard_2", Atmosphere::none},
                                         {"bg_courtyard_3", Atmosphere::petals},
                                         {"bg_courtyard_4", Atmosphere::none},
                                         {"bg_courtyard_5", Atmosphere::rain}};
constexpr Plate kNeonDynastyPlates[] = {{"bg_neon_1", Atmosphere::petals},
                                        {"bg_neon_2", Atmosphere::petals},
                                        {"bg_neon_3", Atmosphere::petals},
                                        {"bg_neon_4", Atmosphere::petals}};
constexpr Plate kSnowTemplePlates[] = {{"bg_snow_1", Atmosphere::snow},
                                       {"bg_snow_2", Atmosphere::snow},
                                       {"bg_snow_3", Atmosphere::snow},
                                       {"bg_snow_4", Atmosphere::snow}};

}  // namespace

std::string_view rawName(GameEnvironment value) {
    switch (value) {
        case GameEnvironment::wetWindow:
            return "Wet Window";
        case GameEnvironment::jadePavilion:
            return "Jade Pavilion";
        case GameEnvironment::neonDynasty:
            return "Neon Dynasty";
        case GameEnvironment::snowTemple:
            return "Snow Temple";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new environment has no case.
    return {};
}

std::string_view caseName(Atmosphere value) {
    switch (value) {
        case Atmosphere::petals:
            return "petals";
        case Atmosphere::snow:
            return "snow";
        case Atmosphere::rain:
            return "rain";
        case Atmosphere::none:
            return "none";
    }
    return {};
}

std::optional<GameEnvironment> environmentFromRawName(std::string_view name) {
    return parseName<GameEnvironment>(name, kAllEnvironments, rawName);
}
std::optional<Atmosphere> atmosphereFromCaseName(std::string_view name) {
    return parseName<Atmosphere>(name, kAllAtmospheres, caseName);
}

// The span views a table with static storage, so callers may keep it for the whole run.
std::span<const Plate> plates(GameEnvironment environment) {
    switch (environment) {
        case GameEnvironment::wetWindow:
            return kWetWindowPlates;
        case GameEnvironment::jadePavilion:
            return kJadePavilionPlates;
        case GameEnvironment::neonDynasty:
            return kNeonDynastyPlates;
        case GameEnvironment::snowTemple:
            return kSnowTemplePlates;
    }
    return {};
}

const Plate& plateAt(GameEnvironment environment, std::int64_t index) {
    const auto list = plates(environment);
    // Signed on purpose: an unsigned count would turn a negative index into a huge number before
    // the remainder is taken.
    const auto count = static_cast<std::int64_t>(list.size());
    std::int64_t at = index % count;
    // The remainder keeps the sign of the index. With five plates, 7 gives 2, while -1 gives -1
    // and is moved to 4, the last plate.
    if (at < 0) {
        at += count;
    }
    return list[static_cast<std::size_t>(at)];
}

}  // namespace scenery
