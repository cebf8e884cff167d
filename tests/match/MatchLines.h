#pragma once
// Lines of play worked out on a copy of a game: the deal's winning line, and a line that fills
// the tray without ever completing a triple.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "match/rules/TripleMatchGame.h"

namespace matchtest {

inline std::vector<std::int64_t> winningLine(const TripleMatchGame& game) {
    return {game.construction.begin(), game.construction.end()};
}

// Free tiles of kinds the tray holds fewest of, never a third of a kind; empty when the pile
// offers no such line.
inline std::vector<std::int64_t> losingLine(TripleMatchGame game) {
    std::vector<std::int64_t> taps;
    while (game.status == TripleMatchGame::Status::playing) {
        const std::vector<TMTile> free = game.freeTiles();
        auto inTray = [&game](const TMTile& tile) {
            return std::count_if(game.tray.begin(), game.tray.end(),
                                 [&tile](const TMTile& t) { return t.kind == tile.kind; });
        };
        const auto pick = std::min_element(
            free.begin(), free.end(),
            [&](const TMTile& a, const TMTile& b) { return inTray(a) < inTray(b); });
        if (pick == free.end() || inTray(*pick) >= 2) {
            return {};
        }
        taps.push_back(pick->id);
        game.tap(pick->id);
    }
    return game.status == TripleMatchGame::Status::lost ? taps : std::vector<std::int64_t>{};
}

}  // namespace matchtest
