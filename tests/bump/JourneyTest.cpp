// The Journey's fixed content: the home screen's map, the goal card and the stars all read it.
#include <gtest/gtest.h>

#include <string>

#include "bump/rules/Journey.h"

TEST(Journey, FifteenLevelsInOrder) {
    struct Row {
        // Ids count from 1 but chapters from 0, because the chapter also serves as the index into
        // MergeChapter::all() below.
        int id, chapter, board;
        std::int64_t goal;
        // Empty means that the level has no move limit, which differs from a limit of 0.
        std::optional<std::int64_t> moveLimit;
        std::int64_t par;
    };
    const std::optional<std::int64_t> none;
    const Row expected[] = {
        {1, 0, 4, 5, none, 12},    {2, 0, 4, 7, none, 42},     {3, 0, 4, 8, 150, 82},
        {4, 0, 4, 9, none, 156},   {5, 1, 5, 9, 300, 166},     {6, 1, 5, 10, none, 328},
        {7, 1, 5, 10, 400, 300},   {8, 1, 5, 11, none, 624},   {9, 2, 4, 9, 200, 156},
        {10, 2, 4, 10, none, 280}, {11, 2, 4, 10, 400, 280},   {12, 2, 4, 10, 300, 270},
        {13, 3, 5, 11, 800, 600},  {14, 3, 5, 12, none, 1210}, {15, 3, 5, 13, none, 2120},
    };
    const auto levels = MergeLevelSpec::all();
    // A fatal check, since the loop indexes the expected rows by the position in levels and would
    // read past them if there were more levels.
    ASSERT_EQ(levels.size(), std::size(expected));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Row& row = expected[i];
        // Whole specs are compared, so a change to one field is enough to fail the row, and the
        // trace names its id.
        EXPECT_EQ(levels[i], (MergeLevelSpec{row.id, row.chapter, row.board, row.goal,
                                             row.moveLimit, row.par}))
            << "level " << row.id;
        // Every level plays on its chapter's board.
        EXPECT_EQ(levels[i].board,
                  MergeChapter::all()[static_cast<std::size_t>(row.chapter)].board);
    }
}

TEST(Journey, LevelsById) {
    // Together with the table above this pins the win level at 12; level 15 asks for 13, one step
    // beyond it.
    EXPECT_EQ(MergeLevelSpec::withId(14)->goal, kMergeWinLevel);
    EXPECT_EQ(MergeLevelSpec::withId(3)->moveLimit, 150);
    // Ids run from 1 to 15, and the lookup answers with an empty optional just outside both ends.
    EXPECT_FALSE(MergeLevelSpec::withId(0).has_value());
    EXPECT_FALSE(MergeLevelSpec::withId(16).has_value());
}

TEST(Journey, FourChapters) {
    const std::tuple<std::string, std::string, int> expected[] = {
        {"First Steps", "初试", 4},
        {"Five Squares", "五方", 5},
        {"The Narrow Road", "窄路", 4},
        {"The Long Road", "长路", 5},
    };
    const auto chapters = MergeChapter::all();
    ASSERT_EQ(chapters.size(), std::size(expected));
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Names are copied into strings so that the tuples compare by text. Order matters too, as
        // levels refer to chapters by index.
        EXPECT_EQ(std::tuple(std::string(chapters[i].name), std::string(chapters[i].chineseName),
                             chapters[i].board),
                  expected[i]);
    }
}

TEST(Journey, SuitBonuses) {
    const std::pair<MergeSuit, std::int64_t> bonuses[] = {{MergeSuit::bing, 0},
                                                          {MergeSuit::bamboo, 1},
                                                          {MergeSuit::wan, 2},
                                                          {MergeSuit::wind, 3},
                                                          {MergeSuit::dragon, 3}};
    // Wind and dragon share the top bonus of 3, so the bonus does not identify the suit; the raw
    // value in the message does.
    for (const auto& [suit, orbs] : bonuses) {
        EXPECT_EQ(mergeSuitBonus(suit), orbs) << mergeSuitRaw(suit);
    }
}
