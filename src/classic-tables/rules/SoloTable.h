#pragma once
// The vocabulary of the Classic two- and four-player tables: a seat, the moves, how a hand ends,
// its phases, why a move is refused, and the seat and wall operations both rule engines share.
//
// Everything here is a plain value. The engines keep every seat's hidden hand sorted by order
// index and free of season tiles; "to remove a tile" always means its first occurrence.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "classic-solo/rules/SoloMeld.h"
#include "classic-solo/rules/SoloTile.h"

struct SoloSeat {
    std::vector<SoloTile> concealed;  // the hidden hand: sorted, never a season tile
    std::vector<SoloMeld> melds;      // in the order they were made
    std::vector<SoloTile> river;      // discards in the order thrown, less the claimed ones
    std::vector<SoloTile> bonus;      // season tiles set aside, in the order drawn

    friend bool operator==(const SoloSeat&, const SoloSeat&) = default;
};

// The cases of a two-player move, in their fixed order; their names are the move kinds peers
// exchange.
enum class SoloDuelActionKind : std::uint8_t {
    discard,
    chow,
    kongSelf,
    draw,
    pung,
    winDiscard,
    winSelf,
    kong
};
// The cases of a four-player move; `pass` declines a claim. Never leaves the program.
enum class SoloFourActionKind : std::uint8_t {
    discard,
    kongSelf,
    chow,
    draw,
    winSelf,
    pass,
    pung,
    kong,
    winDiscard
};

// One move at a table: a kind and the tiles it carries, as tile codes (order indexes 0-37). The
// codes are kept as they came, so that a move from a peer reaches the rules exactly as sent and
// `apply` refuses it there when a code names no tile or the kind carries the wrong number.
// `discard` and `kongSelf` carry one tile, `chow` the two tiles taken from the hand; every other
// kind carries none and ignores whatever it was sent with.
template <class KindType>
struct SoloTableAction {
    using Kind = KindType;

    Kind kind = Kind::draw;
    std::vector<std::int64_t> tiles;  // tile codes

    static SoloTableAction discard(SoloTile t) { return {Kind::discard, {t.orderIndex()}}; }
    static SoloTableAction kongSelf(SoloTile t) { return {Kind::kongSelf, {t.orderIndex()}}; }
    static SoloTableAction chow(SoloTile a, SoloTile b) {
        return {Kind::chow, {a.orderIndex(), b.orderIndex()}};
    }
    static SoloTableAction draw() { return {Kind::draw, {}}; }
    static SoloTableAction pung() { return {Kind::pung, {}}; }
    static SoloTableAction kong() { return {Kind::kong, {}}; }
    static SoloTableAction winDiscard() { return {Kind::winDiscard, {}}; }
    static SoloTableAction winSelf() { return {Kind::winSelf, {}}; }
    static SoloTableAction pass() requires requires { Kind::pass; }
    { return {Kind::pass, {}}; }

    // How many tiles a move of this kind carries.
    static constexpr std::size_t carriedTiles(Kind k) {
        switch (k) {
            case Kind::discard:
            case Kind::kongSelf:
                return 1;
            case Kind::chow:
                return 2;
            default:
                return 0;
        }
    }
    // The tile of code i, none past the end or for a code that names no tile.
    std::optional<SoloTile> tile(std::size_t i) const {
        if (i >= tiles.size() || tiles[i] < 0 || tiles[i] >= SoloTile::kCodeCount) {
            return std::nullopt;
        }
        return SoloTile::fromOrderIndex(static_cast<int>(tiles[i]));
    }

    friend bool operator==(const SoloTableAction&, const SoloTableAction&) = default;
};

using SoloDuelAction = SoloTableAction<SoloDuelActionKind>;
using SoloFourAction = SoloTableAction<SoloFourActionKind>;

// The case name of a move kind ("draw", "kongSelf", ...): the kind a peer's move names.
std::string_view rawName(SoloDuelActionKind kind);
std::string_view rawName(SoloFourActionKind kind);
// The kind of a case name, matched exactly (letter case included); none for any other text.
std::optional<SoloDuelActionKind> soloDuelActionKindFromRawName(std::string_view name);

// How a hand ended: a win (by which seat, on a discard or not) or a drawn game.
struct SoloDuelResult {
    enum class Kind : std::uint8_t { win, drawGame };

    Kind kind = Kind::drawGame;
    int seat = 0;            // the winner; 0 for a drawn game
    bool byDiscard = false;  // false for a drawn game

    static constexpr SoloDuelResult win(int seat, bool byDiscard) {
        return {Kind::win, seat, byDiscard};
    }
    static constexpr SoloDuelResult drawGame() { return {}; }
    constexpr bool isWin() const { return kind == Kind::win; }

    friend constexpr bool operator==(const SoloDuelResult&, const SoloDuelResult&) = default;
};

enum class SoloDuelStage : std::uint8_t { over, decide, discard };
enum class SoloFourStage : std::uint8_t { over, draw, discard, claim };

