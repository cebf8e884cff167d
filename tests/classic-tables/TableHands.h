#pragma once
// Tables set up by hand: a dealt hand whose hidden hands, turn and wall ends are then replaced,
// so that a case shows only the tiles it is about. Hands are written in the players' notation of
// the Solo tests ("123m 55z").

#include <initializer_list>
#include <string>
#include <string_view>

#include "classic-solo/TileNotation.h"
#include "classic-tables/rules/SoloDuelMatch.h"
#include "classic-tables/rules/SoloFourMatch.h"

// A hand of the table with the given hidden hands (sorted here), no bonus tiles, the given seat
// to move. The seat to move is in the discard phase when its hand holds a tile more than a
// waiting hand, otherwise it decides (two players) or draws (four players).
template <class Match>
Match tableOf(std::initializer_list<std::string_view> hands, int turn, int groups) {
    Match match;
    if constexpr (Match::kSeats == 2) {
        match = Match::deal(7, groups, 70, 0);
    } else {
        match = Match::deal(7, groups, 0);
    }
    int seat = 0;
    for (std::string_view hand : hands) {
        auto& s = match.seats[static_cast<std::size_t>(seat++)];
        s.concealed = tiles(hand);
        sortTiles(s.concealed);
        s.bonus.clear();
    }
    match.turn = turn;
    const auto& mover = match.seats[static_cast<std::size_t>(turn)];
    const bool holdsExtra = static_cast<int>(mover.concealed.size()) == 3 * groups + 2;
    if constexpr (Match::kSeats == 2) {
        match.phase = holdsExtra ? SoloDuelStage::discard : SoloDuelStage::decide;
    } else {
        match.phase = holdsExtra ? SoloFourStage::discard : SoloFourStage::draw;
    }
    return match;
}

// Writes tiles into the wall from the front onwards, or from the back downwards.
template <class Match>
void placeFront(Match& match, std::string_view notation) {
    const auto list = tiles(notation);
    for (std::size_t i = 0; i < list.size(); ++i) {
        match.wall[static_cast<std::size_t>(match.front) + i] = list[i];
    }
}
template <class Match>
void placeBack(Match& match, std::string_view notation) {
    const auto list = tiles(notation);
    for (std::size_t i = 0; i < list.size(); ++i) {
        match.wall[static_cast<std::size_t>(match.back) - i] = list[i];
    }
}
