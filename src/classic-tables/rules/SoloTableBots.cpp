/*
 * Chooses moves for computer players at a two-player and a four-player table, and sets their think
 * time and blunder rate by level. Templates hold the logic shared by both tables, and most public
 * overloads only pass their match type on. botMove splits by phase: with a discard due it takes a
 * win, a kong or a ranked tile, otherwise it weighs claims through claimGain, which compares
 * handScore before and after the claim. The match is only read and the random rolls are arguments,
 * so the caller has to apply the returned move.
 */
#include "classic-tables/rules/SoloTableBots.h"

#include <algorithm>
#include <cmath>

#include "classic-solo/rules/DiscardAdvice.h"
#include "classic-solo/rules/HandAnalysis.h"

namespace {

// Think time and blunder chance run linearly from level 1 to level 10.
constexpr double kSlowestThinkLower = 4.5;
constexpr double kThinkLowerSpan = 3.6;
constexpr double kSlowestThinkUpper = 7.5;
constexpr double kThinkUpperSpan = 6.0;
// Keeps the upper think time above the lower one if the spans are retuned; with the present values
// the gap at level 10 is 0.6 s, so this floor does not take effect.
constexpr double kNarrowestThinkRange = 0.2;
constexpr double kWorstMistakeChance = 0.55;
// A blunder picks among the 2nd to the 4th best at most.
constexpr int kBlunderReach = 4;
// A claim other than a win is given up with half the blunder chance.
constexpr double kClaimMistakeShare = 0.5;

// A set outweighs a pair and a waiting hand together (100 against 70), so a claim that costs a set
// cannot be repaid by those two bonuses.
constexpr int kSetValue = 100;
constexpr int kPairValue = 10;
constexpr int kReadyValue = 60;

// Tallies concealed tiles for the asking seat alone, but rivers and melds for every seat, so the
// other hands stay hidden from the bot. A seat out of range gives empty counts.
template <std::size_t N>
SoloTileCounts countsVisibleTo(const std::array<SoloSeat, N>& seats, int seat) {
    SoloTileCounts counts;
    if (seat < 0 || seat >= static_cast<int>(N)) {
        return counts;
    }
    auto add = [&counts](SoloTile t) {
        if (!t.isSeason()) {
            counts.add(t);
        }
    };
    std::for_each(seats[static_cast<std::size_t>(seat)].concealed.begin(),
                  seats[static_cast<std::size_t>(seat)].concealed.end(), add);
    for (const SoloSeat& s : seats) {
        std::for_each(s.river.begin(), s.river.end(), add);
        for (const SoloMeld& meld : s.melds) {
            std::for_each(meld.tiles.begin(), meld.tiles.end(), add);
        }
    }
    return counts;
}

std::vector<SoloTile> rankedTiles(std::span<const SoloTile> hand, int sets,
                                  const SoloTileCounts& seen) {
    std::vector<SoloTile> tiles;
    for (const SoloDiscardCandidate& candidate : rankDiscards(hand, sets, seen)) {
        tiles.push_back(candidate.tile);
    }
    return tiles;
}

// Passes the ranking the number of sets the seat still needs and the tiles it can see. A seat out
// of range gives an empty list.
template <class Match>
std::vector<SoloTile> rankSeatDiscards(const Match& match, int seat) {
    if (seat < 0 || seat >= Match::kSeats) {
        return {};
    }
    const SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    return rankedTiles(s.concealed, soloTable::setsNeeded(s, match.groups),
                       visibleCounts(match, seat));
}

// Claim gain, the same steps at both tables.
template <class Match, class Action>
int claimGainAt(const Match& match, int seat, const Action& claim) {
    using Kind = typename Action::Kind;
    // Step 1. Something to claim.
    if (seat < 0 || seat >= Match::kSeats || !match.lastDiscard) {
        return kUnjudgedClaimGain;
    }
    const SoloTile d = *match.lastDiscard;
    // Step 2. The hand tiles the claim uses.
    std::vector<SoloTile> used;
    if (claim.kind == Kind::chow) {
        // A chow names the two tiles taken from the hand; the third is the live discard, so any
        // other count cannot be judged.
        if (claim.tiles.size() != 2 || !claim.tile(0) || !claim.tile(1)) {
            return kUnjudgedClaimGain;
        }
        used = {*claim.tile(0), *claim.tile(1)};
    } else if (claim.kind == Kind::pung) {
        used = {d, d};
    } else {
        return kUnjudgedClaimGain;
    }
    // Step 3. The hand after the claim; tiles not held are skipped and leave the wrong size.
    const SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    // Works on a copy, because the score before the claim still needs the untouched concealed
    // tiles.
    std::vector<SoloTile> hand = s.concealed;
    for (SoloTile t : used) {
        soloTable::removeFirst(hand, t);
    }
    const int melds = static_cast<int>(s.melds.size());
    const int sets = match.groups - (melds + 1);
    // With 4 groups, no melds and 13 concealed tiles, two leave and 11 = 3 * 3 + 2 remain. Had one
    // claimed tile been absent, 12 would remain and the claim would go unjudged.
    if (static_cast<int>(hand.size()) != 3 * sets + 2) {
        return kUnjudgedClaimGain;
    }
    // Step 4. The best discard after the claim.
    const auto ranked = rankedTiles(hand, sets, visibleCounts(match, seat));
    soloTable::removeFirst(hand, ranked.front());
    // Step 5.
    return handScore(hand, melds + 1, match.groups) - handScore(s.concealed, melds, match.groups);
}

// The discard-phase move at both tables: a complete hand wins, else the first kong from the hand,
// else the ranked discard at the blunder index.
template <class Action, class Match>
Action discardPhaseMove(const Match& match, int seat, const std::vector<SoloTile>& kongs,
                        const SoloBotProfile& profile, double r1, double r2) {
    const SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    if (soloTable::holdsCompleteHand(s, match.groups)) {
        return Action::winSelf();
    }
    if (!kongs.empty()) {
        return Action::kongSelf(kongs.front());
    }
    const auto ranked = rankDiscards(match, seat);
    if (ranked.empty()) {
        return Action::draw();
    }
    const int count = static_cast<int>(ranked.size());
    // The cap keeps the index inside the list whatever the profile returns; a single candidate
    // always gives index 0.
    const int index = std::min(count - 1, profile.pickMistakeIndex(count, r1, r2));
    return Action::discard(ranked[static_cast<std::size_t>(index)]);
}

// At level 1 this is r1 below 0.275, at level 10 it cannot happen for rolls from 0 up to 1.
bool givesUpClaim(const SoloBotProfile& profile, double r1) {
    return r1 < profile.mistakeChance * kClaimMistakeShare;
}

}  // namespace

