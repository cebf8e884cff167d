// Thousands of seeded bot hands at both tables. After every move the table must be sound (hands
// sorted and free of seasons, all 140 tiles accounted for, hand sizes and fields that fit the
// phase), and on the way stray moves are thrown at it: a refused one must leave the table
// exactly as it was, an accepted one must leave it sound too.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "classic-solo/rules/HandAnalysis.h"
#include "classic-tables/rules/SoloTableSelfPlay.h"

namespace {

// Plays seeded bot hands to their end and checks the table after each move. playChecked hands the
// match to playBotHand, whose callback runs fault() and then tries stray moves on copies, so the
// hand being played is not disturbed. The two fault() overloads put the phase rules of their table
// on top of tableFault; an empty string means sound, other text is the complaint shown on failure.
// Tally gathers moves, endings and refusals over a whole test, so each TEST can also demand that
// the hands reached the cases it lists. Seeds come from the hand number, so a reported seed can be
// replayed.
constexpr int kDuelHands = 2000;
constexpr int kFourHands = 1000;
// The floors on tally.refused depend on this: ten refusals a hand at three probes a move take more
// than three moves a hand on average, even if each stray is refused.
constexpr int kProbesPerMove = 3;

// The order of the branches matters: kongs leave first, then the size is checked, so the pung and
// chow tests can index three tiles.
std::string meldFault(const SoloMeld& meld) {
    const auto& t = meld.tiles;
    if (meld.isKong) {
        // The size comes first so that t[0] exists. A kong must also carry isPung, and it is the
        // only meld that may be hidden.
        return t.size() == 4 && meld.isPung && std::count(t.begin(), t.end(), t[0]) == 4
                   ? ""
                   : "a malformed kong";
    }
    if (t.size() != 3 || meld.hidden) {
        return "a set of the wrong size";
    }
    if (meld.isPung) {
        return t[0] == t[1] && t[1] == t[2] && meld.claimed == t[0] ? "" : "a malformed pung";
    }
    // Consecutive codes alone are not enough: codes 7, 8 and 9 run from one suit into the next, so
    // the suits of the outer tiles are compared too. The middle one then has to share their suit.
    const bool run = t[0].isNumber() && t[2].isNumber() &&
                     t[1].orderIndex() == t[0].orderIndex() + 1 &&
                     t[2].orderIndex() == t[0].orderIndex() + 2 && t[0].suit() == t[2].suit();
    // The claimed tile may stand anywhere in the run, but it must be one of the three.
    return run && std::find(t.begin(), t.end(), meld.claimed) != t.end() ? "" : "a malformed chow";
}

// Faults common to both tables: seats, tiles, wall ends.
template <class Match>
std::string tableFault(const Match& m) {
    // Collects each tile from hands, bonus tiles, rivers, melds and the live wall, to be compared
    // with a full wall at the end.
    SoloTileCounts all;
    for (const SoloSeat& seat : m.seats) {
        if (!std::is_sorted(seat.concealed.begin(), seat.concealed.end())) {
            return "an unsorted hand";
        }
        for (SoloTile t : seat.concealed) {
            if (t.isSeason()) {
                return "a season in a hand";
            }
            all.add(t);
        }
        for (SoloTile t : seat.bonus) {
            if (!t.isSeason()) {
                return "a playing tile among the bonus tiles";
            }
            all.add(t);
        }
        // A discard taken into a meld must have left the river, or it would be counted twice and
        // the total would be off.
        for (SoloTile t : seat.river) {
            all.add(t);
        }
        for (const SoloMeld& meld : seat.melds) {
            if (const auto fault = meldFault(meld); !fault.empty()) {
                return fault;
            }
            for (SoloTile t : meld.tiles) {
                all.add(t);
            }
        }
    }
    // Both ends are inclusive, so an empty wall is front == back + 1, for example 70 and 69. This
    // has to hold before the loop below indexes the wall.
    if (m.front < 0 || m.back >= soloTable::kWallSize || m.front > m.back + 1) {
        return "wall ends crossed";
    }
    for (int i = m.front; i <= m.back; ++i) {
        all.add(m.wall[static_cast<std::size_t>(i)]);
    }
    // The comparison is by kind of tile, so one tile turned into another is caught although the
    // number is still right.
    if (all != SoloTileCounts::of(SoloTile::fullWall())) {
        return "tiles lost or made up";
    }
    // The phase checks in fault() use turn as an index, which is why they run only after
    // tableFault has passed.
    if (m.turn < 0 || m.turn >= Match::kSeats) {
        return "no seat to move";
    }
    return "";
}

// A waiting hand holds 3 × (sets needed) + 1 tiles; the seat holding one more is `extra`.
template <class Match>
std::string sizeFault(const Match& m, std::optional<int> extra) {
    for (int s = 0; s < Match::kSeats; ++s) {
        const SoloSeat& seat = m.seats[static_cast<std::size_t>(s)];
        // A seat needing 4 sets holds 13 tiles, or 14 as `extra`; needing 3 it holds 10 or 11. An
        // empty `extra` equals no seat, so then all hands must be waiting hands.
        const int wanted = 3 * soloTable::setsNeeded(seat, m.groups) + (extra == s ? 2 : 1);
        if (static_cast<int>(seat.concealed.size()) != wanted) {
            return "a hand of the wrong size";
        }
    }
    return "";
}

// Passes for a hand still running or drawn. For a win the concealed tiles must be complete by
// themselves, so a tile won on a discard has to have been moved into the winner's hand.
template <class Match>
std::string winFault(const Match& m) {
    if (!m.phase.isOver() || !m.phase.result->isWin()) {
        return "";
    }
    const SoloSeat& winner = m.seats[static_cast<std::size_t>(m.phase.result->seat)];
    return isCompleteHand(winner.concealed, soloTable::setsNeeded(winner, m.groups))
               ? ""
               : "a win without a complete hand";
}

std::string fault(const SoloDuelMatch& m) {
    if (auto f = tableFault(m); !f.empty()) {
        return f;
    }
    // The budget may not promise tiles that must stay: with wallLeft at 20 the wall still needs 20
    // + kKeptInWall tiles.
    if (m.wallLeft < 0 || m.remaining() - m.wallLeft < SoloDuelMatch::kKeptInWall) {
        return "the budget reaches into the kept tiles";
    }
    switch (m.phase.stage) {
        case SoloDuelStage::decide:
            if (m.lastDrawn) {
                return "a drawn tile while deciding";
            }
            // The turn has already passed to the deciding seat, so the thrower is 1 - turn. No
            // live discard is fine too, as when the opener decides on a fresh deal.
            if (m.lastDiscard &&
                m.seats[static_cast<std::size_t>(1 - m.turn)].river.back() != *m.lastDiscard) {
                return "the live discard is not the last one thrown";
            }
            return sizeFault(m, std::nullopt);
        case SoloDuelStage::discard:
            return m.lastDiscard ? "a live discard while discarding" : sizeFault(m, m.turn);
        case SoloDuelStage::over:
            return winFault(m);
    }
    return "an unknown phase";
}

std::string fault(const SoloFourMatch& m) {
    if (auto f = tableFault(m); !f.empty()) {
        return f;
    }
    switch (m.phase.stage) {
        case SoloFourStage::draw:
            // A table with no live tile left must have ended the hand instead of waiting for a
            // draw.
            if (m.live() <= 0 || m.lastDiscard || !m.pendingClaimers.empty()) {
                return "a draw with nothing to draw or a claim still open";
            }
            return sizeFault(m, std::nullopt);
        case SoloFourStage::discard:
            return m.lastDiscard ? "a live discard while discarding" : sizeFault(m, m.turn);
        case SoloFourStage::claim: {
            // Unlike at the two-player table, the turn stays with the thrower while claims are
            // open.
            if (!m.lastDiscard || m.lastThrower != m.turn ||
                m.seats[static_cast<std::size_t>(m.turn)].river.back() != *m.lastDiscard) {
                return "a claim without its discard";
            }
            int previous = 0;
            for (int seat : m.pendingClaimers) {
                // Seats after the thrower: with turn 2, seats 3, 0 and 1 are at distances 1, 2 and
                // 3. Starting from 0 and demanding a strict rise rules out the thrower and
                // duplicates as well as a wrong order.
                const int distance =
                    (seat - m.turn + SoloFourMatch::kSeats) % SoloFourMatch::kSeats;
                if (distance <= previous || m.responses.count(seat) > 0 ||
                    !m.claimOptions(seat).any()) {
                    return "claimers out of order, answered twice or with nothing to claim";
                }
                previous = distance;
            }
            return m.pendingClaimers.empty() ? "a claim nobody answers"
                                             : sizeFault(m, std::nullopt);
        }
        case SoloFourStage::over:
            return winFault(m);
    }
    return "an unknown phase";
}

// A stray move: any kind (and one past the last), tiles from the seat's hand, random codes in and
// out of range or none, any seat in and just outside the table.
template <class Match>
std::pair<typename Match::Action, int> strayMove(const Match& m, MergeRNG& rng, int kinds) {
    typename Match::Action action;
    action.kind = static_cast<typename Match::Action::Kind>(randomBounded(rng, kinds + 1));
    // Runs from -1 to kSeats, one step outside the table on either side.
    const int seat = static_cast<int>(randomBounded(rng, Match::kSeats + 2)) - 1;
    const auto& hand = m.seats[static_cast<std::size_t>(m.turn)].concealed;
    const auto count = randomBounded(rng, 4);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Two picks in three come from the hand of the seat to move, so that some strays are near
        // enough to legal to be accepted.
        if (!hand.empty() && randomBounded(rng, 3) > 0) {
            action.tiles.push_back(hand[randomBounded(rng, hand.size())].orderIndex());
        } else {
            // Gives codes -3 to 40, while tiles end at 37. The cast comes before the subtraction
            // because an unsigned 0 - 3 would wrap.
            action.tiles.push_back(static_cast<std::int64_t>(randomBounded(rng, 44)) - 3);
        }
    }
    return {action, seat};
}