// A phase of a hand: a stage, and how the hand ended once it is over.
template <class StageType>
struct SoloTablePhase {
    using Stage = StageType;

    Stage stage = Stage::over;
    std::optional<SoloDuelResult> result;  // only while over

    constexpr SoloTablePhase() : result(SoloDuelResult::drawGame()) {}
    // Any stage but `over` (which becomes a drawn game here; `over` with a result is below).
    constexpr SoloTablePhase(Stage s) : stage(s) {  // NOLINT: a stage reads as its phase
        if (s == Stage::over) {
            result = SoloDuelResult::drawGame();
        }
    }
    static constexpr SoloTablePhase over(SoloDuelResult r) {
        SoloTablePhase phase;
        phase.result = r;
        return phase;
    }
    constexpr bool isOver() const { return stage == Stage::over; }

    friend constexpr bool operator==(const SoloTablePhase&, const SoloTablePhase&) = default;
    friend constexpr bool operator==(const SoloTablePhase& phase, Stage s) {
        return phase.stage == s;
    }
};

using SoloDuelPhase = SoloTablePhase<SoloDuelStage>;
using SoloFourPhase = SoloTablePhase<SoloFourStage>;

// Why `apply` refused a move.
enum class SoloRefusal : std::uint8_t {
    handOver,         // the hand has ended
    noSuchSeat,       // the seat number is outside the table
    notYourTurn,      // another seat is to move (or to answer)
    wrongPhase,       // this kind of move is not made in this phase
    badTileCode,      // a tile code names no tile
    wrongTileCount,   // the kind carries another number of tiles
    noLiveDiscard,    // a claim with no discard to claim
    tileNotHeld,      // the tile is not in the hidden hand
    chowNotOffered,   // the two tiles make no chow with the discard
    pungNotOffered,   // fewer than two copies of the discard held
    kongNotOffered,   // no kong of this tile, or no tile left to replace it
    handNotComplete,  // a win with a hand that is not complete
};
// A short English reason for logs and test messages.
std::string_view refusalReason(SoloRefusal refusal);

// What `apply` answers: accepted, or refused with the reason. Reads as true when accepted.
class [[nodiscard]] SoloMoveResult {
public:
    static constexpr SoloMoveResult accepted() { return SoloMoveResult(std::nullopt); }
    static constexpr SoloMoveResult refused(SoloRefusal why) { return SoloMoveResult(why); }

    constexpr explicit operator bool() const { return !m_refusal; }
    constexpr std::optional<SoloRefusal> refusal() const { return m_refusal; }

private:
    constexpr explicit SoloMoveResult(std::optional<SoloRefusal> refusal) : m_refusal(refusal) {}
    std::optional<SoloRefusal> m_refusal;
};

// A chow's two hand tiles, lower rank first.
using SoloChowPair = std::array<SoloTile, 2>;

// The answers a seat may give to a live discard.
struct SoloClaimOptions {
    bool win = false;
    std::vector<SoloChowPair> chows;
    bool pung = false;
    bool kong = false;

    bool any() const { return win || !chows.empty() || pung || kong; }
    friend bool operator==(const SoloClaimOptions&, const SoloClaimOptions&) = default;
};

