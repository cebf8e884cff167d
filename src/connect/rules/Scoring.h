#pragma once
// Points, undo history and the records of a won board.
//
// A match scores 100 times the combo multiplier, which grows by 0.2 (by repeated double
// additions, so the chain runs 100, 120, 140, 160, 179, 199, ...) for every match less than three
// seconds after the last one, up to 3. A won board turns the par time left into bonus points; the
// board's score then joins the player's lifetime experience, which names the rank title.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connect/rules/ConnectTypes.h"

namespace connect {

inline constexpr std::int64_t kComboWindowMs = 3000;
inline constexpr double kComboStep = 0.2;
inline constexpr double kComboCap = 3.0;
inline constexpr std::int64_t kPointsPerMatch = 100;

struct ComboState {
    double multiplier = 1.0;
    std::int64_t count = 0;
    std::optional<std::int64_t> lastMatchMs;

    // Scores one match at the given instant and returns its points.
    std::int64_t scoreMatch(std::int64_t nowMs);
    // A mismatch breaks the multiplier only; the window still runs from the last match.
    void mismatch() { multiplier = 1.0; }
};

// One undo entry: the whole tile list with the score and multiplier of that moment.
struct GameSnapshot {
    std::vector<DivozizTile> tiles;
    std::int64_t score = 0;
    double combo = 1.0;
};

// The newest entries, oldest first.
class MoveHistory {
public:
    static constexpr std::size_t kCapacity = 10;

    void push(GameSnapshot snapshot);
    std::optional<GameSnapshot> pop();
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::deque<GameSnapshot>& entries() const { return m_entries; }

private:
    std::deque<GameSnapshot> m_entries;
};

// "BestTime_" + "2D" or "3D" + "_" + the difficulty's raw name.
std::string bestTimeKey(bool is3DMode, Difficulty difficulty);
// A record lies between one second (0 stands for "no record", so a zero time would otherwise be
// beaten by every later win) and a week: a stored time outside reads as no record, so that a
// damaged value can never become a par time of billions of seconds and overflow the bonus.
inline constexpr std::int64_t kMinimumRecordSeconds = 1;
inline constexpr std::int64_t kMaximumRecordSeconds = 7 * 24 * 3600;
// A stored best time read back: 0 when there is none or it is out of range.
std::int64_t storedBestTime(std::optional<std::int64_t> stored);
// Whether a board cleared in elapsed seconds sets a new record.
bool isNewBestTime(std::int64_t storedBest, std::int64_t elapsedSeconds);

// The par time: the best time when there is one, else 120, 180 or 240 seconds.
double targetTime(std::int64_t bestTime, Difficulty difficulty);
// Ten points for every whole second left on the par time (at most the longest record).
std::int64_t winBonus(double targetTime, std::int64_t elapsedSeconds);
inline constexpr std::int64_t kBonusPerSecond = 10;

// Lifetime experience read back from the defaults: a negative (damaged) total reads as 0.
std::int64_t storedExperience(std::int64_t stored);
// The total after a won board: it stops at the largest count instead of wrapping negative.
std::int64_t experienceAfterWin(std::int64_t stored, std::int64_t boardScore);

// The English rank title of an experience total (looked up in the player's language by the model).
std::string_view rankTitleForXP(std::int64_t xp);

}  // namespace connect
