// The level table: the settings sheet stores the raw values and the deal reads its parameters.
#include <gtest/gtest.h>

#include "match/rules/TripleMatchDifficulty.h"

using D = TripleMatchDifficulty;

// Checks the mapping both ways: each level's raw text must read back as the same level, and a text
// that matches none exactly must give an empty result.
TEST(TripleMatchDifficulty, RawValuesExactMatchOnly) {
    EXPECT_EQ(rawValue(D::easy), "Easy");
    EXPECT_EQ(rawValue(D::medium), "Medium");
    EXPECT_EQ(rawValue(D::hard), "Hard");
    EXPECT_EQ(rawValue(D::expert), "Expert");
    for (D d : kAllTripleMatchDifficulties) {
        EXPECT_EQ(tripleMatchDifficultyFromRaw(rawValue(d)), d);
    }
    // "easy" and "EXPERT" rule out case folding, and "Medium " with its trailing space rules out
    // trimming.
    for (const char* foreign : {"easy", "EXPERT", "Medium ", "", "Insane"}) {
        EXPECT_FALSE(tripleMatchDifficultyFromRaw(foreign)) << foreign;
    }
    EXPECT_EQ(kAllTripleMatchDifficulties.front(), D::easy);
    EXPECT_EQ(kAllTripleMatchDifficulties.back(), D::expert);
}

TEST(TripleMatchDifficulty, Subtitles) {
    EXPECT_STREQ(subtitleKey(D::easy), "2 layers, 8 kinds, 7-slot tray");
    EXPECT_STREQ(subtitleKey(D::medium), "3 layers, 14 kinds, 3 undos");
    EXPECT_STREQ(subtitleKey(D::hard), "4 layers, 20 kinds, 6-slot tray");
    EXPECT_STREQ(subtitleKey(D::expert), "34 kinds, 5-slot tray, no undo");
}

TEST(TripleMatchDifficulty, Table) {
    // An empty optional means no limit, which is not the same as Expert's 0 undos.
    const std::optional<int> unlimited;
    // The values are positional: tray slots, undos, hints, kinds, layers, shuffles, pending limit,
    // three-top rule.
    EXPECT_EQ(rulesFor(D::easy), (TripleMatchRules{7, unlimited, unlimited, 8, 2, 2, 4, false}));
    EXPECT_EQ(rulesFor(D::medium), (TripleMatchRules{7, 3, 3, 14, 3, 1, 5, false}));
    EXPECT_EQ(rulesFor(D::hard), (TripleMatchRules{6, 1, 2, 20, 4, 1, 4, true}));
    EXPECT_EQ(rulesFor(D::expert), (TripleMatchRules{5, 0, 1, 34, 4, 1, 4, true}));
    // The pending limit stays below every tray, so the construction line can never lose.
    for (D d : kAllTripleMatchDifficulties) {
        // Expert is the tightest row: a limit of 4 against 5 slots.
        EXPECT_LT(rulesFor(d).pendingLimit, rulesFor(d).trayCapacity);
    }
}
