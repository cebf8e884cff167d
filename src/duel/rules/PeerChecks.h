#pragma once
// What a peer's race messages may make of the ghost board and of the race's figures: only what a
// board of this game, played by these rules, can send. A message outside is a faulty or hostile
// peer's and is dropped whole; each check answers with the reason, for the one console line.
//
// A board shuffle either gives the live tiles new faces where they stand (a paid, free or Shuffle
// Storm re-deal), or lays every live tile out afresh on the bottom layer of a stacked board (the
// rescue of a stuck one, ConnectBoard::rescueLayout). Either way it names only places the ghost
// board has, each once, and no more of them than it has live tiles; a flat board never lays its
// tiles out afresh.

#include <optional>
#include <span>
#include <string>

#include "connect/rules/ConnectBoard.h"
#include "duel/wire/DuelPayloads.h"

namespace duel {

struct ShuffleVerdict {
    enum class Kind { faces, relay, refused };
    Kind kind = Kind::refused;
    std::string refusal;  // why, when refused
};

ShuffleVerdict checkBoardShuffle(const connect::ConnectBoard& ghost,
                                 std::span<const TileValueEntry> entries);

// Why the figures cannot be a race's, or none when they can: a progress outside 0-1, a combo
// multiplier outside 1 to the cap, a negative combo count, score or time.
std::optional<std::string> refusalOf(const TileMatchPayload& payload);
std::optional<std::string> refusalOf(const ProgressPayload& payload);
std::optional<std::string> refusalOf(const GameOverPayload& payload);

}  // namespace duel
