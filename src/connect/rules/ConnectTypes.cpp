#include "connect/rules/ConnectTypes.h"

#include <charconv>
#include <cstdio>

namespace connect {

namespace {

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

constexpr Plate kWetWindowPlates[] = {{"bg_mountain_1", Atmosphere::petals},
                                      {"bg_mountain_2", Atmosphere::petals},
                                      {"bg_mountain_3", Atmosphere::petals},
                                      {"bg_mountain_4", Atmosphere::petals}};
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

std::vector<std::string> numberedFaces(const char* format, int count) {
    std::vector<std::string> faces;
    faces.reserve(static_cast<std::size_t>(count));
    char buffer[32];
    for (int n = 1; n <= count; ++n) {
        std::snprintf(buffer, sizeof buffer, format, n);
        faces.emplace_back(buffer);
    }
    return faces;
}

std::vector<std::string> traditionalFaces() {
    std::vector<std::string> faces;
    for (const char* suit : {"dot", "bam", "char"}) {
        for (int n = 1; n <= 9; ++n) {
            faces.push_back(std::string("trad_") + suit + "_" + std::to_string(n));
        }
    }
    for (const char* rest :
         {"trad_wind_east", "trad_wind_south", "trad_wind_west", "trad_wind_north", "trad_drag_red",
          "trad_drag_green", "trad_drag_white", "trad_spring", "trad_summer", "trad_autumn",
          "trad_winter"}) {
        faces.emplace_back(rest);
    }
    return faces;
}

std::vector<std::string> dynastyFaces() {
    std::vector<std::string> faces;
    for (const char* glyph :
         {"夏", "商", "周", "秦", "楚", "燕", "韓", "趙", "魏", "齊", "魯", "陳", "越",
          "吳", "漢", "晉", "蜀", "隋", "唐", "宋", "遼", "金", "元", "明", "清"}) {
        faces.emplace_back(glyph);
    }
    return faces;
}

// A whole decimal integer with an optional sign and no overflow, as the face numbers are written.
std::optional<std::int64_t> parseWholeInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty() || text == "-") {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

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
    return {};
}

std::string_view rawName(TileSet value) {
    switch (value) {
        case TileSet::traditional:
            return "Traditional";
        case TileSet::dynasties:
            return "Dynasties";
        case TileSet::legendPosters:
            return "Legend Posters";
        case TileSet::orvaneKingdom:
            return "Orvane Kingdom";
    }
    return {};
}

std::string_view rawName(LayoutType value) {
    switch (value) {
        case LayoutType::square:
            return "Square";
        case LayoutType::turtle:
            return "Turtle";
        case LayoutType::fortress:
            return "Fortress";
        case LayoutType::circle:
            return "Circle";
        case LayoutType::cross:
            return "Cross";
        case LayoutType::butterfly:
            return "Butterfly";
        case LayoutType::pyramid:
            return "Pyramid";
    }
    return {};
}

std::string_view rawName(Difficulty value) {
    switch (value) {
        case Difficulty::easy:
            return "Easy";
        case Difficulty::medium:
            return "Medium";
        case Difficulty::hard:
            return "Hard";
    }
    return {};
}

std::string_view caseName(GameState value) {
    switch (value) {
        case GameState::menu:
            return "menu";
        case GameState::playing:
            return "playing";
        case GameState::won:
            return "won";
    }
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

std::string_view caseName(BoardShape value) {
    switch (value) {
        case BoardShape::classicSquare:
            return "classicSquare";
        case BoardShape::macLandscape:
            return "macLandscape";
    }
    return {};
}

std::optional<GameEnvironment> environmentFromRawName(std::string_view name) {
    return parseName<GameEnvironment>(name, kAllEnvironments, rawName);
}
std::optional<TileSet> tileSetFromRawName(std::string_view name) {
    return parseName<TileSet>(name, kAllTileSets, rawName);
}
std::optional<LayoutType> layoutFromRawName(std::string_view name) {
    return parseName<LayoutType>(name, kAllLayouts, rawName);
}
std::optional<Difficulty> difficultyFromRawName(std::string_view name) {
    return parseName<Difficulty>(name, kAllDifficulties, rawName);
}
std::optional<GameState> gameStateFromCaseName(std::string_view name) {
    return parseName<GameState>(name, kAllGameStates, caseName);
}
std::optional<Atmosphere> atmosphereFromCaseName(std::string_view name) {
    return parseName<Atmosphere>(name, kAllAtmospheres, caseName);
}
std::optional<BoardShape> boardShapeFromCaseName(std::string_view name) {
    return parseName<BoardShape>(name, kAllBoardShapes, caseName);
}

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

std::string_view materialTheme(GameEnvironment environment) {
    return environment == GameEnvironment::jadePavilion ? "jadePavilion" : "traditional";
}

const Plate& plateAt(GameEnvironment environment, std::int64_t index) {
    const auto list = plates(environment);
    const auto count = static_cast<std::int64_t>(list.size());
    std::int64_t at = index % count;
    if (at < 0) {
        at += count;
    }
    return list[static_cast<std::size_t>(at)];
}

const std::vector<std::string>& faceList(TileSet set) {
    static const std::vector<std::string> traditional = traditionalFaces();
    static const std::vector<std::string> dynasties = dynastyFaces();
    static const std::vector<std::string> legendPosters = numberedFaces("custom_pattern_%02d", 31);
    static const std::vector<std::string> orvane = numberedFaces("ov_animal_%02d", 13);
    switch (set) {
        case TileSet::traditional:
            return traditional;
        case TileSet::dynasties:
            return dynasties;
        case TileSet::legendPosters:
            return legendPosters;
        case TileSet::orvaneKingdom:
            return orvane;
    }
    return traditional;
}

std::string orvaneTileBackgroundName(std::string_view face) {
    constexpr std::string_view prefix = "ov_animal_";
    if (face.substr(0, prefix.size()) == prefix) {
        const auto lastSeparator = face.rfind('_');
        if (const auto number = parseWholeInteger(face.substr(lastSeparator + 1))) {
            // Truncating remainder: face 0 gives back 00, as the face numbering implies.
            const auto back = static_cast<long long>((static_cast<__int128>(*number) - 1) % 4 + 1);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "ov_bg_%02lld", back);
            return buffer;
        }
    }
    return "ov_bg_01";
}

}  // namespace connect
