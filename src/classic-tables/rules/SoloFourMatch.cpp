/*
 * Runs one four-player hand through the stages draw, discard and claim until a win or the reserve
 * ends it. After a discard the turn stays with the thrower while the seats that can use the tile
 * answer one by one; the answers are only collected, and resolveClaims acts once the last one is
 * in. That makes the outcome depend on the priority of the answers and the seating order, not on
 * who replied first. If nobody can or wants to claim, advanceTurn passes the turn on.
 */
#include "classic-tables/rules/SoloFourMatch.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Held copies needed for a pung; the discard is the third.
constexpr int kPairCopies = 2;

}  // namespace

SoloFourMatch SoloFourMatch::deal(std::uint64_t seed, int groups, int dealer) {
    if (dealer < 0 || dealer >= kSeats) {
        std::abort();
    }
    SoloFourMatch match;
    match.dealer = dealer;
    // Step 1-5. The wall shuffled as at the two-player table; seats 0 to 3 whoever deals.
    soloTable::dealHands(match, seed, groups);
    // Step 6-7. The dealer draws the first tile.
    match.reserve = kReserve;
    match.wallBudget = std::max(0, match.live());
    // The dealer decides only who draws first, so the same seed and groups give the same four
    // hands whoever deals.
    match.turn = dealer;
    match.phase = SoloFourStage::draw;
    return match;
}

std::optional<SoloRefusal> SoloFourMatch::refusalOf(const SoloFourAction& action, int seat) const {
    using Kind = SoloFourActionKind;
    // Runs before the stage is looked at because the later checks read the action's tiles without
    // testing for them.
    if (const auto bad = soloTable::moveRefusal(*this, action, seat)) {
        return bad;
    }
    switch (phase.stage) {
        case SoloFourStage::draw:
            if (seat != turn) {
                return SoloRefusal::notYourTurn;
            }
            return action.kind == Kind::draw ? std::nullopt
                                             : std::optional(SoloRefusal::wrongPhase);
        case SoloFourStage::discard:
            if (seat != turn) {
                return SoloRefusal::notYourTurn;
            }
            return soloTable::discardPhaseRefusal(action, seatAt(seat), groups, selfKongOptions());
        case SoloFourStage::claim:
            // The turn is not compared in this stage: it still names the thrower, while the seats
            // allowed to act are those in pendingClaimers.
            return answerRefusal(action, seat);
        case SoloFourStage::over:
            break;
    }
    return SoloRefusal::handOver;
}

std::optional<SoloRefusal> SoloFourMatch::answerRefusal(const SoloFourAction& action,
                                                        int seat) const {
    using Kind = SoloFourActionKind;
    // Moves that can never answer a discard are sorted out first, so a seat that tries to draw now
    // hears wrongPhase even if it was not asked at all.
    switch (action.kind) {
        case Kind::draw:
        case Kind::winSelf:
        case Kind::discard:
        case Kind::kongSelf:
            return SoloRefusal::wrongPhase;
        default:
            break;
    }
    // A seat answers once, and only a seat with something to answer is asked.
    if (std::find(pendingClaimers.begin(), pendingClaimers.end(), seat) == pendingClaimers.end()) {
        return SoloRefusal::notYourTurn;
    }
    // Computed afresh, yet equal to what made the seat a pending claimer: hands, turn and discard
    // do not change while answers are being collected.
    const SoloClaimOptions options = claimOptions(seat);
    switch (action.kind) {
        case Kind::chow:
            if (!soloTable::offersChow(options.chows, *action.tile(0), *action.tile(1))) {
                return SoloRefusal::chowNotOffered;
            }
            return std::nullopt;
        case Kind::pung:
            return options.pung ? std::nullopt : std::optional(SoloRefusal::pungNotOffered);
        case Kind::kong:
            return options.kong ? std::nullopt : std::optional(SoloRefusal::kongNotOffered);
        case Kind::winDiscard:
            return options.win ? std::nullopt : std::optional(SoloRefusal::handNotComplete);
        default:
            return std::nullopt;  // pass
    }
}