SoloBotProfile SoloBotProfile::forLevel(int level) {
    SoloBotProfile profile;
    profile.level = std::clamp(level, kMinLevel, kMaxLevel);
    // Runs from 0 at level 1 to 1 at level 10. Level 5 gives 4/9, hence a wait of 2.9 to about
    // 4.83 s and a blunder chance of about 0.31.
    const double t =
        static_cast<double>(profile.level - kMinLevel) / static_cast<double>(kMaxLevel - kMinLevel);
    const double lower = kSlowestThinkLower - kThinkLowerSpan * t;
    profile.thinkTime = {
        lower, std::max(kSlowestThinkUpper - kThinkUpperSpan * t, lower + kNarrowestThinkRange)};
    profile.mistakeChance = std::max(0.0, kWorstMistakeChance - kWorstMistakeChance * t);
    return profile;
}

int SoloBotProfile::pickMistakeIndex(int n, double roll, double spread) const {
    // The negated comparison also sends a roll that is not a number to the best entry. With fewer
    // than two entries there is nothing worse to pick.
    if (n < 2 || !(roll < mistakeChance)) {
        return 0;
    }
    const int k = std::min(n, kBlunderReach);
    // Rolls outside [0, 1] (or not a number) read as the nearest end.
    const double p = std::isnan(spread) ? 0.0 : std::clamp(spread, 0.0, 1.0);
    // Splits the spread evenly over the k - 1 lesser entries. With n = 10, k is 4 and a spread of
    // 0.5 gives 1 + 1 = 2, the third best; a spread of exactly 1 would give 4, so the inner
    // minimum holds it at 3.
    return 1 + std::min(k - 2, static_cast<int>(p * (k - 1)));
}

// One meld plus two sets, a pair and a wait in the ten tiles left gives 300 + 10 + 60 = 370 with 4
// groups.
int handScore(std::span<const SoloTile> tiles, int melds, int groups) {
    const SoloHandStructure structure = bestHandStructure(tiles);
    int score = (melds + static_cast<int>(structure.melds.size())) * kSetValue;
    if (structure.pair) {
        score += kPairValue;
    }
    const int sets = groups - melds;
    // Only a hand one tile short of complete can be waiting, so the size test comes first and
    // other sizes skip the search for waits.
    if (static_cast<int>(tiles.size()) == 3 * sets + 1 && !handWaits(tiles, sets).empty()) {
        score += kReadyValue;
    }
    return score;
}

SoloTileCounts visibleCounts(const SoloDuelMatch& match, int seat) {
    return countsVisibleTo(match.seats, seat);
}

SoloTileCounts visibleCounts(const SoloFourMatch& match, int seat) {
    return countsVisibleTo(match.seats, seat);
}

std::vector<SoloTile> rankDiscards(const SoloDuelMatch& match, int seat) {
    return rankSeatDiscards(match, seat);
}

