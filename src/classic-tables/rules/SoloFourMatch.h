#pragma once
// One hand at the Classic four-player table: four seats (the user at seat 0, three bots), a
// dealer, the shuffled wall with a reserve of 14 tiles that normal draws never take, whose move
// it is and the phase.
//
// The seat to move draws, then discards (or declares a kong from the hand or a win). Every other
// seat that can use the discard answers it; once all have answered, the answers are settled
// together: a win first, then a pung or kong, then a chow, and within a kind the seat nearest
// after the thrower. Turn order is 0, 1, 2, 3.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "classic-tables/rules/SoloTable.h"

struct SoloFourMatch {
    using Action = SoloFourAction;
    static constexpr int kSeats = 4;
    static constexpr int kReserve = 14;

    int groups = 4;
    int dealer = 0;
    std::array<SoloSeat, kSeats> seats;
    int turn = 0;  // the seat to draw or discard; the thrower while the discard is answered
    SoloFourPhase phase = SoloFourStage::draw;
    std::optional<SoloTile> lastDiscard;      // the discard being answered
    std::optional<int> lastThrower;           // kept until the next discard
    std::optional<SoloTile> lastDrawn;        // what the seat to move has just drawn
    int wallBudget = 0;                       // the live wall as dealt
    int turnsPlayed = 0;                      // discards made
    bool drewReplacement = false;             // the last tile came as a kong replacement
    int tailTaken = 0;                        // kong replacements kept
    std::optional<int> winningDiscarder;      // who threw the winning tile
    std::optional<SoloTile> winningTile;      // the winning discard, or the self-drawn tile
    std::vector<int> pendingClaimers;         // seats still to answer, after the thrower in order
    std::map<int, SoloFourAction> responses;  // the answers so far
    soloTable::Wall wall{};
    int front = 0;
    int back = soloTable::kWallSize - 1;
    int reserve = kReserve;

    // A new hand: the seeded wall, seats 0 to 3 dealt in that order whoever deals, 3 × groups + 1
    // tiles each; the dealer draws first. `groups` must be 1 to 4 and `dealer` 0 to 3.
    static SoloFourMatch deal(std::uint64_t seed, int groups, int dealer);

    // The move or answer of a seat: applied whole when legal; otherwise refused with the reason,
    // the hand left exactly as it was.
    SoloMoveResult apply(const SoloFourAction& action, int seat);

    // What the seat may answer to the live discard: nothing unless the discard is being answered
    // and the seat did not throw it.
    SoloClaimOptions claimOptions(int seat) const;
    // The kongs the seat to move may declare from its hand.
    std::vector<SoloTile> selfKongOptions() const;
    std::optional<int> exposedPungIndex(int seat, SoloTile t) const;

    int remaining() const { return back - front + 1; }
    // Tiles beyond the reserve.
    int live() const { return remaining() - reserve; }

    friend bool operator==(const SoloFourMatch&, const SoloFourMatch&) = default;

private:
    std::optional<SoloRefusal> refusalOf(const SoloFourAction& action, int seat) const;
    std::optional<SoloRefusal> answerRefusal(const SoloFourAction& action, int seat) const;
    SoloSeat& seatAt(int seat) { return seats[static_cast<std::size_t>(seat)]; }
    const SoloSeat& seatAt(int seat) const { return seats[static_cast<std::size_t>(seat)]; }

    void discardTile(SoloTile t);
    void recordAnswer(const SoloFourAction& action, int seat);
    std::vector<int> pendingClaimersAfterDiscard() const;
    void resolveClaims();
    void claimMeld(SoloTile claimed, const SoloChowPair& handTiles, bool isPung);
    void takeDiscardFromRiver();
    void advanceTurn();
    void drawFromFront();
    void replacementDraw();
};
