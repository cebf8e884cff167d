// The bot-play report, byte for byte: its lines, its number formats and its two shape sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "duel/rules/StatsReport.h"

namespace {

using duel::BoardResult;

// Builds one record from the fields the tests vary. The parameters run in another order than the
// record's fields, so finishedAt comes late here but goes first below. The last two values are the
// same for each board, and a test that needs another version sets appVersion afterwards.
BoardResult board(const std::string& outcome, const std::string& dimension,
                  const std::string& difficulty, const std::string& layout, std::int64_t reshuffles,
                  double finishedAt = 700000000.0, std::int64_t tilesLeft = 0) {
    return {finishedAt, outcome,   dimension, difficulty, layout,
            reshuffles, tilesLeft, 95,        "1.4 (57)"};
}

// Here n counts characters, not bytes: the line character takes several bytes in UTF-8, so the
// string is appended piece by piece.
std::string rule(int n) {
    std::string line;
    for (int i = 0; i < n; ++i) {
        line += "\u2500";
    }
    return line;
}

// The title with its spaces is 24 characters, so 9 + 24 + 9 gives the 42 of the closing rule. The
// heading ends in a line break and the closing does not, so a report ends without one.
const std::string kHeading = rule(9) + " WATCH BOT PLAY \u2014 STATS " + rule(9) + "\n";
const std::string kClosing = rule(42);

TEST(StatsReport, NoBoardsIsOneLineWithoutABreak) {
    EXPECT_EQ(duel::reportText({}), "[stats] no boards recorded");
}

TEST(StatsReport, OneClearedBoard) {
    const std::string expected = kHeading +
                                 "version:   1.4 (57)\n"
                                 "boards:    1 over 0 min\n"
                                 "cleared:   1\n"
                                 "ABANDONED: 0   (0.0%)  <- should be 0\n"
                                 "reshuffles: 3 total, 3.00 per board\n" +
                                 kClosing;
    // Three reshuffles stay below the five that make a board heavy and nothing was abandoned, so
    // both shape sections are left out, blank lines included.
    EXPECT_EQ(duel::reportText({board("cleared", "3D", "Hard", "Turtle", 3)}), expected);
}

TEST(StatsReport, AbandonedShapesLargestFirstAndHeavyBoards) {
    // Over 12 min 59 s: the minutes are cut, not rounded.
    const double start = 700000000.25;
    // The latest board, at start + 779, stands fifth and not last, so the span has to come from
    // the smallest and largest times, not from the ends of the list.
    const std::vector<BoardResult> results = {
        board("abandoned", "2D", "Easy", "Cross", 19, start, 12),
        board("cleared", "3D", "Medium", "Circle", 0, start + 100),
        board("abandoned", "3D", "Hard", "Turtle", 7, start + 200, 30),
        board("cleared", "2D", "Hard", "Square", 5, start + 300),
        board("abandoned", "3D", "Hard", "Turtle", 2, start + 779, 4),
        board("cleared", "3D", "Hard", "Pyramid", 1, start + 400),
    };
    // The reshuffles add up to 19 + 0 + 7 + 5 + 2 + 1 = 34, and 34 / 6 rounds to 5.67. The heavy
    // boards are those with 19, 7 and exactly 5, cleared or not. Turtle was abandoned twice but is
    // heavy once, as its other board took 2. Shapes with equal counts are expected in name order:
    // Square precedes Turtle although it comes later in the input.
    const std::string expected = kHeading +
                                 "version:   1.4 (57)\n"
                                 "boards:    6 over 12 min\n"
                                 "cleared:   3\n"
                                 "ABANDONED: 3   (50.0%)  <- should be 0\n"
                                 "reshuffles: 34 total, 5.67 per board\n"
                                 "\n"
                                 "ABANDONED BY SHAPE \u2014 this is where to look:\n"
                                 "  2\u00d7  3D Hard Turtle\n"
                                 "  1\u00d7  2D Easy Cross\n"
                                 "\n"
                                 "boards needing \u22655 reshuffles: 3\n"
                                 "  1\u00d7  2D Easy Cross\n"
                                 "  1\u00d7  2D Hard Square\n"
                                 "  1\u00d7  3D Hard Turtle\n" +
                                 kClosing;
    EXPECT_EQ(duel::reportText(results), expected);
}

TEST(StatsReport, HeavySectionCountsEveryBoardButListsFiveShapes) {
    std::vector<BoardResult> results;
    for (const char* layout :
         {"Square", "Turtle", "Fortress", "Circle", "Cross", "Butterfly", "Pyramid"}) {
        // Seven different shapes with 6 reshuffles each give 7 heavy boards and 42 reshuffles, two
        // more shapes than the section lists.
        results.push_back(board("cleared", "2D", "Medium", layout, 6));
    }
    const std::string text = duel::reportText(results);
    const std::string section = "\nboards needing \u22655 reshuffles: 7\n";
    const auto at = text.find(section);
    // This has to stop the test: with npos the substr below would start at a meaningless offset.
    ASSERT_NE(at, std::string::npos) << text;
    const std::string lines = text.substr(at + section.size());
    // After the section's heading come just the shape lines and the closing rule. The rule has no
    // line break, so the breaks count the shapes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5) << lines;
    EXPECT_NE(text.find("reshuffles: 42 total, 6.00 per board\n"), std::string::npos);
}

TEST(StatsReport, OtherOutcomesCountOnlyInTheTotal) {
    // Outcomes are compared exactly, so "Cleared" is not "cleared". The two odd records still
    // count as boards and their reshuffles still add up: 1 / 3 reads 0.33.
    const std::vector<BoardResult> results = {
        board("cleared", "2D", "Easy", "Square", 0),
        board("Cleared", "2D", "Easy", "Square", 0),
        board("gave up", "2D", "Easy", "Square", 1),
    };
    const std::string expected = kHeading +
                                 "version:   1.4 (57)\n"
                                 "boards:    3 over 0 min\n"
                                 "cleared:   1\n"
                                 "ABANDONED: 0   (0.0%)  <- should be 0\n"
                                 "reshuffles: 1 total, 0.33 per board\n" +
                                 kClosing;
    EXPECT_EQ(duel::reportText(results), expected);
}

TEST(StatsReport, VersionIsTheLastRecordsAndTimeSpansTheEarliestToTheLatest) {
    // From 59.9 s before the base time to three hours after it is 180 min 59.9 s, cut to 180. The
    // 1.5 record is the latest by time but first in the list, so the expected 1.4 shows that
    // position decides the version.
    auto late = board("abandoned", "2D", "Easy", "Cross", 0, 700000000.0 + 3 * 3600);
    late.appVersion = "1.5 (60)";
    auto early = board("abandoned", "2D", "Easy", "Cross", 0, 700000000.0 - 59.9);
    const std::string text = duel::reportText({late, early, board("x", "2D", "Easy", "Cross", 0)});
    EXPECT_NE(text.find("version:   1.4 (57)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("boards:    3 over 180 min\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ABANDONED: 2   (66.7%)  <- should be 0\n"), std::string::npos) << text;
}

TEST(StatsReport, HugeCountsFromAFileDoNotOverflow) {
    // Twice the largest signed value is 2^64 - 2, too big for int64 but within uint64. The average
    // after the total is not checked.
    const auto big = std::numeric_limits<std::int64_t>::max();
    const std::string text = duel::reportText({board("cleared", "2D", "Easy", "Cross", big),
                                               board("cleared", "2D", "Easy", "Cross", big)});
    EXPECT_NE(text.find("reshuffles: 18446744073709551614 total, "), std::string::npos) << text;
}

TEST(StatsReport, GroupsKeepTheInputOrder) {
    // The differing reshuffle counts make a and b unequal, so comparing the vectors also checks
    // their order. Their outcomes differ too, yet they share a group: the key is dimension,
    // difficulty and layout.
    const auto a = board("cleared", "3D", "Hard", "Turtle", 1);
    const auto b = board("abandoned", "3D", "Hard", "Turtle", 2);
    const auto c = board("cleared", "2D", "Hard", "Turtle", 3);
    const auto groups = duel::groupByShape({a, c, b});
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups.at("3D Hard Turtle"), (std::vector<BoardResult>{a, b}));
    EXPECT_EQ(groups.at("2D Hard Turtle"), (std::vector<BoardResult>{c}));
}

TEST(StatsReport, VersionPartsReadQuestionMarksWhenMissing) {
    // Each missing part gets its own question mark, so a known version stays readable without its
    // build.
    EXPECT_EQ(duel::formatAppVersion("1.4", "57"), "1.4 (57)");
    EXPECT_EQ(duel::formatAppVersion("1.4", std::nullopt), "1.4 (?)");
    EXPECT_EQ(duel::formatAppVersion(std::nullopt, std::nullopt), "? (?)");
}

}  // namespace
