#pragma once
// What the rule tests check a move with, over the tables set up by hand of TableHands.h.

#include <gtest/gtest.h>

#include <ostream>

#include "TableHands.h"

inline std::ostream& operator<<(std::ostream& out, SoloRefusal refusal) {
    return out << refusalReason(refusal);
}

// Applies a move that must be refused for the given reason and checks that nothing changed.
template <class Match, class Action>
void expectRefused(Match& match, const Action& action, int seat, SoloRefusal why) {
    const Match before = match;
    const SoloMoveResult result = match.apply(action, seat);
    EXPECT_FALSE(result) << rawName(action.kind) << " by seat " << seat;
    EXPECT_EQ(result.refusal(), std::optional(why)) << rawName(action.kind) << " by seat " << seat;
    EXPECT_TRUE(match == before) << "a refused " << rawName(action.kind) << " changed the hand";
}

template <class Match, class Action>
void expectApplied(Match& match, const Action& action, int seat) {
    const SoloMoveResult result = match.apply(action, seat);
    ASSERT_TRUE(result) << rawName(action.kind) << " by seat " << seat << " refused: "
                        << refusalReason(result.refusal().value_or(SoloRefusal::handOver));
}
