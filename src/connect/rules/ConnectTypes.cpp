/*
 * Supplies the fixed names behind the Connect value types: it turns enumeration values into text
 * and back, and builds the ordered face list of each tile set. Writing goes through one switch per
 * enumeration, and parsing hands that same switch to parseName along with the table of values, so
 * both directions share one spelling. The face lists are built once on first use and then shared
 * by reference. A separate path reads the number at the end of a face name and maps it to one of a
 * repeating cycle of tile backs.
 */
#include "connect/rules/ConnectTypes.h"

#include <charconv>
#include <cstdio>

#include "foundation/rules/RawNames.h"

namespace connect {

namespace {

// The format must consume exactly one int. Numbering starts at 1, so "ov_animal_%02d" with a count
// of 13 gives "ov_animal_01" to "ov_animal_13". A name longer than 31 characters would be cut to
// fit the buffer.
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

// Yields 38 faces: 27 suit faces, from "trad_dot_1" at index 0 to "trad_char_9" at index 26, then
// the 11 names without a number.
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
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand. The
    // second sign check stops "+-5" from then being read as -5.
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
    // The error code catches overflow and text without digits; the end pointer catches trailing
    // characters, so "5a" gives none instead of 5.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The views point at string literals and stay valid for the whole run. A value outside the
// enumeration gives an empty view, here and in the overloads below.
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

std::string_view caseName(BoardShape value) {
    switch (value) {
        case BoardShape::classicSquare:
            return "classicSquare";
        case BoardShape::macLandscape:
            return "macLandscape";
    }
    return {};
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
std::optional<BoardShape> boardShapeFromCaseName(std::string_view name) {
    return parseName<BoardShape>(name, kAllBoardShapes, caseName);
}

std::string_view materialTheme(GameEnvironment environment) {
    return environment == GameEnvironment::jadePavilion ? "jadePavilion" : "traditional";
}

// The first call builds all four lists, whichever set is asked for, and the references stay valid
// until the program ends. A value outside the enumeration falls back to the traditional list.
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

// Backs repeat every four faces: "ov_animal_07" gives (7 - 1) % 4 + 1 = 3, hence "ov_bg_03". A
// face without the prefix or without a whole number at its end gets "ov_bg_01".
std::string orvaneTileBackgroundName(std::string_view face) {
    constexpr std::string_view prefix = "ov_animal_";
    if (face.substr(0, prefix.size()) == prefix) {
        // The prefix itself ends in an underscore, so the search cannot fail here. With further
        // underscores only the last part counts.
        const auto lastSeparator = face.rfind('_');
        if (const auto number = parseWholeInteger(face.substr(lastSeparator + 1))) {
            // Truncating remainder: face 0 gives back 00, as the face numbering implies.
            const auto back = static_cast<long long>((static_cast<__int128>(*number) - 1) % 4 + 1);
            // The widened subtraction above cannot overflow even for the lowest 64-bit number, and
            // the remainder keeps the result between -2 and 4, so the name fits easily.
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "ov_bg_%02lld", back);
            return buffer;
        }
    }
    return "ov_bg_01";
}

}  // namespace connect
