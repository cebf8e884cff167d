// Tray, undo, shuffle and hint on small hand-built piles.
#include <gtest/gtest.h>

#include "match/rules/TripleMatchGame.h"

namespace {

using D = TripleMatchDifficulty;
using Status = TripleMatchGame::Status;

const SoloTile A = SoloTile::number(SoloSuit::character, 1);
const SoloTile B = SoloTile::number(SoloSuit::bamboo, 5);
const SoloTile C = SoloTile::dragon(0);
const SoloTile E = SoloTile::wind(0);

// A dealt game whose pile is replaced by the given tiles.
TripleMatchGame gameWith(D difficulty, std::vector<TMTile> board) {
    TripleMatchGame game(difficulty, 1);
    game.board = std::move(board);
    game.totalTiles = static_cast<int>(game.board.size());
    return game;
}

// Tiles side by side on layer 0, ids from 0, none covering another.
std::vector<TMTile> row(std::initializer_list<SoloTile> kinds) {
    std::vector<TMTile> tiles;
    for (SoloTile kind : kinds) {
        const auto id = static_cast<std::int64_t>(tiles.size());
        tiles.push_back({id, kind, static_cast<double>(2 * id), 0, 0});
    }
    return tiles;
}

std::vector<SoloTile> kindsOf(const std::vector<TMTile>& tiles) {
    std::vector<SoloTile> kinds;
    for (const TMTile& t : tiles) {
        kinds.push_back(t.kind);
    }
    return kinds;
}

}  // namespace

TEST(TripleMatchGame, FreshGameFromTheTable) {
    const TripleMatchGame game(D::hard, 12345);
    EXPECT_EQ(game.difficulty, D::hard);
    EXPECT_EQ(game.trayCapacity, 6);
    EXPECT_EQ(game.undosLeft, 1);
    EXPECT_EQ(game.hintsLeft, 2);
    EXPECT_EQ(game.shufflesLeft, 1);
    EXPECT_EQ(game.status, Status::playing);
    EXPECT_EQ(game.moves, 0);
    EXPECT_EQ(game.cleared, 0);
    EXPECT_TRUE(game.tray.empty());
    EXPECT_TRUE(game.history.empty());
    EXPECT_EQ(game.seed, 12345u);
    EXPECT_EQ(game.totalTiles, 96);
    const auto layout = TripleMatchGame::makeLayout(4);
    for (std::size_t i = 0; i < game.board.size(); ++i) {
        EXPECT_EQ(game.board[i].id, static_cast<std::int64_t>(i));
        EXPECT_EQ(game.board[i].x, layout[i].x);
        EXPECT_EQ(game.board[i].y, layout[i].y);
        EXPECT_EQ(game.board[i].z, layout[i].z);
    }
    const TripleMatchGame easy(D::easy, 1);
    EXPECT_FALSE(easy.undosLeft);  // unlimited
    EXPECT_FALSE(easy.hintsLeft);
    EXPECT_EQ(easy.shufflesLeft, 2);
}

TEST(TripleMatchGame, TrayKeepsKindsTogetherAndClearsTriples) {
    auto game = gameWith(D::medium, row({A, B, A, A, C}));
    ASSERT_TRUE(game.tap(0));
    ASSERT_TRUE(game.tap(1));
    ASSERT_TRUE(game.tap(2));
    EXPECT_EQ(kindsOf(game.tray), (std::vector<SoloTile>{A, A, B}));
    ASSERT_TRUE(game.tap(3));
    EXPECT_EQ(kindsOf(game.tray), (std::vector<SoloTile>{B}));
    EXPECT_EQ(game.cleared, 1);
    EXPECT_EQ(game.moves, 4);
    EXPECT_EQ(game.history.size(), 4u);
}

TEST(TripleMatchGame, FullTrayLosesUnlessTheTapCompletesATriple) {
    // Expert: five slots. Four in the tray, then one more.
    auto completes = gameWith(D::expert, row({A, A, B, C, A, E}));
    for (int id : {0, 1, 2, 3}) {
        ASSERT_TRUE(completes.tap(id));
    }
    ASSERT_TRUE(completes.tap(4));  // the third A leaves before the full test
    EXPECT_EQ(completes.status, Status::playing);
    EXPECT_EQ(completes.tray.size(), 2u);

    auto loses = gameWith(D::expert, row({A, A, B, C, E, A}));
    for (int id : {0, 1, 2, 3}) {
        ASSERT_TRUE(loses.tap(id));
    }
    ASSERT_TRUE(loses.tap(4));
    EXPECT_EQ(loses.status, Status::lost);
    EXPECT_FALSE(loses.tap(5));  // no taps after the end
}

TEST(TripleMatchGame, EmptyPileAndTrayWin) {
    auto game = gameWith(D::medium, row({B, B, B}));
    ASSERT_TRUE(game.tap(2));
    ASSERT_TRUE(game.tap(0));
    EXPECT_EQ(game.status, Status::playing);
    ASSERT_TRUE(game.tap(1));
    EXPECT_EQ(game.status, Status::won);
    EXPECT_FALSE(game.undo());  // a win is final
    game.shuffle(9);
    EXPECT_EQ(game.history.size(), 3u);
}

