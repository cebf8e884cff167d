#pragma once
// One Classic Solo game: the player alone against a shuffled 140-tile wall, building a hand of
// sets and a pair within a budget of draws. The deal and the regular draws take tiles from the
// wall's end, a kong's replacement from its front. After every draw the hand is analysed: its best
// split, the recommended discard, what it would then wait on and how many of those tiles are still
// unseen. A complete hand may be declared and is scored on its faan card; a draw that is due when
// the budget or the wall is spent loses the game, and Extend buys more draws while the wall still
// holds tiles beyond the budget.
//
// What belongs to the player rather than to one game (best score, win streak, Orbs, the bot's
// switch, the look of the tile backs) stays with the model that owns this value. Tile ids come
// from the owner's id source, so that a hand tile keeps one identity from draw to discard.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "classic-solo/rules/DiscardAdvice.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "classic-solo/rules/SoloScore.h"
#include "classic-solo/rules/SoloTile.h"

enum class SoloDifficulty : std::uint8_t { easy, medium, hard };
enum class SoloHandMode : std::uint8_t { quick, classic };
enum class SoloGameState : std::uint8_t { playing, won, lost };
enum class SoloBackStyle : std::uint8_t { jade, bamboo, lacquer, bone, indigo };
// A hand tile's part in the best reading of the hand.
enum class SoloTileRole : std::uint8_t { meld, pair, floater, bonus };

inline constexpr std::array kAllSoloDifficulties{SoloDifficulty::easy, SoloDifficulty::medium,
                                                 SoloDifficulty::hard};
inline constexpr std::array kAllSoloHandModes{SoloHandMode::quick, SoloHandMode::classic};
inline constexpr std::array kAllSoloBackStyles{SoloBackStyle::jade, SoloBackStyle::bamboo,
                                               SoloBackStyle::lacquer, SoloBackStyle::bone,
                                               SoloBackStyle::indigo};

// "Easy", "Medium", "Hard"; "Quick", "Classic"; "jade" ... "indigo".
std::string_view rawName(SoloDifficulty difficulty);
std::string_view rawName(SoloHandMode mode);
std::string_view rawName(SoloBackStyle style);
std::string_view rawName(SoloTileRole role);
// Only the exact raw names name a value.
std::optional<SoloDifficulty> soloDifficultyFromRaw(std::string_view raw);
std::optional<SoloHandMode> soloHandModeFromRaw(std::string_view raw);

// Draws allowed per game: 70, 50, 35.
int drawBudget(SoloDifficulty difficulty);
// Score factors: 1.0, 1.6, 2.6 by difficulty; 1.0, 1.6 by mode.
double difficultyFactor(SoloDifficulty difficulty);
double modeFactor(SoloHandMode mode);
// The sets of a complete hand: 3 for Quick, 4 for Classic.
int setsOfMode(SoloHandMode mode);

// Each hand tile's role, in hand order: seasons are bonus tiles; the pair of the reading is served
// before its sets, so when one kind is in both, the first copies in hand order make the pair.
std::vector<SoloTileRole> tileRoles(const std::vector<SoloHandTile>& hand,
                                    const SoloHandStructure& structure);

class SoloGame {
public:
    using ID = SoloHandTile::ID;
    using IdSource = std::function<ID()>;

    static constexpr int kFullSets = 4;
    static constexpr int kMostDrawsPerExtend = 8;
    static constexpr int kFirstExtendPrice = 2;

    // What a draw did, for the owner's sounds.
    struct Draw {
        enum class Outcome : std::uint8_t {
            ignored,   // the game was not being played
            lost,      // the budget or the wall was spent
            drawn,     // a tile came into the hand
            complete,  // ... and made it complete, waiting to be declared
            won,       // ... and made it complete, declared at once
        };
        Outcome outcome = Outcome::ignored;
        bool madeSet = false;      // the reading gained a set or its pair
        bool becameReady = false;  // the hand waited on nothing before and now waits on a tile
    };

    explicit SoloGame(IdSource newId);

    SoloDifficulty difficulty() const { return m_difficulty; }
    void setDifficulty(SoloDifficulty difficulty) { m_difficulty = difficulty; }
    SoloHandMode mode() const { return m_mode; }
    void setMode(SoloHandMode mode) { m_mode = mode; }

    // A new game on the shuffled wall: the hand takes the wall's last 3 × sets + 1 tiles and every
    // counter starts again. The owner runs the deal's draw (silently) afterwards.
    void deal(std::vector<SoloTile> shuffledWall);
    // The draw due after a deal, a discard, a kong or an Extend after a loss. With
    // `declareAtOnce` a complete hand is declared straight away (the bot's way).
    Draw draw(bool replacement, bool declareAtOnce);
    // Throws the hand tile with that id away; false (and nothing changed) unless a discard is due
    // and the id is in the hand. The owner runs the next draw.
    bool discard(const ID& id);
    // Sets down four equal tiles as a concealed kong; false unless a discard is due, a draw is
    // left in the budget and in the wall, and the kind is held four times. The owner runs the
    // replacement draw.
    bool declareKong(SoloTile tile);
    // Ends the game as won and scores it; false (and nothing changed) unless the hand being played
    // is complete.
    bool declareWin();
    // The faan card of the current hand, with the Solo extras and the multiplier.
    SoloScore scoreBreakdown() const;
    // The points a card is worth: its total points times its multiplier, rounded half away from
    // zero.
    static std::int64_t finalPoints(const SoloScore& score);

