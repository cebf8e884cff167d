#pragma once
// The small value types every part of Connect shares: the tile record, path points, the named
// enumerations with their raw names and the tile sets' face lists. The environments, weather
// kinds and plates are the scenery's, shared with every screen that draws a backdrop.
//
// Raw names travel in settings, duel messages and bot statistics, so both duel sides must spell
// them identically: they are written once here and parsed back only by exact match.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenery/rules/Environment.h"

namespace connect {

using scenery::Atmosphere;
using scenery::atmosphereFromCaseName;
using scenery::caseName;
using scenery::environmentFromRawName;
using scenery::GameEnvironment;
using scenery::kAllAtmospheres;
using scenery::kAllEnvironments;
using scenery::kFallbackBackground;
using scenery::Plate;
using scenery::plateAt;
using scenery::plates;
using scenery::rawName;

// A tile's identity for the whole life of its board: 128 random bits (a UUID's worth).
struct TileId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(const TileId&, const TileId&) = default;
    friend constexpr auto operator<=>(const TileId&, const TileId&) = default;
};

struct TileIdHash {
    std::size_t operator()(const TileId& id) const noexcept {
        return static_cast<std::size_t>(id.high * 0x9e3779b97f4a7c15ULL ^ id.low);
    }
};

// One Connect tile. Positions are in half-tile units (a tile covers x..x+2 and y..y+2); a removed
// tile keeps its place in the board's list so that an undo snapshot is a plain copy of the list.
struct DivozizTile {
    TileId id;
    std::optional<std::string> val;  // face name; none is a blank face
    int x = 0;
    int y = 0;
    int z = 0;
    bool isSelected = false;
    bool isEmpty = false;
    bool isCovered = false;

    bool isLive() const { return !isEmpty; }
    bool isFree() const { return !isEmpty && !isCovered; }

    friend bool operator==(const DivozizTile&, const DivozizTile&) = default;
};

// Two blank faces are the same face.
inline bool sameFace(const DivozizTile& a, const DivozizTile& b) {
    return a.val == b.val;
}

struct GridPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const GridPoint&, const GridPoint&) = default;
};

using Path = std::vector<GridPoint>;

enum class GameState { menu, playing, won };
enum class TileSet { traditional, dynasties, legendPosters, orvaneKingdom };
enum class LayoutType { square, turtle, fortress, circle, cross, butterfly, pyramid };
enum class Difficulty { easy, medium, hard };
enum class BoardShape { classicSquare, macLandscape };

inline constexpr std::array kAllGameStates = {GameState::menu, GameState::playing, GameState::won};
inline constexpr std::array kAllTileSets = {TileSet::traditional, TileSet::dynasties,
                                            TileSet::legendPosters, TileSet::orvaneKingdom};
inline constexpr std::array kAllLayouts = {
    LayoutType::square, LayoutType::turtle,    LayoutType::fortress, LayoutType::circle,
    LayoutType::cross,  LayoutType::butterfly, LayoutType::pyramid};
inline constexpr std::array kAllDifficulties = {Difficulty::easy, Difficulty::medium,
                                                Difficulty::hard};
inline constexpr std::array kAllBoardShapes = {BoardShape::classicSquare, BoardShape::macLandscape};

// Raw names of the named enumerations; case names for the others.
std::string_view rawName(TileSet value);
std::string_view rawName(LayoutType value);
std::string_view rawName(Difficulty value);
std::string_view caseName(GameState value);
std::string_view caseName(BoardShape value);

// Exact, case-sensitive parsing of a whole raw name; anything else yields none.
std::optional<TileSet> tileSetFromRawName(std::string_view name);
std::optional<LayoutType> layoutFromRawName(std::string_view name);
std::optional<Difficulty> difficultyFromRawName(std::string_view name);
std::optional<GameState> gameStateFromCaseName(std::string_view name);
std::optional<BoardShape> boardShapeFromCaseName(std::string_view name);

inline int difficultyIndex(Difficulty d) {
    return static_cast<int>(d);
}

// The looks a room gives the screens over it: the ink simulation's theme ("jadePavilion" in the
// Jade Pavilion, "traditional" elsewhere), and dark bars with light text (Neon Dynasty only).
std::string_view materialTheme(GameEnvironment environment);
inline bool hasDarkChrome(GameEnvironment environment) {
    return environment == GameEnvironment::neonDynasty;
}

// The base face list of a tile set, in its fixed order.
const std::vector<std::string>& faceList(TileSet set);

// The tile-back picture of an Orvane face ("ov_animal_05" -> "ov_bg_01").
std::string orvaneTileBackgroundName(std::string_view face);

// Settings waiting for the next board or the return to the menu.
struct PendingBoardSettings {
    Difficulty difficulty = Difficulty::easy;
    LayoutType layoutType = LayoutType::square;
    bool is3DMode = false;
    bool isHardMode = false;
    GameEnvironment environment = GameEnvironment::wetWindow;
    TileSet tileSet = TileSet::traditional;
    friend bool operator==(const PendingBoardSettings&, const PendingBoardSettings&) = default;
};

// The fonts and face backgrounds a board picks from when it is dealt.
inline constexpr std::array<std::string_view, 2> kBoardFonts = {"HanWangWeBe", "YuWeiLiShuFT"};
inline constexpr std::string_view kDefaultFont = "YuWeiLiShuFT";
inline constexpr std::array<std::string_view, 4> kTileBackgrounds = {"tile_bg_01", "tile_bg_02",
                                                                     "tile_bg_03", "tile_bg_04"};
inline constexpr std::string_view kDefaultTileBackground = "tile_bg_01";

}  // namespace connect