struct Tally {
    std::map<std::string, int> events;
    int refused = 0;
};

// `kinds` is the number of move kinds of the table. An ASSERT leaves only the function it stands
// in, so callers must look at HasFatalFailure() to stop.
template <class Match>
void playChecked(Match match, const std::array<SoloBotProfile, Match::kSeats>& profiles,
                 std::uint64_t seed, int kinds, Tally& tally) {
    // Bots and strays draw from separate generators, so changing the number of probes does not
    // change how the hands are played.
    MergeRNG rolls(seed ^ 0x5EEDULL);
    MergeRNG strays(seed * 31 + 7);
    ASSERT_EQ(fault(match), "") << "seed " << seed << " as dealt";
    int moves = 0;
    const bool ended =
        playBotHand(match, profiles, rolls, [&](const Match& m, const auto& action, int seat) {
            ++moves;
            ++tally.events[std::string(rawName(action.kind))];
            const auto problem = fault(m);
            ASSERT_EQ(problem, "") << "seed " << seed << " move " << moves << " "
                                   << rawName(action.kind) << " by " << seat;
            for (int probe = 0; probe < kProbesPerMove; ++probe) {
                const auto [stray, straySeat] = strayMove(m, strays, kinds);
                // An accepted stray changes only this copy.
                Match copy = m;
                if (copy.apply(stray, straySeat)) {
                    ASSERT_EQ(fault(copy), "") << "seed " << seed << " move " << moves << " stray "
                                               << rawName(stray.kind) << " by " << straySeat;
                } else {
                    ++tally.refused;
                    ASSERT_TRUE(copy == m) << "seed " << seed << " move " << moves << ": a refused "
                                           << rawName(stray.kind) << " changed the table";
                }
            }
        });
    // Must hold before phase.result is read below.
    ASSERT_TRUE(ended) << "seed " << seed << " did not end";
    if (match.phase.result->isWin()) {
        ++tally.events[match.phase.result->byDiscard ? "won on a discard" : "won self-drawn"];
    } else {
        ++tally.events["drawn game"];
    }
}

