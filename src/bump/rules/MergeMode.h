#pragma once
// The kind of a Bump game: Classic (play on, 8 Wan wins), one Journey level (a goal, maybe a move
// limit, stars), or Zen (never lost, free Undo and Hint).

#include <cstdint>
#include <optional>

#include "bump/rules/Journey.h"

struct MergeMode {
    enum class Kind { classic = 0, journey = 1, zen = 2 };

    Kind kind = Kind::classic;
    // The board side of Classic and Zen; a Journey game plays on its level's board.
    int side = 4;
    std::optional<MergeLevelSpec> level;

    static MergeMode classic(int n) { return {Kind::classic, n, std::nullopt}; }
    static MergeMode journey(const MergeLevelSpec& spec) {
        return {Kind::journey, spec.board, spec};
    }
    static MergeMode zen(int n) { return {Kind::zen, n, std::nullopt}; }

    bool isClassic() const { return kind == Kind::classic; }
    bool isJourney() const { return kind == Kind::journey; }
    bool isZen() const { return kind == Kind::zen; }

    int boardSide() const { return level ? level->board : side; }
    // The tile the screens show as the goal: the level's goal in Journey, 8 Wan otherwise.
    std::int64_t goalLevel() const { return level ? level->goal : kMergeWinLevel; }

    friend bool operator==(const MergeMode&, const MergeMode&) = default;
};
