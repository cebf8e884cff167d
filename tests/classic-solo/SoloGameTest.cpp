// One Solo game on walls laid out by hand: the deal, the draw budget, kongs, seasons, the score
// card with its extras, Extend, the tile roles and the bot's next move.
#include <gtest/gtest.h>

#include <algorithm>

#include "SoloWalls.h"
#include "TileNotation.h"
#include "classic-solo/rules/SoloGame.h"
#include "foundation/rules/Random.h"

namespace {

using namespace solo::testing;
using Outcome = SoloGame::Draw::Outcome;

// A dealt game whose deal's draw has been made.
SoloGame dealt(SoloHandMode mode, SoloDifficulty difficulty, std::vector<SoloTile> wall) {
    // Mode and difficulty are set before the deal, since they decide the hand size and the draw
    // budget. In draw, the first flag asks for a kong's replacement and the second declares a
    // complete hand at once; with both false a complete hand stays open for the test to declare or
    // play on.
    SoloGame game(countingIds());
    game.setMode(mode);
    game.setDifficulty(difficulty);
    game.deal(std::move(wall));
    game.draw(false, false);
    return game;
}

SoloGame quickGame(std::string_view hand, std::string_view draws, std::string_view front = "",
                   SoloDifficulty difficulty = SoloDifficulty::easy) {
    return dealt(SoloHandMode::quick, difficulty, wallFor(hand, draws, front));
}

// Returns the first copy in hand order, as a reference into the game's own hand that must not be
// used after the hand changes. A wall laid out wrongly throws here instead of handing back a wrong
// tile.
const SoloHandTile& handTileOf(const SoloGame& game, SoloTile t) {
    const auto it = std::find_if(game.hand().begin(), game.hand().end(),
                                 [t](const SoloHandTile& h) { return h.tile == t; });
    if (it == game.hand().end()) {
        throw std::logic_error("tile not in hand");
    }
    return *it;
}

bool discardTile(SoloGame& game, std::string_view notation) {
    return game.discard(handTileOf(game, tile(notation)).id);
}

// Throws the tile just drawn, then makes the draw that is due.
SoloGame::Draw throwDrawn(SoloGame& game) {
    // Needs a tile drawn since the last discard or kong, because lastDrawnID is empty otherwise.
    // Since only drawn tiles go, the dealt hand stays as it was however long a test loops.
    EXPECT_TRUE(game.discard(*game.lastDrawnID()));
    return game.draw(false, false);
}

std::vector<std::string> itemNames(const SoloScore& score) {
    std::vector<std::string> names;
    for (const auto& item : score.items) {
        names.push_back(item.name.english());
    }
    return names;
}

// Matches by prefix because the full names carry Chinese text and sometimes a count. The pointer
// leads into the given score and is null when no item matches.
const SoloScoreItem* findItem(const SoloScore& score, std::string_view prefix) {
    for (const auto& item : score.items) {
        if (item.name.english().starts_with(prefix)) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

TEST(SoloDeal, HandAndWallOfEachModeAndDifficulty) {
    struct Case {
        SoloHandMode mode;
        SoloDifficulty difficulty;
        int hand;
        int wall;
        int drawsLeft;
    };
    // The mode sets the hand size and the difficulty the budget of 70, 50 or 35 draws, one of
    // which the deal's draw has used. Hand and wall add up to the same 140 tiles: 11 + 129 or 14 +
    // 126.
    for (const Case& c : {Case{SoloHandMode::quick, SoloDifficulty::easy, 11, 129, 69},
                          Case{SoloHandMode::quick, SoloDifficulty::medium, 11, 129, 49},
                          Case{SoloHandMode::quick, SoloDifficulty::hard, 11, 129, 34},
                          Case{SoloHandMode::classic, SoloDifficulty::easy, 14, 126, 69},
                          Case{SoloHandMode::classic, SoloDifficulty::medium, 14, 126, 49},
                          Case{SoloHandMode::classic, SoloDifficulty::hard, 14, 126, 34}}) {
        auto wall = SoloTile::fullWall();
        MergeRNG rng(7);
        randomShuffle(rng, wall);
        const SoloGame game = dealt(c.mode, c.difficulty, wall);
        const std::string what(rawName(c.mode));
        EXPECT_EQ(static_cast<int>(game.hand().size()), c.hand) << what;
        EXPECT_EQ(game.wallCount(), c.wall) << what;
        EXPECT_EQ(game.drawsLeft(), c.drawsLeft) << what;
        EXPECT_EQ(game.drawsUsed(), 1) << what;
        // This asks only whether the hand is full after a draw, not whether it is complete;
        // canDeclareWin answers that.
        EXPECT_TRUE(game.canDeclareWinNow()) << what;
        EXPECT_TRUE(std::is_sorted(
            game.hand().begin(), game.hand().end(),
            [](const SoloHandTile& a, const SoloHandTile& b) { return a.tile < b.tile; }));
        // The hand is the wall's last tiles and the first draw the one before them.
        std::vector<SoloTile> expected(wall.end() - c.hand, wall.end());
        // The game keeps its hand sorted, drawn tile included, so the slice of the wall must be
        // sorted before the two can match.
        sortTiles(expected);
        EXPECT_EQ(game.handTiles(), expected) << what;
        // Everything dealt and drawn is seen, seasons apart.
        SoloTileCounts seen;
        for (SoloTile t : expected) {
            if (!t.isSeason()) {
                seen.add(t);
            }
        }
        EXPECT_EQ(game.seenCounts(), seen) << what;
    }
}

TEST(SoloDeal, ANewDealAfterKongsDealsTheFullHand) {
    SoloGame game = quickGame("1111m 234s 567p", "9p", "5z");
    // The kong lowers the groups needed from 3 to 2 and takes one replacement from the front. Were
    // any of this carried into the next deal, the hand would come out short of 11 tiles.
    ASSERT_TRUE(game.declareKong(tile("1m")));
    game.draw(true, false);
    ASSERT_EQ(game.groupsNeeded(), 2);
    game.deal(wallFor("123m 456m 789m 1p", "2p"));
    game.draw(false, false);
    EXPECT_TRUE(game.kongs().empty());
    EXPECT_EQ(game.groupsNeeded(), 3);
    EXPECT_EQ(game.hand().size(), 11u);
    EXPECT_EQ(game.tailTaken(), 0);
}

// Throwing every drawn tile away: the budget's draws are all made, and the discard after the last
// one loses the game.
TEST(SoloBudget, TheDiscardAfterTheLastDrawLoses) {
    for (SoloDifficulty difficulty : kAllSoloDifficulties) {
        auto wall = SoloTile::fullWall();
        MergeRNG rng(11);
        randomShuffle(rng, wall);
        SoloGame game = dealt(SoloHandMode::classic, difficulty, wall);
        const std::string what(rawName(difficulty));
        // A random hand may become complete on the way, but an undeclared win leaves the game
        // playing, so the loop can use up the whole budget.
        while (game.drawsLeft() > 0) {
            throwDrawn(game);
        }
        EXPECT_EQ(game.state(), SoloGameState::playing) << what;
        EXPECT_EQ(game.drawsUsed(), drawBudget(difficulty)) << what;
        EXPECT_TRUE(game.canDeclareWinNow()) << what;
        // The discard itself is accepted; the draw that falls due after it finds no budget and
        // loses. No tile is taken, so drawsUsed stays at the budget.
        EXPECT_EQ(throwDrawn(game).outcome, Outcome::lost) << what;
        EXPECT_EQ(game.state(), SoloGameState::lost) << what;
        EXPECT_EQ(game.drawsUsed(), drawBudget(difficulty)) << what;
        EXPECT_FALSE(game.discard(game.hand().front().id)) << what;
        EXPECT_EQ(game.draw(false, false).outcome, Outcome::ignored) << what;
    }
}

TEST(SoloBudget, AnEmptyWallLosesEvenWithDrawsLeft) {
    // With the last argument false the wall holds just the 10 hand tiles and one draw, so the
    // deal's draw empties it.
    SoloGame game = dealt(SoloHandMode::quick, SoloDifficulty::easy,
                          wallFor("123m 456m 789m 1p", "3p", "", false));
    ASSERT_EQ(game.wallCount(), 0);
    EXPECT_GT(game.drawsLeft(), 0);
    EXPECT_FALSE(game.canExtend());
    EXPECT_EQ(throwDrawn(game).outcome, Outcome::lost);
}

TEST(SoloKong, CostsADrawFromTheFrontWithoutCountingARegularDraw) {
    SoloGame game = quickGame("1111m 234s 567p", "9p", "5z 6z");
    EXPECT_EQ(game.kongOffers(), tiles("1m"));
    const int wallBefore = game.wallCount();
    const int drawsBefore = game.drawsLeft();
    ASSERT_TRUE(game.declareKong(tile("1m")));
    EXPECT_EQ(game.kongs(), tiles("1m"));
    EXPECT_EQ(game.groupsNeeded(), 2);
    // The 9 of circles is still in the hand, but the kong clears its mark as the drawn tile.
    // Nothing can be thrown as drawn until the replacement has come.
    EXPECT_FALSE(game.lastDrawnID());
    EXPECT_EQ(game.draw(true, false).outcome, Outcome::drawn);
    // The replacement is the wall's first tile; the hand is full again.
    EXPECT_EQ(game.handTiles(), tiles("234s 567p 9p 5z"));
    EXPECT_TRUE(game.canDeclareWinNow());
    // Two counters part here: the replacement uses up one draw of the budget, while drawsUsed
    // counts regular draws only and stays at 1.
    EXPECT_EQ(game.drawsLeft(), drawsBefore - 1);
    EXPECT_EQ(game.drawsUsed(), 1);
    EXPECT_EQ(game.tailTaken(), 1);
    EXPECT_EQ(game.wallCount(), wallBefore - 1);
    EXPECT_EQ(game.wall().front(), tile("6z"));
    EXPECT_TRUE(game.drewReplacement());
    EXPECT_EQ(game.setsProgress(), 3);  // the kong and two sets
    // A later regular draw is no replacement any more.
    throwDrawn(game);
    EXPECT_FALSE(game.drewReplacement());
}

TEST(SoloKong, RefusedWithoutADrawLeftOrAFourthCopy) {
    SoloGame game = quickGame("1111m 234s 567p", "9p", "5z");
    EXPECT_FALSE(game.declareKong(tile("2s")));
    // Only drawn tiles are thrown, so the four 1s of characters are still held at the end. The
    // kong is then refused for want of a draw to replace it, and the copy of the game shows that
    // the refusal changed nothing.
    while (game.drawsLeft() > 0) {
        throwDrawn(game);
    }
    const SoloGame before = game;
    EXPECT_TRUE(game.kongOffers().empty());
    EXPECT_FALSE(game.declareKong(tile("1m")));
    EXPECT_EQ(game.hand(), before.hand());
    EXPECT_TRUE(game.kongs().empty());
}

TEST(SoloSeasons, ADrawnSeasonIsUnseenAndKeepsTheHandFromCompleting) {
    // The season comes first, then the tile that would complete the hand.
    SoloGame game = quickGame("123m 456m 789m 1p", "1f 1p");
    // Seasons sort behind all other tiles, so the drawn one is last in the hand and its role is
    // last in the list.
    EXPECT_EQ(game.handTiles().back(), tile("1f"));
    EXPECT_EQ(game.seenCounts(), SoloTileCounts::of(tiles("123m 456m 789m 1p")));
    EXPECT_EQ(game.tileRoles().back(), SoloTileRole::bonus);
    // The advice throws the season.
    EXPECT_EQ(*game.recommendedDiscardID(), handTileOf(game, tile("1f")).id);
    ASSERT_TRUE(discardTile(game, "1f"));
    EXPECT_EQ(game.seasonsTossed(), 1);
    // The second draw brings the 1 of circles and completes the hand. The season thrown before it
    // still counts, as one faan on the card.
    EXPECT_EQ(game.draw(false, false).outcome, Outcome::complete);
    EXPECT_TRUE(game.canDeclareWin());
    ASSERT_TRUE(game.declareWin());
    const SoloScoreItem* seasons = findItem(*game.lastScoreBreakdown(), "Season tiles");
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->name.english(), "Season tiles ×1 花");
    EXPECT_EQ(seasons->faan, 1);
}

TEST(SoloSeasons, AHeldSeasonMeansNoCompleteHand) {
    SoloGame game = quickGame("123m 456m 789m 1f", "1p");
    EXPECT_EQ(game.hand().size(), 11u);
    EXPECT_FALSE(game.canDeclareWin());
    EXPECT_FALSE(game.declareWin());
    EXPECT_EQ(game.state(), SoloGameState::playing);
}

TEST(SoloDiscard, RefusedForAnUnknownIdOrWhenNoDiscardIsDue) {
    SoloGame game = quickGame("123m 456m 789m 1p", "3p 4p");
    // No hand tile has this id. The refusal must leave all 11 tiles in place, so that the discard
    // of the 3 of circles below is still due.
    EXPECT_FALSE(game.discard(SoloGame::ID{0xee}));
    EXPECT_EQ(game.hand().size(), 11u);
    ASSERT_TRUE(discardTile(game, "3p"));
    // The hand is short by the draw that is due.
    EXPECT_FALSE(game.canDeclareWinNow());
    // Accepting a second discard in a row would leave 9 tiles, and no single draw could fill the
    // hand again.
    EXPECT_FALSE(game.discard(game.hand().front().id));
    EXPECT_EQ(game.hand().size(), 10u);
}

// Seeded games played by the advice: after every draw the recommendation names the first hand
// tile of its kind, also (several times here) when the kind is held twice or more.
TEST(SoloAnalysis, TheRecommendationNamesTheFirstOfEqualTiles) {
    // Counts the turns on which the advised kind was held more than once. Unless that happens at
    // least once, the check for the first of equal tiles has tested nothing, hence the final
    // expectation.
    int twins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        auto wall = SoloTile::fullWall();
        MergeRNG rng(seed);
        randomShuffle(rng, wall);
        SoloGame game = dealt(SoloHandMode::classic, SoloDifficulty::easy, wall);
        while (game.state() == SoloGameState::playing && !game.canDeclareWin()) {
            const auto& hand = game.hand();
            const auto recommended = std::find_if(
                hand.begin(), hand.end(),
                [&](const SoloHandTile& h) { return h.id == *game.recommendedDiscardID(); });
            ASSERT_NE(recommended, hand.end());
            // Compares addresses, since two copies of a kind have equal tiles and only their place
            // in the hand tells them apart. handTileOf finds the first copy.
            EXPECT_EQ(&*recommended, &handTileOf(game, recommended->tile));
            twins += std::count_if(hand.begin(), hand.end(), [&](const SoloHandTile& h) {
                         return h.tile == recommended->tile;
                     }) > 1;
            ASSERT_TRUE(game.discard(recommended->id));
            game.draw(false, false);
        }
    }
    EXPECT_GT(twins, 0);
}

TEST(SoloAnalysis, WaitsLiveTilesAndOdds) {
    // Throwing either single leaves a wait on the other, three copies unseen: the tie goes to the
    // lower tile, so the 3 of circles goes and the West wind is waited on.
    SoloGame game = quickGame("123m 456m 789m 3p", "3z");
    EXPECT_EQ(*game.recommendedDiscardID(), handTileOf(game, tile("3p")).id);
    // The waits are those of the hand left after the advised discard, although nothing has been
    // thrown yet. One of the four West winds is held, which leaves 3 live.
    EXPECT_EQ(game.waits(), tiles("3z"));
    EXPECT_EQ(game.hintLive(), 3);
    EXPECT_DOUBLE_EQ(game.currentHintOdds(), hintOdds(3, game.wallCount(), game.drawsLeft()));
    EXPECT_GT(game.currentHintOdds(), 0.0);
}

TEST(SoloWin, ADrawnCompleteHandWaitsToBeDeclaredOrIsDeclaredAtOnce) {
    SoloGame waiting = quickGame("123m 456m 789m 1p", "1p 5p");
    EXPECT_TRUE(waiting.canDeclareWin());
    EXPECT_EQ(waiting.state(), SoloGameState::playing);
    // The advice stays available on a complete hand, so the player can decline the win and play
    // on.
    EXPECT_TRUE(waiting.recommendedDiscardID());
    // Playing on instead clears the offer at the next draw.
    throwDrawn(waiting);
    EXPECT_FALSE(waiting.canDeclareWin());

    // Built without the dealt helper, whose draw never declares a win; this one needs the second
    // flag true on the very first draw.
    SoloGame game(countingIds());
    game.setDifficulty(SoloDifficulty::easy);
    game.deal(wallFor("123m 456m 789m 1p", "1p"));
    EXPECT_EQ(game.draw(false, true).outcome, Outcome::won);
    EXPECT_EQ(game.state(), SoloGameState::won);
    EXPECT_FALSE(game.canDeclareWin());
    EXPECT_TRUE(game.waits().empty());
    EXPECT_FALSE(game.recommendedDiscardID());
    EXPECT_EQ(game.structure().melds.size(), 3u);
    EXPECT_TRUE(game.structure().pair);
    // All runs, self-drawn, concealed: 3 faan; the early win is 40 × 69 / 70 = 39 points.
    const SoloScore& card = *game.lastScoreBreakdown();
    EXPECT_EQ(itemNames(card), (std::vector<std::string>{"All runs 平胡", "Self-drawn 自摸",
                                                         "Concealed hand 門清", "Early win 早"}));
    EXPECT_EQ(findItem(card, "Early win")->points, 39);
    // Three faan double the base three times, 20 × 8 = 160, and the early-win points are added
    // without doubling.
    EXPECT_EQ(game.lastScore(), 160 + 39);
    EXPECT_DOUBLE_EQ(card.multiplier, 1.0);
    EXPECT_EQ(card.multiplierLabel.english(), "");
    // A won game takes no more discards, draws, kongs or Extends.
    EXPECT_FALSE(game.discard(game.hand().front().id));
    EXPECT_EQ(game.draw(false, false).outcome, Outcome::ignored);
    EXPECT_FALSE(game.canExtend());
    EXPECT_FALSE(game.declareWin());
}

TEST(SoloScoreCard, MultiplierAndLabelByDifficultyAndMode) {
    struct Case {
        SoloDifficulty difficulty;
        SoloHandMode mode;
        double multiplier;
        const char* label;
    };
    for (const Case& c : {Case{SoloDifficulty::easy, SoloHandMode::quick, 1.0, ""},
                          Case{SoloDifficulty::medium, SoloHandMode::quick, 1.6, "Medium ×1.6"},
                          Case{SoloDifficulty::hard, SoloHandMode::quick, 2.6, "Hard ×2.6"},
                          Case{SoloDifficulty::easy, SoloHandMode::classic, 1.6, "Classic ×1.6"},
                          Case{SoloDifficulty::medium, SoloHandMode::classic, 1.6 * 1.6,
                               "Medium ×1.6 · Classic ×1.6"},
                          Case{SoloDifficulty::hard, SoloHandMode::classic, 2.6 * 1.6,
                               "Hard ×2.6 · Classic ×1.6"}}) {
        SoloGame game(countingIds());
        game.setDifficulty(c.difficulty);
        game.setMode(c.mode);
        // No deal is needed, since the multiplier and its label follow from the settings alone.
        // Factors of 1.0 are left out of the label, and the two others multiply: medium and
        // classic give 1.6 × 1.6 = 2.56.
        const SoloScore card = game.scoreBreakdown();
        EXPECT_DOUBLE_EQ(card.multiplier, c.multiplier) << c.label;
        EXPECT_EQ(card.multiplierLabel.english(), c.label);
    }
}

// Won with the last draw of a hard game: the last-tile item and no early-win points.
TEST(SoloScoreCard, TheLastDrawScoresTheLastTileAndNoEarlyWin) {
    // The honours give 28 draws and the bamboos 6, so the 1 of circles is the 35th and last of the
    // hard budget. None of the 34 before it completes the hand, which waits on that tile alone.
    SoloGame game = dealt(
        SoloHandMode::quick, SoloDifficulty::hard,
        wallFor("123m 456m 789m 1p", "1111z 2222z 3333z 4444z 5555z 6666z 7777z 111s 222s 1p"));
    while (!game.canDeclareWin()) {
        throwDrawn(game);
    }
    ASSERT_EQ(game.drawsLeft(), 0);
    ASSERT_EQ(game.drawsUsed(), 35);
    ASSERT_TRUE(game.declareWin());
    const SoloScore& card = *game.lastScoreBreakdown();
    EXPECT_EQ(itemNames(card), (std::vector<std::string>{"All runs 平胡", "Self-drawn 自摸",
                                                         "Concealed hand 門清", "Last tile 海底"}));
    // 4 faan: 320 points, times 2.6.
    EXPECT_EQ(game.lastScore(), 832);
}

TEST(SoloScoreCard, KongsScoreTheirPointsAndAReplacementWin) {
    SoloGame one = quickGame("1111m 234s 567p", "9p", "9p");
    ASSERT_TRUE(one.declareKong(tile("1m")));
    EXPECT_EQ(one.draw(true, false).outcome, Outcome::complete);
    ASSERT_TRUE(one.declareWin());
    const SoloScore& card = *one.lastScoreBreakdown();
    // A hidden kong keeps the hand concealed but rules out all runs, so the three faan are
    // self-drawn, concealed and the win after a kong.
    EXPECT_EQ(itemNames(card), (std::vector<std::string>{"Self-drawn 自摸", "Concealed hand 門清",
                                                         "Win after a kong 槓上開花",
                                                         "Hidden kong ×1 暗槓", "Early win 早"}));
    EXPECT_EQ(findItem(card, "Hidden kong")->points, 20);
    EXPECT_EQ(findItem(card, "Hidden kong")->faan, 0);
    // The result, about 38.86, is rounded to the nearest point and not cut down. The replacement
    // has lowered the draws left from 69 to 68.
    EXPECT_EQ(findItem(card, "Early win")->points, 39);  // 40 × 68 / 70
    EXPECT_EQ(one.lastScore(), 160 + 20 + 39);

    SoloGame two = quickGame("1111m 2222m 56p", "9p", "9p 7p");
    ASSERT_TRUE(two.declareKong(tile("1m")));
    two.draw(true, false);
    // The first replacement pairs the 9 of circles and the second brings the 7, leaving 5-6-7 and
    // the pair as the one set still needed beside two kongs.
    ASSERT_TRUE(two.declareKong(tile("2m")));
    EXPECT_EQ(two.draw(true, false).outcome, Outcome::complete);
    EXPECT_EQ(two.groupsNeeded(), 1);
    ASSERT_TRUE(two.declareWin());
    const SoloScoreItem* both = findItem(*two.lastScoreBreakdown(), "Hidden kong");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->name.english(), "Hidden kong ×2 暗槓");
    EXPECT_EQ(both->points, 40);
}