std::string summary(const std::map<std::string, int>& events) {
    std::ostringstream out;
    for (const auto& [name, count] : events) {
        out << name << " " << count << "; ";
    }
    return out.str();
}

}  // namespace

TEST(SoloTableProperty, TwoPlayerBotHands) {
    Tally tally;
    const std::array<int, 5> budgets{20, 35, 70, 6, 1};
    for (int hand = 0; hand < kDuelHands; ++hand) {
        // The product wraps modulo 2^64; with an odd factor, different hand numbers still give
        // different seeds.
        const auto seed = static_cast<std::uint64_t>(hand) * 0x9E3779B97F4A7C15ULL + 11;
        const int groups = hand % 3 == 0 ? 3 : 4;
        // Groups, budget and opener repeat after 3, 5 and 2 hands, so 30 hands in a row cover all
        // their combinations.
        const auto match =
            SoloDuelMatch::deal(seed, groups, budgets[hand % budgets.size()], hand % 2);
        playChecked(
            match,
            {SoloBotProfile::forLevel(1 + hand % 10), SoloBotProfile::forLevel(10 - hand % 7)},
            seed, 8, tally);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    // Every kind of move and ending came up.
    for (const char* event : {"draw", "discard", "chow", "pung", "kong", "kongSelf", "winDiscard",
                              "winSelf", "won on a discard", "won self-drawn", "drawn game"}) {
        // Indexing adds a missing event with count 0, so the summary lists it as well.
        EXPECT_GT(tally.events[event], 0) << event << " never happened: " << summary(tally.events);
    }
    EXPECT_GT(tally.refused, kDuelHands * 10);
}

TEST(SoloTableProperty, FourPlayerBotHands) {
    Tally tally;
    for (int hand = 0; hand < kFourHands; ++hand) {
        const auto seed = static_cast<std::uint64_t>(hand) * 0xD1B54A32D192ED03ULL + 5;
        const auto match = SoloFourMatch::deal(seed, 4, hand % 4);
        std::array<SoloBotProfile, 4> profiles;
        for (int s = 0; s < 4; ++s) {
            // Steps of 3 give the seats four different levels: 1, 4, 7 and 10 in hand 0, then 2,
            // 5, 8 and 1 in hand 1.
            profiles[static_cast<std::size_t>(s)] =
                SoloBotProfile::forLevel(1 + (hand + 3 * s) % 10);
        }
        playChecked(match, profiles, seed, 9, tally);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    for (const char* event :
         {"draw", "discard", "chow", "pung", "kong", "kongSelf", "pass", "winDiscard", "winSelf",
          "won on a discard", "won self-drawn", "drawn game"}) {
        EXPECT_GT(tally.events[event], 0) << event << " never happened: " << summary(tally.events);
    }
    EXPECT_GT(tally.refused, kFourHands * 10);
}
