#pragma once
// One hand at the Classic two-player table: two seats, the shuffled wall with its budget, whose
// move it is and the phase. Both peers of a networked game deal it from one seed and apply the
// same moves in the same order, so every order and tie-break here is part of the game: a
// difference splits the two tables apart.
//
// The seat to move is in `decide` (claim the other seat's live discard, or draw) or in `discard`
// (throw a tile, declare a kong from the hand, or declare a win). Every take from the wall, front
// or back, costs one `wallLeft`, and at least eight tiles always stay in the wall.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "classic-tables/rules/SoloPayloads.h"
#include "classic-tables/rules/SoloTable.h"

struct SoloDuelMatch {
    using Action = SoloDuelAction;
    static constexpr int kSeats = 2;
    // Tiles that always stay in the wall whatever the budget.
    static constexpr int kKeptInWall = 8;

    int groups = 4;  // sets a complete hand needs besides its pair: 3 Quick, 4 Classic
    std::array<SoloSeat, kSeats> seats;
    int turn = 0;
    SoloDuelPhase phase = SoloDuelStage::decide;
    std::optional<SoloTile> lastDiscard;  // the other seat's discard while it can be claimed
    std::optional<SoloTile> lastDrawn;    // what the seat to move has just drawn
    int wallLeft = 0;                     // tiles that may still be taken, front and back
    int wallBudget = 0;                   // wallLeft as dealt
    std::array<int, kSeats> draws{};      // front draws per seat
    int turnsPlayed = 0;                  // discards made
    bool drewReplacement = false;         // the last tile came as a kong replacement
    int tailTaken = 0;                    // kong replacements kept
    bool forfeited = false;               // set by the table's owner when the opponent leaves
    soloTable::Wall wall{};
    int front = 0;                        // next front tile
    int back = soloTable::kWallSize - 1;  // next tile from the far end

    // A new hand: the seeded wall, seat 0 dealt completely, then seat 1, 3 × groups + 1 tiles
    // each; a budget of draws per seat (the wall allows twice that between the two seats).
    // `groups` must be 1 to 4 and `firstSeat` 0 or 1; anything else is a programming error.
    static SoloDuelMatch deal(std::uint64_t seed, int groups, int budget, int firstSeat);

    // A move as it goes to the peer ("soloMove"): its kind name, and the codes of the tile of a
    // discard or a kong from the hand or of the two hand tiles of a chow.
    static duel::SoloMovePayload payload(const SoloDuelAction& action);
    // The move a peer's "soloMove" names; none for an unknown kind, a code that names no tile, or
    // the wrong number of tiles for a discard, a chow or a kong from the hand.
    static std::optional<SoloDuelAction> moveFromPayload(const duel::SoloMovePayload& payload);

    // The move of a seat: applied whole when legal; otherwise refused with the reason, the hand
    // left exactly as it was. Moves from a peer go through here unchecked.
    SoloMoveResult apply(const SoloDuelAction& action, int seat);

    // Questions about the seat to move and the live discard; none changes the hand.
    bool shouldAutoDraw() const;
    bool canWinOnDiscard() const;
    std::vector<SoloTile> selfKongCandidates() const;
    std::vector<SoloChowPair> chowOptions() const;
    bool canPung() const;
    bool canKong() const;
    std::optional<int> exposedPungIndex(SoloTile t) const;

    // Tiles still in the wall, front to back.
    int remaining() const { return back - front + 1; }

    friend bool operator==(const SoloDuelMatch&, const SoloDuelMatch&) = default;

private:
    std::optional<SoloRefusal> refusalOf(const SoloDuelAction& action, int seat) const;
    SoloSeat& mover() { return seats[static_cast<std::size_t>(turn)]; }
    const SoloSeat& mover() const { return seats[static_cast<std::size_t>(turn)]; }
    SoloSeat& other() { return seats[static_cast<std::size_t>(1 - turn)]; }

    void discardTile(SoloTile t);
    void drawFromFront();
    void replacementDraw();
    void claimMeld(SoloTile claimed, const SoloChowPair& handTiles, bool isPung);
    void takeDiscardFromRiver();
    void checkExhaustedWall();
};