TEST(TripleMatchGame, RefusedTapsChangeNothing) {
    // Tile 1 lies on tile 0.
    std::vector<TMTile> pile{{0, A, 0, 0, 0}, {1, B, 0.5, 0.5, 1}, {2, A, 4, 0, 0}};
    auto game = gameWith(D::medium, pile);
    EXPECT_FALSE(game.isFree(0));
    EXPECT_TRUE(game.isFree(1));
    EXPECT_FALSE(game.isFree(77));
    const TripleMatchGame before = game;
    EXPECT_FALSE(game.tap(0));   // covered
    EXPECT_FALSE(game.tap(77));  // not on the board
    EXPECT_FALSE(game.tap(-1));
    EXPECT_EQ(game, before);
    ASSERT_TRUE(game.tap(1));
    EXPECT_TRUE(game.isFree(0));  // uncovered once the tile above is taken
    // Exactly one tile off: not lying on it.
    auto apart = gameWith(D::medium, {{0, A, 0, 0, 0}, {1, B, 1, 0.5, 1}});
    EXPECT_TRUE(apart.isFree(0));
}

TEST(TripleMatchGame, UndoRestoresAndSpendsItsAllowance) {
    auto game = gameWith(D::hard, row({A, B, A, A}));  // one undo
    ASSERT_TRUE(game.tap(0));
    ASSERT_TRUE(game.tap(1));
    const auto afterOne = game.history.back();
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.board, afterOne.board);
    EXPECT_EQ(game.tray, afterOne.tray);
    EXPECT_EQ(game.moves, 1);
    EXPECT_EQ(game.undosLeft, 0);
    EXPECT_FALSE(game.undo());  // spent
    EXPECT_EQ(game.moves, 1);

    auto expert = gameWith(D::expert, row({A, B}));
    ASSERT_TRUE(expert.tap(0));
    EXPECT_FALSE(expert.undo());  // Expert never undoes

    auto easy = gameWith(D::easy, row({A, B}));
    ASSERT_TRUE(easy.tap(0));
    for (int i = 0; i < 3; ++i) {
        easy.undo();
    }
    EXPECT_EQ(easy.moves, 0);
    EXPECT_FALSE(easy.undosLeft);  // unlimited stays unlimited
    EXPECT_EQ(easy.board.size(), 2u);
}

TEST(TripleMatchGame, UndoAfterALossPlaysOn) {
    auto game = gameWith(D::medium, row({A, B, C, E, A, B, C, E}));
    game.trayCapacity = 3;  // lose quickly
    ASSERT_TRUE(game.tap(0));
    ASSERT_TRUE(game.tap(1));
    ASSERT_TRUE(game.tap(2));
    ASSERT_EQ(game.status, Status::lost);
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.status, Status::playing);
    EXPECT_EQ(game.tray.size(), 2u);
    EXPECT_EQ(game.undosLeft, 2);
}

TEST(TripleMatchGame, ShuffleRedealsKindsAndCanBeUndone) {
    auto game = gameWith(D::medium, row({A, A, A, B, B, B, C, C, C}));
    const auto board = game.board;
    game.shuffle(2024);
    EXPECT_EQ(game.shufflesLeft, 0);
    EXPECT_EQ(game.history.size(), 1u);
    EXPECT_EQ(game.moves, 0);
    // Same ids and places, the kinds of the same multiset in the seeded order.
    std::vector<SoloTile> expected = kindsOf(board);
    MergeRNG rng(2024);
    randomShuffle(rng, expected);
    EXPECT_EQ(kindsOf(game.board), expected);
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(game.board[i].id, board[i].id);
        EXPECT_EQ(game.board[i].x, board[i].x);
    }
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.board, board);
    EXPECT_EQ(game.moves, 0);         // never below 0
    EXPECT_EQ(game.shufflesLeft, 0);  // not given back

    // No shuffles left, or fewer than two tiles: nothing happens.
    const TripleMatchGame spent = game;
    game.shuffle(1);
    EXPECT_EQ(game, spent);
    auto single = gameWith(D::medium, row({A}));
    const TripleMatchGame before = single;
    single.shuffle(1);
    EXPECT_EQ(single, before);
}

TEST(TripleMatchGame, HintScores) {
    // Empty tray: 3 per free tile of the kind, plus the layer. Two free A on layer 0 score 6
    // each, the lone B on layer 3 scores 3 + 3; the smallest id of the three wins.
    std::vector<TMTile> pile{{0, C, 10, 0, 0}, {1, B, 4, 0, 3}, {2, A, 0, 0, 0}, {3, A, 2, 0, 0}};
    auto game = gameWith(D::medium, pile);
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(game.hint()->id, 1);
    // Two of a kind in the tray: that kind always wins.
    auto sure = gameWith(D::medium, row({A, B, B, B, A, A}));
    ASSERT_TRUE(sure.tap(0));
    ASSERT_TRUE(sure.tap(4));
    EXPECT_EQ(sure.hint()->id, 5);
    // One in the tray: 10 + the free ones of its kind.
    auto one = gameWith(D::medium, row({A, B, B, A}));
    ASSERT_TRUE(one.tap(0));
    EXPECT_EQ(one.hint()->id, 3);  // 10 + 1 beats 3 × 2
    // Nothing free: no hint.
    auto none = gameWith(D::medium, {});
    EXPECT_FALSE(none.hint());
}
