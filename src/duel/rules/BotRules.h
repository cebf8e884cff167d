#pragma once
// The decisions of the Connect bot, apart from its clock: how long it thinks and moves at each
// level, which pair it clicks next, which tile a beginner clicks by mistake, and which power-up a
// rising combo earns. The bot model (BotPlayer) runs them against its board on the Scheduler.
//
// The pair choice tests every same-face pair of free tiles with the board's connection test and
// ranks them by level: beginners take any, middle levels prefer the board's edges, strong levels
// also prefer pairs that uncover tiles, and with the dead-end look-ahead they pass over a pair
// whose removal would leave the board without a move.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "connect/rules/BoardLayouts.h"
#include "connect/rules/ConnectBoard.h"
#include "connect/rules/ConnectTypes.h"
#include "connect/rules/Draws.h"
#include "duel/rules/DuelTypes.h"
#include "foundation/rules/BotLevels.h"

namespace duel {

inline constexpr int kLowestBotLevel = botlevels::kLowest;
inline constexpr int kHighestBotLevel = botlevels::kHighest;

// A closed range of seconds; every wait drawn from it is uniform over both ends.
struct SecondsRange {
    double lowest = 0;
    double highest = 0;
    friend constexpr bool operator==(const SecondsRange&, const SecondsRange&) = default;
};

int clampBotLevel(int level);
// The level's wait before each move, and between its first and its second click.
SecondsRange levelThinkTime(int level);
SecondsRange levelMoveTime(int level);
// The English literal of the level's rank name; anything outside 1...10 is a "Warrior".
const char* levelNameLiteral(int level);

// Beginners (levels 1 and 2) sometimes click a wrong tile first, and click it again to let go.
inline constexpr double kFalseClickChance = 0.2;
bool makesFalseClicks(int level);

// The look-ahead runs a whole move search per candidate, so it is kept to the best six
// candidates and to boards with few live tiles.
inline constexpr std::size_t kLookAheadCandidates = 6;
inline constexpr std::size_t kLookAheadMaxLiveTiles = 40;

// A pair by its indexes in the board's tile list, first click first.
struct BotPair {
    std::size_t first = 0;
    std::size_t second = 0;
    friend constexpr bool operator==(const BotPair&, const BotPair&) = default;
};

// What the pair choice asks of a board. The board model answers through its own operations;
// the rules board answers directly (see boardQueries).
struct BotBoardQueries {
    const std::vector<connect::DivozizTile>* tiles = nullptr;
    // The board's span in half-tile units (W and H of the edge score).
    int widthUnits = 0;
    int heightUnits = 0;
    std::size_t liveTiles = 0;
    // The standard connection test of two tiles.
    std::function<bool(const connect::DivozizTile&, const connect::DivozizTile&)> connects;
    // The board still has a move, or is clear, once the two tiles are gone.
    std::function<bool(const connect::TileId&, const connect::TileId&)> keepsMovesAfterRemoving;
};

BotBoardQueries boardQueries(connect::ConnectBoard& board);

// 2 for a tile in the first (or a last) column, 2 more for the first (or a last) row.
int edgeScore(const connect::DivozizTile& tile, int widthUnits, int heightUnits);
// Live covered tiles on lower layers that the tile's footprint overlaps: what removing it uncovers.
int underScore(const std::vector<connect::DivozizTile>& tiles, const connect::DivozizTile& tile);

// Every same-face pair of free tiles that the connection test joins. Faces are visited in the
// order of their first free tile; within a face, pairs in board order.
std::vector<BotPair> connectablePairs(const BotBoardQueries& board);

// The pair to click next at this level, none when no pair connects.
std::optional<BotPair> chooseMove(const BotBoardQueries& board, int level, bool avoidsDeadEnds,
                                  connect::DrawSource& draws);

// The tiles a false click may touch: live, uncovered and not the tile the bot means to play.
std::vector<std::size_t> falseClickCandidates(const std::vector<connect::DivozizTile>& tiles,
                                              const connect::TileId& avoid);

// Follows the board's combo counter and names the power-up each climb earns: 3 a Shuffle Storm,
// 4 a Tile Freeze, 5 and more a Fog of War. A drop only lowers the mark, so the next climb to 3
// earns again.
class ComboWatch {
public:
    void reset() { m_last = 0; }
    std::optional<DuelPowerUpType> observe(std::int64_t combo);

private:
    std::int64_t m_last = 0;
};

}  // namespace duel
