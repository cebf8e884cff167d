// The score card's arithmetic and its breakdown lines, read as English text.
#include <gtest/gtest.h>

#include "classic-solo/rules/SoloScore.h"

namespace {

SoloScoreItem item(const char* name, std::int64_t faan, std::int64_t points) {
    return {SoloText::localized(name), faan, points};
}

// Flattens each line to its English name and value, so whole cards can be compared as plain string
// pairs.
std::vector<std::pair<std::string, std::string>> lines(const SoloScore& score) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& line : score.breakdownLines()) {
        out.emplace_back(line.name.english(), line.value.english());
    }
    return out;
}

using Lines = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// Base points are 20 doubled once per faan, up to 10 faan: 1 faan gives 40, 10 give 20 × 1024 =
// 20480, and 7 + 6 = 13 give the same. Items worth points are added after the doubling, so 2 faan
// and 30 points make 20 × 4 + 30 = 110, not 50 × 4.
TEST(SoloScore, PointArithmetic) {
    EXPECT_EQ(basePoints(SoloScore{}), 20);
    EXPECT_EQ(basePoints(SoloScore{{item("A", 1, 0)}, 1.0, {}}), 40);
    EXPECT_EQ(basePoints(SoloScore{{item("A", 10, 0)}, 1.0, {}}), 20480);
    EXPECT_EQ(basePoints(SoloScore{{item("A", 7, 0), item("B", 6, 0)}, 1.0, {}}), 20480);
    EXPECT_EQ(totalPoints(SoloScore{{item("A", 2, 0), item("B", 0, 30)}, 1.0, {}}), 110);
}

TEST(SoloScore, BreakdownLines) {
    struct Case {
        SoloScore score;
        Lines expected;
    };
    // The order is fixed: faan items, their sum with the base points, point items, then the
    // multiplier. The sum line shows the value before points and multiplier, so 3 faan reads 20 ×
    // 8 = 160 even with 20 points and ×1.6 to come. A multiplier of 1.0 without a label gets no
    // line, and LIMIT appears from 10 faan on.
    const Case cases[] = {
        {SoloScore{}, {{"Chicken hand 雞糊 · 0 faan", "20"}}},
        {SoloScore{{item("A", 3, 0), item("B", 0, 20)}, 1.6, SoloText::verbatim("L")},
         {{"A", "+3 faan"}, {"3 faan → ×8", "160"}, {"B", "+20"}, {"L", "×1.60"}}},
        {SoloScore{{item("A", 7, 0), item("B", 5, 0)}, 1.0, {}},
         {{"A", "+7 faan"}, {"B", "+5 faan"}, {"12 faan · LIMIT → ×1024", "20480"}}},
        {SoloScore{{item("A", 9, 0)}, 1.0, {}}, {{"A", "+9 faan"}, {"9 faan → ×512", "10240"}}},
        {SoloScore{{item("A", 10, 0)}, 1.0, {}},
         {{"A", "+10 faan"}, {"10 faan · LIMIT → ×1024", "20480"}}},
        // An item with both faan and points is listed twice.
        {SoloScore{{item("Both", 1, 5)}, 1.0, {}},
         {{"Both", "+1 faan"}, {"1 faan → ×2", "40"}, {"Both", "+5"}}},
        {SoloScore{{}, 0.9, SoloText::verbatim("Easy")},
         {{"Chicken hand 雞糊 · 0 faan", "20"}, {"Easy", "×0.90"}}},
        {SoloScore{{}, 2.005, SoloText::verbatim("M")},
         {{"Chicken hand 雞糊 · 0 faan", "20"}, {"M", "×2.00"}}},  // 2.005 is just below
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines(c.score), c.expected);
    }
}

// The faan and total lines are looked up in the language tables; numbers and item names are
// not looked up again.
TEST(SoloScore, WhichLineTextsAreLookedUp) {
    const SoloScore score{{{SoloText::localized("A"), 2, 4}}, 1.5, SoloText::localized("L")};
    const auto all = score.breakdownLines();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].value, SoloText::localized("+%lld faan", {SoloTextValue::integer(2)}));
    EXPECT_EQ(all[1].name, SoloText::localized("%lld faan → ×%lld", {SoloTextValue::integer(2),
                                                                     SoloTextValue::integer(4)}));
    EXPECT_FALSE(all[1].value.lookedUp);
    EXPECT_FALSE(all[2].value.lookedUp);
    EXPECT_EQ(all[3].name, SoloText::localized("L"));
    EXPECT_FALSE(all[3].value.lookedUp);
}

TEST(SoloText, EnglishForm) {
    EXPECT_EQ(
        SoloText::localized("%@ triplet 箭刻", {SoloTextValue::localized("Red 中")}).english(),
        "Red 中 triplet 箭刻");
    EXPECT_EQ(SoloText::localized("%lld faan → ×%lld",
                                  {SoloTextValue::integer(3), SoloTextValue::integer(8)})
                  .english(),
              "3 faan → ×8");
    // Verbatim text is never treated as a format, so the placeholder comes back unchanged.
    EXPECT_EQ(SoloText::verbatim("%lld").english(), "%lld");
}
