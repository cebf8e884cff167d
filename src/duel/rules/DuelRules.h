#pragma once
// The rules of the Connect Duel race that need no clock of their own: the countdown, what each
// power-up does and for how long, the per-side cooldown, the sweep of expired power-up records,
// the verdict by progress after a lost connection, the random boards of a watched duel, and the
// bot levels and captions of the watched series. The duel manager and the spectate controller
// run them on the Scheduler; times here are milliseconds on its clock.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "connect/rules/ConnectTypes.h"
#include "connect/rules/Draws.h"
#include "duel/rules/DuelTypes.h"

namespace duel {

// The pre-race count: 3, 2, 1 a second apart, then the race.
inline constexpr int kCountdownFrom = 3;
inline constexpr std::int64_t kCountdownStepMs = 1000;

// ---------------------------------------------------------------------------------------------
// Power-ups

// At least this long between two power-ups on the same side; one that comes sooner is lost.
inline constexpr std::int64_t kPowerUpCooldownMs = 6000;
inline constexpr double kTileFreezeSeconds = 3.0;
inline constexpr double kFogOfWarSeconds = 5.0;
// A bot hit by the local side's Tile Freeze (and a weaker bot by its Fog of War) waits this long.
inline constexpr double kBotPauseSeconds = 3.0;
// Bots above this level play on through the fog.
inline constexpr int kFogPausesBotUpToLevel = 6;
inline constexpr std::int64_t kPowerUpSweepMs = 500;
inline constexpr std::int64_t kPowerUpBannerMs = 1500;

// How long the power-up holds the target board (frozen or fogged); none for the instant Shuffle
// Storm. A record of it lives as long.
std::optional<double> boardEffectSeconds(DuelPowerUpType type);
// How long a bot opponent of this level pauses when the local side sends the power-up; none when
// it plays on.
std::optional<double> botPauseSeconds(DuelPowerUpType type, int botLevel);

// The cooldown clock of one side: empty (the distant past) at the start of every duel.
class PowerUpCooldown {
public:
    void reset() { m_lastMs.reset(); }
    // True, and the clock set to now, when the side may be hit now; false and unchanged otherwise.
    bool admit(std::int64_t nowMs);
    std::optional<std::int64_t> lastMs() const { return m_lastMs; }

private:
    std::optional<std::int64_t> m_lastMs;
};

// Drops every record whose expiry is absent or not later than now; the rest keep their order.
// True when anything was dropped.
bool sweepExpired(std::vector<ActivePowerUp>& records, std::int64_t nowMs);

// ---------------------------------------------------------------------------------------------
// An online duel

// How long a seed handshake, and an asked rematch, wait for the peer.
inline constexpr std::int64_t kHandshakeTimeoutMs = 30000;
inline constexpr std::int64_t kRematchTimeoutMs = 30000;

// ---------------------------------------------------------------------------------------------
// A lost connection

inline constexpr std::int64_t kDisconnectGraceMs = 5000;

// The side further on wins; equal progress is a tie.
DuelWinner winnerByProgress(double localProgress, double opponentProgress);

// ---------------------------------------------------------------------------------------------
// Watched bot-versus-bot duels

// The board of a watched duel when its boards vary; the environment stays the viewer's.
struct DuelBoardDraw {
    bool is3DMode = false;
    bool isHardMode = false;
    connect::Difficulty difficulty = connect::Difficulty::hard;
    connect::LayoutType layoutType = connect::LayoutType::square;
    connect::TileSet tileSet = connect::TileSet::traditional;
    friend bool operator==(const DuelBoardDraw&, const DuelBoardDraw&) = default;
};

inline constexpr double kDuelStackedChance = 0.6;
// Gravity only on flat boards.
inline constexpr double kDuelHardModeChance = 0.35;
// One draw in [0, 1]: below 0.5 Hard, below 0.85 Medium, otherwise Easy.
inline constexpr double kDuelHardDifficultyBelow = 0.5;
inline constexpr double kDuelMediumDifficultyBelow = 0.85;

// Draws in this order, each uniform in [0, 1] or over the cases: stacked; hard mode (flat boards
// only); difficulty; layout; tile set.
DuelBoardDraw drawDuelBoard(connect::DrawSource& draws);

// Each side of a watched match gets one of these levels, drawn independently.
inline constexpr std::array kSpectateLevels = {8, 9, 10};
int drawSpectateLevel(connect::DrawSource& draws);

inline constexpr std::int64_t kSpectatePollMs = 300;
// A race whose progress has not changed for longer than this is abandoned.
inline constexpr std::int64_t kSpectateStallMs = 45000;
inline constexpr std::int64_t kSpectatePauseMs = 4000;

// "BOT A WINS", "BOT B WINS", "DEAD HEAT": the English literal of a watched match's caption.
const char* winnerCaptionLiteral(DuelWinner winner);

}  // namespace duel
