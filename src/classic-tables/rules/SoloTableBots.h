#pragma once
// The bots of both Classic tables: what a seat can see, the shape value of a hand, the ranking of
// discards, the gain of a claim, and the answer to a discard; a bot's strength by level (its
// think time and how often it blunders).
//
// Every evaluator is a pure function of a hand and a seat; the random rolls a bot needs come in
// as arguments, so that a seeded game replays exactly. The owners draw them from their own
// generator and apply the chosen move through the rule engine.

#include <limits>
#include <span>
#include <vector>

#include "classic-solo/rules/SoloTile.h"
#include "classic-tables/rules/SoloDuelMatch.h"
#include "classic-tables/rules/SoloFourMatch.h"

// A closed range of seconds.
struct SoloSecondsRange {
    double lower = 0;
    double upper = 0;

    friend bool operator==(const SoloSecondsRange&, const SoloSecondsRange&) = default;
};

struct SoloBotProfile {
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;

    int level = kMinLevel;
    SoloSecondsRange thinkTime;  // how long the bot waits before a move
    double mistakeChance = 0;    // the chance of a blunder

    // The profile of a level, clamped to 1-10: level 1 waits 4.5 to 7.5 s and blunders 55% of
    // the time, level 10 waits 0.9 to 1.5 s and never blunders.
    static SoloBotProfile forLevel(int level);

    // The index into a ranked list of n entries: 0 unless the roll is below the blunder chance;
    // a blunder picks among the 2nd to the min(n, 4)th best by the spread. Rolls are in [0, 1).
    int pickMistakeIndex(int n, double roll, double spread) const;

    friend bool operator==(const SoloBotProfile&, const SoloBotProfile&) = default;
};

// Below every real gain: a claim that cannot be judged.
inline constexpr int kUnjudgedClaimGain = std::numeric_limits<int>::min();

// The shape value of a hand with `melds` sets already made: 100 per set (made or in the best
// split), 10 for a pair, 60 more when the hand is waiting.
int handScore(std::span<const SoloTile> tiles, int melds, int groups);

// The tiles the seat can see: its own hidden hand, every river and every meld; never a season.
SoloTileCounts visibleCounts(const SoloDuelMatch& match, int seat);
SoloTileCounts visibleCounts(const SoloFourMatch& match, int seat);

// Every distinct tile of the seat's hidden hand, best discard first: a discard that leaves a
// waiting hand before any other, then more unseen winning tiles, then the better shape, then the
// lower order index.
std::vector<SoloTile> rankDiscards(const SoloDuelMatch& match, int seat);
std::vector<SoloTile> rankDiscards(const SoloFourMatch& match, int seat);

// How much claiming the live discard with a chow or a pung, and then throwing the best tile,
// improves the seat's hand; kUnjudgedClaimGain without a live discard, for another kind of move,
// or when the hand does not hold the claim's tiles.
int claimGain(const SoloDuelMatch& match, int seat, const SoloDuelAction& claim);
int claimGain(const SoloFourMatch& match, int seat, const SoloFourAction& claim);

// The two-player choice in the decide phase: a win on the discard, else a kong, else the chow or
// pung with the best positive gain (a pung must beat the chows), else a draw.
SoloDuelAction decideChoice(const SoloDuelMatch& match, int seat);
// The four-player answer to a live discard, in the same order, else a pass.
SoloFourAction botClaimChoice(const SoloFourMatch& match, int seat);

// A bot's whole move for its seat, as the tables play them. Discard phase: a complete hand wins,
// else the first kong from the hand, else the ranked discard at the blunder index of (r1, r2).
// Deciding or answering: a win on the discard is never missed; any other claim becomes a draw
// (a pass) when r1 is below half the blunder chance. Four-player draw phase: a draw. The move is
// a draw when the seat has nothing to do (the engine then refuses it).
SoloDuelAction botMove(const SoloDuelMatch& match, int seat, const SoloBotProfile& profile,
                       double r1, double r2);
SoloFourAction botMove(const SoloFourMatch& match, int seat, const SoloBotProfile& profile,
                       double r1, double r2);
