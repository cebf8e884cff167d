#pragma once
// The tiles of one Connect board and every rule that reads or changes them: the connection test,
// pair removal with gravity and covered tiles, the move tests the bot and the reshuffle rely on,
// the re-deal that keeps a board playable, the rescue of a stuck stacked board and the hint.
//
// The tile list keeps removed tiles in place (an undo snapshot is a copy of it), and its order is
// the order every rule walks, so two boards dealt from one seed stay identical move by move.
// The blocked-cell grid of the connection test is rebuilt lazily after any change of positions,
// removed flags or order; faces and covered flags never invalidate it.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "connect/rules/BoardLayouts.h"
#include "connect/rules/ConnectTypes.h"
#include "connect/rules/Draws.h"
#include "connect/rules/PathSearch.h"

namespace connect {

class ConnectBoard {
public:
    ConnectBoard() = default;
    ConnectBoard(BoardGeometry geometry, std::vector<DivozizTile> tiles);

    const BoardGeometry& geometry() const { return m_geometry; }
    void setGeometry(const BoardGeometry& geometry);
    // Gravity on flat boards; read at every removal.
    bool isHardMode() const { return m_hardMode; }
    void setHardMode(bool on) { m_hardMode = on; }

    const std::vector<DivozizTile>& tiles() const { return m_tiles; }
    void setTiles(std::vector<DivozizTile> tiles);
    // For changes that may move tiles or change their removed flags.
    std::vector<DivozizTile>& editTiles();
    void setFace(std::size_t index, std::optional<std::string> face);
    // Index of the first tile with this id.
    std::optional<std::size_t> indexOf(const TileId& id) const;

    std::optional<Path> findConnectionPath(const PathQuery& query) const;
    // The standard form: from a's centre to b's centre.
    std::optional<Path> connectionPath(const DivozizTile& a, const DivozizTile& b) const;

    // Takes the two tiles off, lets flat hard boards fall and recomputes the covered flags.
    // Ids that match no tile change nothing.
    void removePair(const TileId& id1, const TileId& id2);
    void applyGravity();
    void updateCoveredFlags();

    std::size_t liveCount() const;
    bool isCleared() const { return liveCount() == 0; }
    std::vector<std::size_t> freeIndices() const;
    // Some pair of free tiles with the same face can be joined.
    bool hasAvailableMoves() const;
    // At least two tiles are live but fewer than two are free.
    bool isStuck() const;
    // The board would still have a move, or be cleared, once the two tiles are gone. The question
    // is put to a copy; this board is never touched.
    bool keepsMovesAfterRemoving(const TileId& id1, const TileId& id2) const;

    // Gives two joinable free tiles one face and deals the other faces of the live tiles afresh.
    void reshuffleFreeTiles(DrawSource& draws);
    // Moves every live tile to a distinct random position of the bottom layer.
    bool rescueLayout(DrawSource& draws);
    // Shuffles the faces of the live tiles among them.
    void plainRedeal(DrawSource& draws);
    // The first pair of free tiles in list order that match and can be joined.
    std::optional<std::pair<std::size_t, std::size_t>> findHint() const;

    // Marks exactly the tile with this id as selected.
    void syncSelection(const std::optional<TileId>& selected);

private:
    const OccupancyGrid& grid() const;
    std::vector<std::optional<std::string>> liveFacePool() const;
    void dealPool(std::vector<std::optional<std::string>>& pool, std::size_t skipA,
                  std::size_t skipB);

    BoardGeometry m_geometry;
    bool m_hardMode = false;
    std::vector<DivozizTile> m_tiles;
    mutable OccupancyGrid m_grid;
    mutable bool m_gridDirty = true;
};

// How many re-deals a board gets to find a move before it is left as it is.
inline constexpr int kMaxReshuffleRetries = 50;

}  // namespace connect
