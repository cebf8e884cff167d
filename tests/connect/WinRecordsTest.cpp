// What a cleared board records, by who played it and what was stored: a table of known answers.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "connect/rules/WinRecords.h"

using namespace connect;

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr auto none = std::nullopt;

// The four kinds differ in just three flags of the board, which boardOf sets.
enum Player { human, humanOnDuelBoard, bot, duelOpponent };

struct Case {
    const char* what;
    // The board: who played it, its time on a par, its points, and the records as stored.
    Player player;
    std::int64_t elapsed;
    double target;
    std::int64_t score;
    // No value means that no time was stored, which is not the same input as a stored 0.
    std::optional<std::int64_t> storedBest;
    // The stored total and the total last shown are separate inputs, because the display may lag
    // behind what is stored.
    std::int64_t storedXP;
    std::int64_t shownXP;
    // What it records.
    bool isNewRecord;
    bool countsHumanWin;
    std::int64_t finalScore;
    // No value means that there is no new total to store. It differs from storing an unchanged
    // one.
    std::optional<std::int64_t> experience;
    bool submitsScores;
    bool isRankUp;
};

// Turns a table row into the input of recordsOfWin, so that the rows can name a player instead of
// spelling out flags.
ClearedBoard boardOf(const Case& c) {
    ClearedBoard board;
    board.elapsedSeconds = c.elapsed;
    board.targetTime = c.target;
    board.score = c.score;
    board.storedBestTime = c.storedBest;
    board.storedExperience = c.storedXP;
    board.shownExperience = c.shownXP;
    // A bot and a duel opponent both play by themselves. What separates them is the duel board and
    // the experience, which the opponent alone does not earn.
    board.isAutoPlaying = c.player == bot || c.player == duelOpponent;
    board.isDuelBoard = c.player == humanOnDuelBoard || c.player == duelOpponent;
    board.earnsExperience = c.player != duelOpponent;
    return board;
}

}  // namespace

// Most rows build on one sum: 180 - 100 = 80 seconds under par, at 10 points each, add 800 to 1000
// points and give 1800. A rank-up compares the title of the shown total with that of the total
// after the win, so 4000 + 1800 = 5800 passes the 5000 bound. In the last row nothing is earned,
// but the stored 6000 is already a rank above the shown 4000.
TEST(WinRecords, WhatAClearedBoardRecords) {
    // clang-format off
    const Case cases[] = {
        // what                                       player  time  par  points best  stored shown   record win  score  xp     submit rankUp
        {"a first clear: a record, 80 s of bonus",    human,  100, 180, 1000, none, 0,     0,      true,  true, 1800, 1800, true,  false},
        {"the record's time again is no record",      human,  100, 100, 1000, 100,  0,     0,      false, true, 1000, 1000, true,  false},
        {"a second under the record",                 human,  100, 101, 1000, 101,  0,     0,      true,  true, 1010, 1010, true,  false},
        {"a record beyond a week reads as none",      human,  100, 180, 1000, 8 * 24 * 3600, 0, 0, true,  true, 1800, 1800, true,  false},
        {"over the par time: no bonus",               human,  300, 180, 1000, none, 0,     0,      true,  true, 1000, 1000, true,  false},
        {"past 5000: Novice becomes Disciple",        human,  100, 180, 1000, none, 4000,  4000,   true,  true, 1800, 5800, true,  true},
        {"exactly 5000 is still Novice",              human,  100, 180, 1000, none, 3200,  3200,   true,  true, 1800, 5000, true,  false},
        {"a negative (damaged) total counts from 0",  human,  100, 180, 1000, none, -50,   0,      true,  true, 1800, 1800, true,  false},
        {"the total stops at the largest count",      human,  100, 180, 1000, none, kMost - 10, kMost - 10, true, true, 1800, kMost, true, false},
        {"a duel board counts no review win",         humanOnDuelBoard, 100, 180, 1000, none, 0, 0, true, false, 1800, 1800, true, false},
        {"a bot's board earns experience only",       bot,    100, 180, 1000, none, 0,     0,      false, false, 1800, 1800, false, false},
        {"a duel opponent's board: nothing at all",   duelOpponent, 100, 180, 1000, none, 4000, 4000, false, false, 1800, none, false, false},
        {"a shown total behind the stored catches up", duelOpponent, 100, 180, 1000, none, 6000, 4000, false, false, 1800, none, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const WinRecords got = recordsOfWin(boardOf(c));
        EXPECT_EQ(got.isNewRecord, c.isNewRecord) << c.what;
        EXPECT_EQ(got.countsHumanWin, c.countsHumanWin) << c.what;
        // The final score includes the time bonus even where no experience is earned, as in the
        // duel opponent's rows.
        EXPECT_EQ(got.score, c.finalScore) << c.what;
        // Compares the optionals themselves, so a total of 0 would not pass for no total.
        EXPECT_EQ(got.experience, c.experience) << c.what;
        EXPECT_EQ(got.submitsScores, c.submitsScores) << c.what;
        EXPECT_EQ(got.isRankUp, c.isRankUp) << c.what;
    }
}