TEST(SoloExtend, AddsOnlyTheSpareTilesBeyondTheBudget) {
    // The deal's draw leaves 39 tiles in the wall and 34 draws: five spare.
    SoloGame game = dealt(SoloHandMode::quick, SoloDifficulty::hard,
                          wallFor("123m 456m 789m 1p", kDeadDraws, "", false));
    ASSERT_EQ(game.wallCount() - game.drawsLeft(), 5);
    EXPECT_EQ(game.extendPrice(), 2);
    // An Extend gives 8 draws when the wall has that many to spare, as in the next test, but here
    // only 5. Afterwards draws and wall are both 39, so the next one is refused and neither
    // counted nor priced.
    const auto extension = game.extend();
    EXPECT_TRUE(extension.accepted);
    EXPECT_FALSE(extension.resumed);
    EXPECT_EQ(game.drawsLeft(), 34 + 5);
    EXPECT_EQ(game.extendsUsed(), 1);
    EXPECT_EQ(game.extendPrice(), 3);
    EXPECT_FALSE(game.canExtend());
    EXPECT_FALSE(game.extend().accepted);
    EXPECT_EQ(game.extendsUsed(), 1);
}

TEST(SoloExtend, ALostGamePlaysOnWithTheNextDraw) {
    auto wall = SoloTile::fullWall();
    MergeRNG rng(21);
    randomShuffle(rng, wall);
    SoloGame game = dealt(SoloHandMode::classic, SoloDifficulty::hard, wall);
    // The game is lost with the draw still due, so the hand has 13 tiles here. Extend only puts
    // the game back into play; the draw that follows brings the hand to 14.
    while (game.state() == SoloGameState::playing) {
        throwDrawn(game);
    }
    ASSERT_EQ(game.state(), SoloGameState::lost);
    ASSERT_TRUE(game.canExtend());
    const int wallBefore = game.wallCount();
    const auto extension = game.extend();
    EXPECT_TRUE(extension.resumed);
    EXPECT_EQ(game.drawsLeft(), 8);
    EXPECT_EQ(game.state(), SoloGameState::playing);
    EXPECT_NE(game.draw(false, false).outcome, Outcome::lost);
    EXPECT_EQ(game.wallCount(), wallBefore - 1);
    EXPECT_EQ(game.drawsLeft(), 7);
    EXPECT_EQ(game.hand().size(), 14u);
}