SoloMoveResult SoloFourMatch::apply(const SoloFourAction& action, int seat) {
    using Kind = SoloFourActionKind;
    // Everything is checked before anything changes, so a refusal leaves the hand as it was.
    if (const auto refusal = refusalOf(action, seat)) {
        return SoloMoveResult::refused(*refusal);
    }
    // Accepted here means the answer was recorded, not that the seat gets the tile; a stronger
    // answer from another seat may still beat it.
    if (phase == SoloFourStage::claim) {
        recordAnswer(action, seat);
        return SoloMoveResult::accepted();
    }
    switch (action.kind) {
        case Kind::draw:
            drawFromFront();
            break;
        case Kind::discard:
            discardTile(*action.tile(0));
            break;
        case Kind::kongSelf:
            soloTable::kongFromHand(seatAt(turn), *action.tile(0));
            replacementDraw();
            break;
        case Kind::winSelf:
            // An empty winningDiscarder marks the win as self-drawn. The winning tile is what was
            // drawn last, so it has to be read while lastDrawn is still set.
            winningDiscarder.reset();
            winningTile = lastDrawn;
            phase = SoloFourPhase::over(SoloDuelResult::win(seat, false));
            break;
        default:
            break;  // answers are recorded above
    }
    return SoloMoveResult::accepted();
}

SoloClaimOptions SoloFourMatch::claimOptions(int seat) const {
    SoloClaimOptions options;
    // Outside the claim stage, for the thrower or for a seat number out of range, the answer is
    // simply no options, so callers may ask at any time.
    if (phase != SoloFourStage::claim || seat < 0 || seat >= kSeats || seat == turn ||
        !lastDiscard) {
        return options;
    }
    const SoloSeat& s = seatAt(seat);
    const SoloTile d = *lastDiscard;
    options.win = soloTable::completesWith(s, groups, d);
    options.pung = soloTable::copiesHeld(s.concealed, d) >= kPairCopies;
    // A kong needs a replacement tile and so a live wall; a win, pung or chow remains possible on
    // the last discard.
    options.kong = live() > 0 && soloTable::holdsKongOf(s, d);
    // Only the seat right after the thrower may chow.
    if (seat == (turn + 1) % kSeats) {
        options.chows = soloTable::chowPairs(s.concealed, d);
    }
    return options;
}

std::vector<SoloTile> SoloFourMatch::selfKongOptions() const {
    // Declaring a kong belongs to the discard stage, after a draw or a claim, and needs live tiles
    // for the replacement.
    if (phase != SoloFourStage::discard || live() <= 0) {
        return {};
    }
    return soloTable::selfKongTiles(seatAt(turn));
}

std::optional<int> SoloFourMatch::exposedPungIndex(int seat, SoloTile t) const {
    if (seat < 0 || seat >= kSeats) {
        return std::nullopt;
    }
    return soloTable::exposedPungIndex(seatAt(seat), t);
}

void SoloFourMatch::discardTile(SoloTile t) {
    SoloSeat& mover = seatAt(turn);
    soloTable::removeFirst(mover.concealed, t);
    mover.river.push_back(t);
    lastDiscard = t;
    // Remembered separately because resolveClaims may move the turn to the claimer before the tile
    // is taken out of the thrower's river.
    lastThrower = turn;
    lastDrawn.reset();
    drewReplacement = false;
    ++turnsPlayed;
    responses.clear();
    // The stage and lastDiscard must be set before the claimers are looked up, as claimOptions
    // offers nothing without them.
    phase = SoloFourStage::claim;
    pendingClaimers = pendingClaimersAfterDiscard();
    if (pendingClaimers.empty()) {
        // With nobody to ask, the claim stage ends within the same call, so the hand never waits
        // for an answer that cannot come.
        advanceTurn();
    }
}

std::vector<int> SoloFourMatch::pendingClaimersAfterDiscard() const {
    std::vector<int> claimers;
    // Starts with the seat after the thrower and leaves the thrower out: for seat 2 the order is
    // 3, 0, 1.
    for (int k = 1; k < kSeats; ++k) {
        const int seat = (turn + k) % kSeats;
        if (claimOptions(seat).any()) {
            claimers.push_back(seat);
        }
    }
    return claimers;
}

void SoloFourMatch::recordAnswer(const SoloFourAction& action, int seat) {
    responses[seat] = action;
    // Removing the seat is what stops it from answering twice. The last removal triggers the
    // decision, in the same call that recorded the answer.
    std::erase(pendingClaimers, seat);
    if (pendingClaimers.empty()) {
        resolveClaims();
    }
}