// Seat and wall operations shared by the two rule engines.
namespace soloTable {

inline constexpr int kWallSize = SoloTile::kWallSize;
using Wall = std::array<SoloTile, kWallSize>;

// The full wall shuffled by a MergeRNG whose state is the seed: for i = 0 ... 138, swap i with
// i + bounded(140 - i). Both peers of a networked game shuffle alike, so the order binds.
Wall shuffledWall(std::uint64_t seed);
// Deals `perSeat` tiles to each seat in order, one seat completely before the next: each tile
// comes from the front; a season tile met there is set aside and replaced from the back (as often
// as needed); the front moves once per dealt tile. The hands are sorted at the end.
void dealSeats(std::span<SoloSeat> seats, const Wall& wall, int& front, int& back, int perSeat);

// The deal of both engines: the seeded wall with both ends untouched, then every seat's hand in
// seat order. `groups` must be 1 to 4; anything else is a programming error.
template <class Match>
void dealHands(Match& match, std::uint64_t seed, int groups) {
    constexpr int kMaxGroups = 4;
    if (groups < 1 || groups > kMaxGroups) {
        std::abort();
    }
    match.groups = groups;
    match.wall = shuffledWall(seed);
    match.front = 0;
    match.back = kWallSize - 1;
    dealSeats(match.seats, match.wall, match.front, match.back, 3 * groups + 1);
}

// Sets the seat's hidden hand still needs besides its pair.
int setsNeeded(const SoloSeat& seat, int groups);
int copiesHeld(const std::vector<SoloTile>& tiles, SoloTile t);
// Removes the first copy; false when there is none.
bool removeFirst(std::vector<SoloTile>& tiles, SoloTile t);
// Adds a tile to a hidden hand, keeping it sorted.
void addSorted(std::vector<SoloTile>& tiles, SoloTile t);
// Whether the hidden hand and the discard make a complete hand.
bool completesWith(const SoloSeat& seat, int groups, SoloTile discard);
// The index of the first meld that is a pung (not yet a kong) of the tile.
std::optional<int> exposedPungIndex(const SoloSeat& seat, SoloTile t);
// The chows the hidden hand can make with a discard: (r-2, r-1), (r-1, r+1), (r+1, r+2) in this
// order, those within 1-9 whose two tiles are held. None for an honour.
std::vector<SoloChowPair> chowPairs(const std::vector<SoloTile>& concealed, SoloTile discard);
// Whether a chow move's two tiles are, as a set, one of the offered pairs.
bool offersChow(const std::vector<SoloChowPair>& pairs, SoloTile a, SoloTile b);
// The distinct kinds the seat could declare a kong of from its hand: held four times, or the
// fourth copy of one of its pungs; ascending.
std::vector<SoloTile> selfKongTiles(const SoloSeat& seat);
// Whether the seat could make a kong of the discard: three copies held, or one of its pungs.
bool holdsKongOf(const SoloSeat& seat, SoloTile discard);

// The validation of a move's tiles shared by both engines: every code names a tile, and the kind
// carries its number of tiles.
template <class Action>
std::optional<SoloRefusal> tileRefusal(const Action& action) {
    for (std::int64_t code : action.tiles) {
        if (code < 0 || code >= SoloTile::kCodeCount) {
            return SoloRefusal::badTileCode;
        }
    }
    const std::size_t wanted = Action::carriedTiles(action.kind);
    if (wanted > 0 && action.tiles.size() != wanted) {
        return SoloRefusal::wrongTileCount;
    }
    return std::nullopt;
}

// The refusals both engines check first: the hand is over, the seat is outside the table, or a
// tile code names no tile or the kind carries the wrong number.
template <class Match, class Action>
std::optional<SoloRefusal> moveRefusal(const Match& match, const Action& action, int seat) {
    if (match.phase.isOver()) {
        return SoloRefusal::handOver;
    }
    if (seat < 0 || seat >= Match::kSeats) {
        return SoloRefusal::noSuchSeat;
    }
    return tileRefusal(action);
}

// Whether the hidden hand is complete as it stands.
bool holdsCompleteHand(const SoloSeat& seat, int groups);

// The discard-phase checks of both engines: a discard of a held tile, a kong among those offered,
// a win with a complete hand; no other kind of move.
template <class Action>
std::optional<SoloRefusal> discardPhaseRefusal(const Action& action, const SoloSeat& mover,
                                               int groups, const std::vector<SoloTile>& kongs) {
    using Kind = typename Action::Kind;
    switch (action.kind) {
        case Kind::discard:
            if (copiesHeld(mover.concealed, *action.tile(0)) == 0) {
                return SoloRefusal::tileNotHeld;
            }
            return std::nullopt;
        case Kind::kongSelf:
            if (std::find(kongs.begin(), kongs.end(), *action.tile(0)) == kongs.end()) {
                return SoloRefusal::kongNotOffered;
            }
            return std::nullopt;
        case Kind::winSelf:
            if (!holdsCompleteHand(mover, groups)) {
                return SoloRefusal::handNotComplete;
            }
            return std::nullopt;
        default:
            return SoloRefusal::wrongPhase;
    }
}

// The replacement after a kong at both tables, for the seat to move: tiles from the far end, down
// to the front as it stood, each one only if `charge()` allows it; seasons are set aside and the
// first other tile joins the hand. With no tile to take the hand ends as a drawn game.
template <class Match, class Charge>
void replaceFromBack(Match& match, Charge charge) {
    using Phase = decltype(match.phase);
    const int f = match.front;
    SoloSeat& seat = match.seats[static_cast<std::size_t>(match.turn)];
    for (;;) {
        if (match.back < f || !charge()) {
            match.phase = Phase::over(SoloDuelResult::drawGame());
            return;
        }
        const SoloTile t = match.wall[static_cast<std::size_t>(match.back)];
        --match.back;
        if (t.isSeason()) {
            seat.bonus.push_back(t);
            continue;
        }
        addSorted(seat.concealed, t);
        match.lastDrawn = t;
        match.lastDiscard.reset();
        match.drewReplacement = true;
        ++match.tailTaken;
        match.phase = Phase::Stage::discard;
        return;
    }
}

// The claimed discard leaves the thrower's river (the last tile thrown).
void takeLastFromRiver(SoloSeat& thrower);
// Moves the hand tiles and the claimed discard into a new exposed set.
void claimIntoMeld(SoloSeat& seat, SoloTile claimed, const SoloChowPair& handTiles, bool isPung);
// A kong of the discard: promotes the seat's pung of it, or takes three copies from the hand.
void kongOnDiscard(SoloSeat& seat, SoloTile discard);
// A kong from the hand: the fourth copy onto the seat's pung, or four copies as a hidden kong.
void kongFromHand(SoloSeat& seat, SoloTile t);

}  // namespace soloTable