// 3, 3, 3, 4, 5 of circles read as the pair 3-3 and the run 3-4-5: the first two 3s are the pair.
TEST(SoloRoles, PairBeforeSetsThenFloatersAndBonusTiles) {
    const std::vector<SoloHandTile> row{
        {SoloGame::ID{1}, tile("3p")}, {SoloGame::ID{2}, tile("3p")}, {SoloGame::ID{3}, tile("3p")},
        {SoloGame::ID{4}, tile("4p")}, {SoloGame::ID{5}, tile("5p")}, {SoloGame::ID{6}, tile("9m")},
        {SoloGame::ID{7}, tile("2f")}};
    // The structure is written by hand, so the test depends on the role assignment alone and not
    // on which reading the analysis picks. Were the meld served first, the first 3 would be a meld
    // tile and the next two the pair.
    SoloHandStructure structure;
    structure.melds = {{tile("3p"), tile("4p"), tile("5p")}};
    structure.pair = {{tile("3p"), tile("3p")}};
    using R = SoloTileRole;
    EXPECT_EQ(tileRoles(row, structure),
              (std::vector<R>{R::pair, R::pair, R::meld, R::meld, R::meld, R::floater, R::bonus}));
}

TEST(SoloBot, DeclaresThenKongsThenThrowsTheAdvice) {
    using Kind = SoloBotMove::Kind;
    // A complete hand the player left waiting.
    SoloGame complete = quickGame("123m 456m 789m 1p", "1p");
    ASSERT_TRUE(complete.canDeclareWin());
    EXPECT_EQ(nextBotMove(complete).kind, Kind::declareWin);
    // Four of a kind twice: the lower kong first.
    SoloGame four = quickGame("1111m 2222m 56p", "8p");
    EXPECT_EQ(nextBotMove(four), (SoloBotMove{Kind::kong, tile("1m"), {}}));
    // Otherwise the advice.
    SoloGame plain = quickGame("123m 456m 789m 1p", "5z");
    // nextBotMove only names a move and leaves the game as it is, so the same tile can still be
    // thrown below.
    EXPECT_EQ(nextBotMove(plain), (SoloBotMove{Kind::discard, {}, *plain.recommendedDiscardID()}));
    // Nothing while no discard is due.
    ASSERT_TRUE(plain.discard(*plain.recommendedDiscardID()));
    EXPECT_EQ(nextBotMove(plain).kind, Kind::wait);
    // No kong without a draw left.
    while (four.drawsLeft() > 0) {
        throwDrawn(four);
    }
    // Both fours are still in the hand, as only drawn tiles were thrown, yet the bot passes over
    // them and falls back to the advised discard.
    EXPECT_EQ(nextBotMove(four).kind, Kind::discard);
}
