/*
 * Runs one two-player hand as a state machine that alternates between decide and discard until a
 * win or an exhausted wall ends it. A move enters through apply, which asks refusalOf first and
 * changes tiles, turn and phase only when no reason against it is found. The turn passes to the
 * other seat at the discard itself, so in decide the seat to move is the one that may claim
 * lastDiscard. The const questions on offers serve both the refusal checks and outside callers,
 * which keeps what is offered and what is accepted the same.
 */
#include "classic-tables/rules/SoloDuelMatch.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Two copies in the hand and the discard itself make the three of a pung.
constexpr int kPairCopies = 2;

}  // namespace

SoloDuelMatch SoloDuelMatch::deal(std::uint64_t seed, int groups, int budget, int firstSeat) {
    if (firstSeat < 0 || firstSeat >= kSeats) {
        std::abort();
    }
    SoloDuelMatch match;
    // Step 1-5. The seeded wall; seat 0 completely, then seat 1, seasons replaced from the back.
    soloTable::dealHands(match, seed, groups);
    // Step 6. Twice the budget, keeping eight tiles in the wall, but always one take.
    const std::int64_t allowed = std::min<std::int64_t>(2 * static_cast<std::int64_t>(budget),
                                                        match.remaining() - kKeptInWall);
    // With a budget of 20 and 50 tiles left after the deal, the smaller of 40 and 42 gives 40
    // takes; with 45 left the wall decides and gives 37. If 8 or fewer were left the result would
    // not be positive, and the floor of 1 applies.
    match.wallLeft = static_cast<int>(std::max<std::int64_t>(1, allowed));
    match.wallBudget = match.wallLeft;
    // Step 7.
    match.turn = firstSeat;
    match.phase = SoloDuelStage::decide;
    return match;
}

std::optional<SoloRefusal> SoloDuelMatch::refusalOf(const SoloDuelAction& action, int seat) const {
    using Kind = SoloDuelActionKind;
    // Comes first because the lines below, and apply after them, read action.tile(0) and
    // action.tile(1) without testing that they exist.
    if (const auto bad = soloTable::moveRefusal(*this, action, seat)) {
        return bad;
    }
    if (seat != turn) {
        return SoloRefusal::notYourTurn;
    }
    const bool claim = action.kind == Kind::chow || action.kind == Kind::pung ||
                       action.kind == Kind::kong || action.kind == Kind::winDiscard;
    if (phase == SoloDuelStage::decide) {
        // The offer checks below would also fail without a discard, but with a misleading reason.
        // A pung tried as the very first move of a hand gets noLiveDiscard here, not
        // pungNotOffered.
        if (claim && !lastDiscard) {
            return SoloRefusal::noLiveDiscard;
        }
        switch (action.kind) {
            case Kind::draw:
                // Drawing is allowed even when a claim is open or no takes are left; in the latter
                // case drawFromFront ends the hand as a drawn game.
                return std::nullopt;
            case Kind::chow:
                if (!soloTable::offersChow(chowOptions(), *action.tile(0), *action.tile(1))) {
                    return SoloRefusal::chowNotOffered;
                }
                return std::nullopt;
            case Kind::pung:
                return canPung() ? std::nullopt : std::optional(SoloRefusal::pungNotOffered);
            case Kind::kong:
                return canKong() ? std::nullopt : std::optional(SoloRefusal::kongNotOffered);
            case Kind::winDiscard:
                return canWinOnDiscard() ? std::nullopt
                                         : std::optional(SoloRefusal::handNotComplete);
            case Kind::discard:
            case Kind::kongSelf:
            case Kind::winSelf:
                return SoloRefusal::wrongPhase;
        }
        return SoloRefusal::wrongPhase;
    }
    // The list of possible kongs is empty once the takes are used up, since a kong needs a
    // replacement tile.
    return soloTable::discardPhaseRefusal(action, mover(), groups, selfKongCandidates());
}

SoloMoveResult SoloDuelMatch::apply(const SoloDuelAction& action, int seat) {
    using Kind = SoloDuelActionKind;
    // Everything is checked before anything changes, so a refusal leaves the hand as it was.
    if (const auto refusal = refusalOf(action, seat)) {
        return SoloMoveResult::refused(*refusal);
    }
    switch (action.kind) {
        case Kind::draw:
            drawFromFront();
            break;
        case Kind::chow:
            // The claimed tile is passed by value, so it survives when claimMeld clears
            // lastDiscard on the way.
            claimMeld(*lastDiscard, {*action.tile(0), *action.tile(1)}, false);
            break;
        case Kind::pung:
            claimMeld(*lastDiscard, {*lastDiscard, *lastDiscard}, true);
            break;
        case Kind::kong:
            // The kong must be built before the discard leaves the river, because
            // takeDiscardFromRiver also empties lastDiscard. The replacement is drawn last, into
            // the hand that already holds the kong.
            soloTable::kongOnDiscard(mover(), *lastDiscard);
            takeDiscardFromRiver();
            replacementDraw();
            break;
        case Kind::winDiscard:
            // The winning tile joins the concealed tiles and does not become a meld, so the melds
            // still show what was claimed earlier in the hand.
            soloTable::addSorted(mover().concealed, *lastDiscard);
            takeDiscardFromRiver();
            // The turn already belongs to the winner here, as discardTile handed it over when the
            // tile was thrown.
            phase = SoloDuelPhase::over(SoloDuelResult::win(turn, true));
            break;
        case Kind::discard:
            discardTile(*action.tile(0));
            break;
        case Kind::kongSelf:
            soloTable::kongFromHand(mover(), *action.tile(0));
            replacementDraw();
            break;
        case Kind::winSelf:
            phase = SoloDuelPhase::over(SoloDuelResult::win(seat, false));
            break;
    }
    return SoloMoveResult::accepted();
}