void SoloFourMatch::resolveClaims() {
    using Kind = SoloFourActionKind;
    // The thrower and the tile are copied first, because the steps below change turn and empty
    // lastDiscard.
    const int thrower = turn;
    const SoloTile d = *lastDiscard;
    // The first seat after the thrower whose answer is one of the kinds.
    auto firstAnswering = [this, thrower](std::initializer_list<Kind> kinds) -> std::optional<int> {
        // Seats are tried in playing order, which settles ties: if seat 1 threw and seats 0 and 2
        // both claim a win, the order 2, 3, 0 gives it to seat 2.
        for (int k = 1; k < kSeats; ++k) {
            const int seat = (thrower + k) % kSeats;
            const auto answer = responses.find(seat);
            if (answer != responses.end() &&
                std::find(kinds.begin(), kinds.end(), answer->second.kind) != kinds.end()) {
                return seat;
            }
        }
        return std::nullopt;
    };
    // Step 1. A win beats every other answer.
    if (const auto winner = firstAnswering({Kind::winDiscard})) {
        soloTable::addSorted(seatAt(*winner).concealed, d);
        takeDiscardFromRiver();
        turn = *winner;
        winningDiscarder = thrower;
        winningTile = d;
        phase = SoloFourPhase::over(SoloDuelResult::win(*winner, true));
        return;
    }
    // Step 2. Then a pung or a kong.
    if (const auto taker = firstAnswering({Kind::kong, Kind::pung})) {
        // The turn must move before the meld is built, since claimMeld and the kong branch work on
        // the seat whose turn it is. A seat in between is skipped: if seat 0 threw and seat 2
        // takes the pung, seat 1 loses its draw.
        turn = *taker;
        takeDiscardFromRiver();
        // Kong and pung rank equally and are searched together; the taker's own answer then
        // decides which one is built.
        if (responses.at(*taker).kind == Kind::kong) {
            soloTable::kongOnDiscard(seatAt(turn), d);
            replacementDraw();
        } else {
            claimMeld(d, {d, d}, true);
        }
        return;
    }
    // Step 3. Then a chow (only the seat after the thrower can have answered one).
    if (const auto taker = firstAnswering({Kind::chow})) {
        const SoloFourAction chow = responses.at(*taker);
        turn = *taker;
        takeDiscardFromRiver();
        // The two hand tiles come from the recorded answer, because several chows may have been
        // possible with the same discard.
        claimMeld(d, {*chow.tile(0), *chow.tile(1)}, false);
        return;
    }
    // Step 4. Everyone passed.
    advanceTurn();
}

void SoloFourMatch::claimMeld(SoloTile claimed, const SoloChowPair& handTiles, bool isPung) {
    soloTable::claimIntoMeld(seatAt(turn), claimed, handTiles, isPung);
    lastDrawn.reset();
    drewReplacement = false;
    // A claimed meld replaces the draw, so the seat goes directly to throwing a tile.
    phase = SoloFourStage::discard;
}

void SoloFourMatch::takeDiscardFromRiver() {
    // Uses lastThrower and not turn: for a pung, kong or chow the turn already names the claimer,
    // while for a win it still names the thrower.
    if (lastThrower) {
        soloTable::takeLastFromRiver(seatAt(*lastThrower));
    }
    lastDiscard.reset();
}

void SoloFourMatch::advanceTurn() {
    // The unclaimed tile stays in its river; only the right to claim it ends here.
    lastDiscard.reset();
    pendingClaimers.clear();
    responses.clear();
    turn = (turn + 1) % kSeats;
    // The wall is tested before the next seat is asked to draw, so an exhausted wall ends the hand
    // right after the last discard is settled.
    if (live() > 0) {
        phase = SoloFourStage::draw;
    } else {
        phase = SoloFourPhase::over(SoloDuelResult::drawGame());
    }
}

void SoloFourMatch::drawFromFront() {
    // Step 1. Only the reserve is left.
    if (live() <= 0) {
        phase = SoloFourPhase::over(SoloDuelResult::drawGame());
        return;
    }
    // Step 2-3. The front tile; season tiles are replaced from the far end unless that would dig
    // into the reserve.
    SoloSeat& seat = seatAt(turn);
    SoloTile t = wall[static_cast<std::size_t>(front)];
    ++front;
    while (t.isSeason()) {
        seat.bonus.push_back(t);
        // The front tile has already left the wall when this is tested. With a reserve of 10, for
        // example, 11 remaining tiles allow a replacement and leave 10, while 10 remaining end the
        // hand with the season already set aside.
        if (back < front || remaining() <= reserve) {
            phase = SoloFourPhase::over(SoloDuelResult::drawGame());
            return;
        }
        t = wall[static_cast<std::size_t>(back)];
        --back;
    }
    // Step 4.
    soloTable::addSorted(seat.concealed, t);
    // Holds the tile that finally joined the hand, never a season; winSelf later reports it as the
    // winning tile.
    lastDrawn = t;
    drewReplacement = false;
    phase = SoloFourStage::discard;
}

void SoloFourMatch::replacementDraw() {
    // Kongs are only offered beyond the reserve; the replacement itself may take from it.
    soloTable::replaceFromBack(*this, [] { return true; });
}