    bool canExtend() const;
    // Adds up to 8 draws, as many as the wall holds beyond the budget; true when the game was lost
    // and is playing again, so that the owner runs the pending draw. Nothing without canExtend.
    struct Extension {
        bool accepted = false;
        bool resumed = false;
    };
    Extension extend();
    // What the next Extend costs: 2 Orbs for the first of a game, then 3, 4, ...
    std::int64_t extendPrice() const;

    // The sets the concealed hand still needs, and those of a complete hand.
    int groupsNeeded() const;
    int groups() const { return setsOfMode(m_mode); }
    // Sets found so far: the reading's sets and the declared kongs.
    int setsProgress() const;
    // A hand being played that holds one tile more than a waiting hand: a discard is due.
    bool canDeclareWinNow() const;
    // The kinds that may be declared as kongs now, lowest first.
    std::vector<SoloTile> kongOffers() const;
    std::vector<SoloTile> handTiles() const;
    std::vector<SoloTileRole> tileRoles() const { return ::tileRoles(m_hand, m_structure); }
    // The chance of drawing one of `live` winning tiles in time, from this wall and budget.
    double hintOdds(std::int64_t live) const;

    const std::vector<SoloHandTile>& hand() const { return m_hand; }
    const std::vector<SoloTile>& wall() const { return m_wall; }
    int wallCount() const { return static_cast<int>(m_wall.size()); }
    int drawsLeft() const { return m_drawsLeft; }
    int drawsUsed() const { return m_drawsUsed; }
    SoloGameState state() const { return m_state; }
    const std::optional<ID>& lastDrawnID() const { return m_lastDrawnID; }
    const SoloHandStructure& structure() const { return m_structure; }
    const std::optional<ID>& recommendedDiscardID() const { return m_recommendedDiscardID; }
    const std::vector<SoloTile>& waits() const { return m_waits; }
    const std::vector<SoloTile>& kongs() const { return m_kongs; }
    int seasonsTossed() const { return m_seasonsTossed; }
    bool drewReplacement() const { return m_drewReplacement; }
    int tailTaken() const { return m_tailTaken; }
    bool canDeclareWin() const { return m_canDeclareWin; }
    std::int64_t lastScore() const { return m_lastScore; }
    const std::optional<SoloScore>& lastScoreBreakdown() const { return m_lastScoreBreakdown; }
    std::int64_t hintLive() const { return m_hintLive; }
    double currentHintOdds() const { return m_hintOdds; }
    const SoloTileCounts& seenCounts() const { return m_seenCounts; }
    int extendsUsed() const { return m_extendsUsed; }

private:
    bool isComplete() const;
    void addToHand(SoloTile tile);
    void clearAdvice();
    void analyse();
    int readingSets() const;

    IdSource m_newId;
    SoloDifficulty m_difficulty = SoloDifficulty::medium;
    SoloHandMode m_mode = SoloHandMode::quick;
    std::vector<SoloHandTile> m_hand;
    std::vector<SoloTile> m_wall;
    int m_drawsLeft = 0;
    int m_drawsUsed = 0;
    SoloGameState m_state = SoloGameState::playing;
    std::optional<ID> m_lastDrawnID;
    SoloHandStructure m_structure;
    std::optional<ID> m_recommendedDiscardID;
    std::vector<SoloTile> m_waits;
    std::vector<SoloTile> m_kongs;
    int m_seasonsTossed = 0;
    bool m_drewReplacement = false;
    int m_tailTaken = 0;
    bool m_canDeclareWin = false;
    std::int64_t m_lastScore = 0;
    std::optional<SoloScore> m_lastScoreBreakdown;
    std::int64_t m_hintLive = 0;
    double m_hintOdds = 0.0;
    SoloTileCounts m_seenCounts;
    int m_extendsUsed = 0;
};

// The Solo bot's next move on a game: declare a complete hand, else a kong whenever one is open,
// else the recommended discard; wait while no discard is due.
struct SoloBotMove {
    enum class Kind : std::uint8_t { wait, declareWin, kong, discard };
    Kind kind = Kind::wait;
    SoloTile tile;    // the kong's kind
    SoloGame::ID id;  // the tile to throw

    friend bool operator==(const SoloBotMove&, const SoloBotMove&) = default;
};
SoloBotMove nextBotMove(const SoloGame& game);
