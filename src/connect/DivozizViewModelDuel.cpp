// The duel hooks of the board model: the settings a duel copies onto its boards, the ghost of a
// peer's board (the peer's own moves replayed by place on a board dealt from the same seed), and
// the power-ups that hit a board: the Shuffle Storm, and the Tile Freeze and Fog of War flags
// whose resets run on the Scheduler.
#include <algorithm>
#include <cmath>

#include "connect/DivozizViewModel.h"

using namespace connect;

void DivozizViewModel::copyBoardSettings(const DivozizViewModel& from) {
    setDifficulty(from.m_difficulty);
    setLayoutType(from.m_layoutType);
    set3DMode(from.m_is3DMode);
    setHardMode(from.m_isHardMode);
    setCurrentTileSet(from.m_tileSet);
    setCurrentEnvironment(from.m_environment);
    applyRoomBackground();
    assign(m_activeFont, from.m_activeFont, &DivozizViewModel::activeFontChanged);
    assign(m_activeTileBackground, from.m_activeTileBackground,
           &DivozizViewModel::activeTileBackgroundChanged);
}

void DivozizViewModel::copyBoardSettings(DivozizViewModel* from) {
    if (from != nullptr) {
        copyBoardSettings(*from);
    }
}

namespace {

// The first live tile at the place: after a fall a live tile may share its place with removed
// ones, never with another live tile.
std::optional<std::size_t> liveTileAt(const std::vector<connect::DivozizTile>& tiles,
                                      const DivozizViewModel::TilePlace& place) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& tile = tiles[i];
        if (tile.isLive() && tile.x == place.x && tile.y == place.y && tile.z == place.z) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

void DivozizViewModel::removePairAt(const TilePlace& first, const TilePlace& second) {
    // Both places are found before anything falls: the peer named the tiles where they stood.
    const auto a = liveTileAt(m_board.tiles(), first);
    const auto b = liveTileAt(m_board.tiles(), second);
    if (!a && !b) {
        return;
    }
    const TileId idA = m_board.tiles()[a.value_or(*b)].id;
    const TileId idB = m_board.tiles()[b.value_or(*a)].id;
    m_board.removePair(idA, idB);
    publishTiles();
}

std::size_t DivozizViewModel::setFacesAt(std::span<const std::pair<TilePlace, std::string>> faces) {
    std::size_t found = 0;
    for (const auto& [place, face] : faces) {
        if (const auto index = liveTileAt(m_board.tiles(), place)) {
            m_board.setFace(*index, face);
            ++found;
        }
    }
    if (found > 0) {
        publishTiles();
    }
    return found;
}

bool DivozizViewModel::relayLiveTiles(std::span<const std::pair<TilePlace, std::string>> tiles) {
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < m_board.tiles().size(); ++i) {
        if (m_board.tiles()[i].isLive()) {
            live.push_back(i);
        }
    }
    if (live.size() != tiles.size()) {
        return false;
    }
    auto& edited = m_board.editTiles();
    for (std::size_t k = 0; k < live.size(); ++k) {
        auto& tile = edited[live[k]];
        tile.x = tiles[k].first.x;
        tile.y = tiles[k].first.y;
        tile.z = tiles[k].first.z;
        tile.val = tiles[k].second;
    }
    m_board.updateCoveredFlags();
    publishTiles();
    return true;
}

void DivozizViewModel::applyShuffleStorm() {
    // The opponent's power-up: free, silent, no undo entry; it re-deals even a board with moves.
    redealFaces(false);
}

void DivozizViewModel::clearDuelEffects() {
    // A reset still pending belongs to the effect lifted here, not to the next one.
    m_freezeReset.cancel();
    m_fogReset.cancel();
    assign(m_isFrozen, false, &DivozizViewModel::isFrozenChanged);
    assign(m_isFogged, false, &DivozizViewModel::isFoggedChanged);
}

void DivozizViewModel::applyTileFreeze(double seconds) {
    setFlagTemporarily(m_isFrozen, &DivozizViewModel::isFrozenChanged, m_freezeReset, seconds);
}

void DivozizViewModel::applyFogOfWar(double seconds) {
    setFlagTemporarily(m_isFogged, &DivozizViewModel::isFoggedChanged, m_fogReset, seconds);
}

void DivozizViewModel::setFlagTemporarily(bool& flag, void (DivozizViewModel::*changed)(),
                                          TaskSlot& reset, double seconds) {
    assign(flag, true, changed);
    // The first reset ends the flag: a second power-up does not extend a running one.
    if (reset.isActive()) {
        return;
    }
    const auto delay = Scheduler::Duration(static_cast<std::int64_t>(
        std::max(0.0, std::isfinite(seconds) ? seconds : 0.0) * 1000.0 + 0.5));
    reset = Scheduler::shared().after(delay, this,
                                      [this, &flag, changed] { assign(flag, false, changed); });
}
