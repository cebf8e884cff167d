#pragma once
// What a cleared board leaves behind, decided at once from the board as it stands: a new best
// time (which also pays Orbs), a win for the review counters, the par-time bonus in the board's
// score, the lifetime experience, the two leaderboard scores and a raised rank title.
//
// Who played the board decides what counts: a bot's clear keeps no best time and submits
// nothing; a duel board counts no win for the review counters; a board that earns no experience
// (a duel opponent's) leaves the lifetime total as it is.

#include <cstdint>
#include <optional>

namespace connect {

// The board when its last pair is gone, with the records as stored.
struct ClearedBoard {
    std::int64_t elapsedSeconds = 0;
    double targetTime = 0;
    // The board's points before the bonus.
    std::int64_t score = 0;
    // The best time stored for the board's dimension and difficulty, as read (none when absent).
    std::optional<std::int64_t> storedBestTime;
    // The lifetime total as stored, and as the model shows it.
    std::int64_t storedExperience = 0;
    std::int64_t shownExperience = 0;
    bool isAutoPlaying = false;
    bool isDuelBoard = false;
    bool earnsExperience = true;
};

struct WinRecords {
    // The elapsed time becomes the stored best time, and the record's Orbs are paid.
    bool isNewRecord = false;
    bool countsHumanWin = false;
    // The board's score with the bonus.
    std::int64_t score = 0;
    // The lifetime total to store; none when the board earns no experience.
    std::optional<std::int64_t> experience;
    // The new total and the elapsed time go to the leaderboards.
    bool submitsScores = false;
    // The rank title of the total after the win differs from the one shown before it.
    bool isRankUp = false;

    friend bool operator==(const WinRecords&, const WinRecords&) = default;
};

WinRecords recordsOfWin(const ClearedBoard& board);

}  // namespace connect