void SoloDuelMatch::discardTile(SoloTile t) {
    // mover() follows turn, so the hand and the river have to be updated before the turn changes
    // below.
    soloTable::removeFirst(mover().concealed, t);
    mover().river.push_back(t);
    lastDiscard = t;
    lastDrawn.reset();
    drewReplacement = false;
    turn = 1 - turn;
    phase = SoloDuelStage::decide;
    ++turnsPlayed;
    // Has to come last: it asks what the new seat to move can do with the fresh discard, which
    // needs the new turn, phase and lastDiscard in place.
    checkExhaustedWall();
}

void SoloDuelMatch::drawFromFront() {
    // Step 1. Nothing left to take.
    if (wallLeft <= 0) {
        phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
        return;
    }
    // Step 2. The front tile.
    SoloSeat& seat = mover();
    SoloTile t = wall[static_cast<std::size_t>(front)];
    ++front;
    // Counts the front tile only; tiles that replace seasons or follow a kong do not add to it.
    ++draws[static_cast<std::size_t>(turn)];
    // Step 3. Season tiles are set aside and replaced from the far end while the budget lasts.
    while (t.isSeason()) {
        seat.bonus.push_back(t);
        // A season costs one take and its replacement another, so two must be left to go on. With
        // 5 left, one season and its replacement leave 3; with 1 left, the season is kept, the
        // count drops to 0 and the hand is drawn.
        if (back < front || wallLeft < 2) {
            --wallLeft;
            phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
            return;
        }
        --wallLeft;
        t = wall[static_cast<std::size_t>(back)];
        --back;
    }
    // Step 4. The tile joins the hand.
    --wallLeft;
    soloTable::addSorted(seat.concealed, t);
    lastDrawn = t;
    // Drawing gives up the claim, so the other seat's discard stays in its river for good.
    lastDiscard.reset();
    // A tile that replaced a season does not count as a kong replacement, although it too came
    // from the far end.
    drewReplacement = false;
    phase = SoloDuelStage::discard;
}

void SoloDuelMatch::replacementDraw() {
    // Every tile taken from the back costs one take of the budget.
    soloTable::replaceFromBack(*this, [this] {
        // The callback both tests and spends: false means no take is left, true means one has just
        // been paid for.
        if (wallLeft <= 0) {
            return false;
        }
        --wallLeft;
        return true;
    });
}

// Forms a chow or pung from the discard and two hand tiles. No tile is drawn and no take is spent,
// so the seat goes straight to throwing a tile.
void SoloDuelMatch::claimMeld(SoloTile claimed, const SoloChowPair& handTiles, bool isPung) {
    soloTable::claimIntoMeld(mover(), claimed, handTiles, isPung);
    takeDiscardFromRiver();
    lastDrawn.reset();
    phase = SoloDuelStage::discard;
}

void SoloDuelMatch::takeDiscardFromRiver() {
    // The thrower is other(), because the turn has moved on since the discard. Callers that still
    // need the tile must use or copy it before this call.
    soloTable::takeLastFromRiver(other());
    lastDiscard.reset();
}

void SoloDuelMatch::checkExhaustedWall() {
    // An empty wall does not end the hand while the last discard can still be used for a win, chow
    // or pung. A kong is not asked about, since canKong is false whenever wallLeft is 0.
    if (phase == SoloDuelStage::decide && wallLeft == 0 && !canWinOnDiscard() &&
        chowOptions().empty() && !canPung()) {
        phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
    }
}

bool SoloDuelMatch::canWinOnDiscard() const {
    return phase == SoloDuelStage::decide && lastDiscard &&
           soloTable::completesWith(mover(), groups, *lastDiscard);
}

std::vector<SoloChowPair> SoloDuelMatch::chowOptions() const {
    if (phase != SoloDuelStage::decide || !lastDiscard) {
        return {};
    }
    return soloTable::chowPairs(mover().concealed, *lastDiscard);
}

bool SoloDuelMatch::canPung() const {
    return phase == SoloDuelStage::decide && lastDiscard &&
           soloTable::copiesHeld(mover().concealed, *lastDiscard) >= kPairCopies;
}

bool SoloDuelMatch::canKong() const {
    // Unlike a pung, a kong needs a take left, because its replacement tile comes out of the wall.
    return phase == SoloDuelStage::decide && wallLeft > 0 && lastDiscard &&
           soloTable::holdsKongOf(mover(), *lastDiscard);
}

std::optional<int> SoloDuelMatch::exposedPungIndex(SoloTile t) const {
    return soloTable::exposedPungIndex(mover(), t);
}

std::vector<SoloTile> SoloDuelMatch::selfKongCandidates() const {
    if (phase != SoloDuelStage::discard || wallLeft <= 0) {
        return {};
    }
    return soloTable::selfKongTiles(mover());
}

bool SoloDuelMatch::shouldAutoDraw() const {
    // True when drawing is the only legal move, so no choice is taken from the player. Without a
    // live discard, as at the start of a hand, all four offers are empty and this is true at once.
    return phase == SoloDuelStage::decide && !canWinOnDiscard() && chowOptions().empty() &&
           !canPung() && !canKong();
}
