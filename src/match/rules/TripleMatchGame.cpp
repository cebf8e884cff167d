/*
 * Plays a dealt pile: taps move free tiles into the tray, triples clear, and the game ends won or
 * lost. The board and the tray hold the whole position; tap() and shuffle() save both, with the
 * cleared count, to history before changing them, and undo() takes the latest save back. What is
 * free is worked out from the board on each call, so there is no cached state to keep in step.
 */
#include "match/rules/TripleMatchGame.h"

#include <algorithm>

namespace {

// Must beat every other score in hint(). A deal has at most nine tiles of a kind, so those stay at
// 30 or below (3 * 9 plus layer 3).
constexpr int kSureHintScore = 100;

}  // namespace

TripleMatchGame::TripleMatchGame(TripleMatchDifficulty level, std::uint64_t dealSeed)
    : difficulty(level), seed(dealSeed) {
    const TripleMatchRules& rules = rulesFor(level);
    const Dealt dealt = deal(level, dealSeed);
    board.reserve(dealt.positions.size());
    for (std::size_t i = 0; i < dealt.positions.size(); ++i) {
        const TMPosition& p = dealt.positions[i];
        // The id is the layout index, so construction can be replayed by passing its entries to
        // tap().
        board.push_back({static_cast<std::int64_t>(i), dealt.deal.kinds[i], p.x, p.y, p.z});
    }
    trayCapacity = rules.trayCapacity;
    undosLeft = rules.undos;
    hintsLeft = rules.hints;
    shufflesLeft = rules.shuffles;
    totalTiles = static_cast<int>(board.size());
    construction = dealt.deal.construction;
}

const TMTile* TripleMatchGame::boardTile(std::int64_t id) const {
    const auto found =
        std::find_if(board.begin(), board.end(), [id](const TMTile& t) { return t.id == id; });
    // Points into board, so it is valid only until the board changes.
    return found == board.end() ? nullptr : &*found;
}

bool TripleMatchGame::isFree(std::int64_t id) const {
    const TMTile* tile = boardTile(id);
    if (tile == nullptr) {
        return false;
    }
    return std::none_of(board.begin(), board.end(),
                        [tile](const TMTile& other) { return liesOn(other, *tile); });
}

std::vector<TMTile> TripleMatchGame::freeTiles() const {
    std::vector<TMTile> free;
    for (const TMTile& tile : board) {
        if (isFree(tile.id)) {
            free.push_back(tile);
        }
    }
    return free;
}

bool TripleMatchGame::tap(std::int64_t id) {
    if (status != Status::playing || static_cast<int>(tray.size()) >= trayCapacity || !isFree(id)) {
        return false;
    }
    // Step 1. Remember the game for undo.
    history.push_back(snapshot());
    // Step 2. The tile leaves the pile.
    const auto at =
        std::find_if(board.begin(), board.end(), [id](const TMTile& t) { return t.id == id; });
    // A copy, because the erase invalidates the iterator and the kind is still needed below.
    const TMTile tile = *at;
    board.erase(at);
    // Step 3. Into the tray beside its own kind.
    tray.insert(tray.begin() + static_cast<std::ptrdiff_t>(landingIndex(tray, tile.kind)), tile);
    ++moves;
    // Step 4. Three alike vanish.
    const auto alike = std::count_if(tray.begin(), tray.end(),
                                     [&tile](const TMTile& t) { return t.kind == tile.kind; });
    // Clearing comes before the loss check: in a 5-slot tray holding 4, a third alike makes 5,
    // then 2, and play goes on.
    if (alike >= kGroupSize) {
        std::erase_if(tray, [&tile](const TMTile& t) { return t.kind == tile.kind; });
        ++cleared;
    }
    // Step 5. Won or lost.
    if (board.empty() && tray.empty()) {
        status = Status::won;
    } else if (static_cast<int>(tray.size()) >= trayCapacity) {
        status = Status::lost;
    }
    return true;
}

std::size_t TripleMatchGame::landingIndex(const std::vector<TMTile>& tray, SoloTile kind) {
    const auto lastAlike = std::find_if(tray.rbegin(), tray.rend(),
                                        [kind](const TMTile& t) { return t.kind == kind; });
    if (lastAlike == tray.rend()) {
        return tray.size();
    }
    // base() of a reverse iterator is one place further right, so for a tray A B B C and kind B
    // this gives 3, just after the second B.
    return static_cast<std::size_t>(std::distance(tray.begin(), lastAlike.base()));
}

bool TripleMatchGame::undo() {
    // A lost game can be taken back, a won one cannot. An absent allowance skips the count and is
    // never reduced.
    if (history.empty() || status == Status::won || (undosLeft && *undosLeft <= 0)) {
        return false;
    }
    Snapshot last = std::move(history.back());
    history.pop_back();
    board = std::move(last.board);
    tray = std::move(last.tray);
    cleared = last.cleared;
    status = Status::playing;
    moves = std::max(0, moves - 1);
    if (undosLeft) {
        --*undosLeft;
    }
    return true;
}

// Only kinds change places; ids, positions and the tray stay. Each kind therefore keeps its number
// of tiles, and triples still come out even. The allowance is not part of the snapshot, so undo
// does not give a shuffle back.
void TripleMatchGame::shuffle(std::uint64_t shuffleSeed) {
    if (status != Status::playing || shufflesLeft <= 0 || board.size() < 2) {
        return;
    }
    std::vector<SoloTile> kinds;
    kinds.reserve(board.size());
    for (const TMTile& tile : board) {
        kinds.push_back(tile.kind);
    }
    MergeRNG rng(shuffleSeed);
    randomShuffle(rng, kinds);
    history.push_back(snapshot());
    for (std::size_t i = 0; i < board.size(); ++i) {
        board[i].kind = kinds[i];
    }
    --shufflesLeft;
}

// Scores each free tile and leaves the allowance alone; an empty pile gives none.
std::optional<TMTile> TripleMatchGame::hint() const {
    const std::vector<TMTile> free = freeTiles();
    std::optional<TMTile> best;
    std::int64_t bestScore = 0;
    for (const TMTile& tile : free) {
        auto sameKind = [&tile](const TMTile& t) { return t.kind == tile.kind; };
        const auto inTray = std::count_if(tray.begin(), tray.end(), sameKind);
        const auto freeAlike = std::count_if(free.begin(), free.end(), sameKind);
        // A tile with one partner in the tray, two free alike (itself included) and layer 1 scores
        // 10 + 2 + 1 = 13. With none in the tray, three free alike on layer 0 score 9, but five
        // score 15 and win.
        const std::int64_t score =
            inTray == 2 ? kSureHintScore : 10 * inTray + freeAlike * (inTray == 0 ? 3 : 1) + tile.z;
        // Free tiles come in board order, which is ascending id: the first of equals is kept.
        if (!best || score > bestScore || (score == bestScore && tile.id < best->id)) {
            best = tile;
            bestScore = score;
        }
    }
    return best;
}