std::vector<SoloTile> rankDiscards(const SoloFourMatch& match, int seat) {
    return rankSeatDiscards(match, seat);
}

int claimGain(const SoloDuelMatch& match, int seat, const SoloDuelAction& claim) {
    return claimGainAt(match, seat, claim);
}

int claimGain(const SoloFourMatch& match, int seat, const SoloFourAction& claim) {
    return claimGainAt(match, seat, claim);
}

SoloDuelAction decideChoice(const SoloDuelMatch& match, int seat) {
    // Step 1.
    if (match.phase != SoloDuelStage::decide || seat != match.turn) {
        return SoloDuelAction::draw();
    }
    // Step 2-3. A win, then a kong, without weighing them.
    if (match.canWinOnDiscard()) {
        return SoloDuelAction::winDiscard();
    }
    if (match.canKong()) {
        return SoloDuelAction::kong();
    }
    // Step 4-6. The chow with the best positive gain, unless a pung gains more.
    SoloDuelAction best = SoloDuelAction::draw();
    int bestGain = 0;
    for (const SoloChowPair& pair : match.chowOptions()) {
        const auto chow = SoloDuelAction::chow(pair[0], pair[1]);
        // The strict comparison keeps the earlier chow on a tie and drops gains of zero or less,
        // including the unjudged value, which is the smallest int.
        if (const int gain = claimGain(match, seat, chow); gain > bestGain) {
            best = chow;
            bestGain = gain;
        }
    }
    // bestGain is still 0 when no chow helped, so the pung must then improve the hand by itself;
    // on a tie with a chow, the chow stays.
    if (match.canPung() && claimGain(match, seat, SoloDuelAction::pung()) > bestGain) {
        return SoloDuelAction::pung();
    }
    return best;
}

// Asks the match for this seat's options instead of comparing it with the turn, since several
// seats may answer one discard. Win and kong are taken unweighed; chows and pung must show a
// positive gain.
SoloFourAction botClaimChoice(const SoloFourMatch& match, int seat) {
    // Step 1-3.
    if (match.phase != SoloFourStage::claim) {
        return SoloFourAction::pass();
    }
    const SoloClaimOptions options = match.claimOptions(seat);
    if (options.win) {
        return SoloFourAction::winDiscard();
    }
    if (options.kong) {
        return SoloFourAction::kong();
    }
    // Step 4-5.
    SoloFourAction best = SoloFourAction::pass();
    int bestGain = 0;
    for (const SoloChowPair& pair : options.chows) {
        const auto chow = SoloFourAction::chow(pair[0], pair[1]);
        if (const int gain = claimGain(match, seat, chow); gain > bestGain) {
            best = chow;
            bestGain = gain;
        }
    }
    if (options.pung && claimGain(match, seat, SoloFourAction::pung()) > bestGain) {
        return SoloFourAction::pung();
    }
    return best;
}

SoloDuelAction botMove(const SoloDuelMatch& match, int seat, const SoloBotProfile& profile,
                       double r1, double r2) {
    if (match.phase.isOver() || seat != match.turn) {
        return SoloDuelAction::draw();
    }
    if (match.phase == SoloDuelStage::discard) {
        return discardPhaseMove<SoloDuelAction>(match, seat, match.selfKongCandidates(), profile,
                                                r1, r2);
    }
    // Tested before the roll is looked at, so a blunder cannot throw away a win.
    if (match.canWinOnDiscard()) {
        return SoloDuelAction::winDiscard();
    }
    const SoloDuelAction choice = decideChoice(match, seat);
    // Covers kongs as well as chows and pungs. r2 plays no part in this phase.
    if (choice.kind != SoloDuelActionKind::draw && givesUpClaim(profile, r1)) {
        return SoloDuelAction::draw();
    }
    return choice;
}

SoloFourAction botMove(const SoloFourMatch& match, int seat, const SoloBotProfile& profile,
                       double r1, double r2) {
    switch (match.phase.stage) {
        case SoloFourStage::discard:
            if (seat != match.turn) {
                return SoloFourAction::draw();
            }
            return discardPhaseMove<SoloFourAction>(match, seat, match.selfKongOptions(), profile,
                                                    r1, r2);
        case SoloFourStage::claim: {
            // The win returns ahead of the roll here too, which leaves only kong, pung and chow
            // open to being given up.
            if (match.claimOptions(seat).win) {
                return SoloFourAction::winDiscard();
            }
            const SoloFourAction choice = botClaimChoice(match, seat);
            if (choice.kind != SoloFourActionKind::pass && givesUpClaim(profile, r1)) {
                return SoloFourAction::pass();
            }
            return choice;
        }
        // Both stages fall through to the draw below: in the draw stage that is the real move,
        // once the hand is over it is only a placeholder.
        case SoloFourStage::draw:
        case SoloFourStage::over:
            break;
    }
    return SoloFourAction::draw();
}
