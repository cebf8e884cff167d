// Counter sums at the ends of the 64-bit range stop there instead of wrapping.
#include <gtest/gtest.h>

#include "foundation/rules/Counters.h"

using counters::kMaximum;
using counters::kMinimum;

// Runs saturatingAdd and saturatingMultiply over one table of operand pairs with both expected
// results. Sums are tried in both orders, products only as listed. kMinimum times -1 must give
// kMaximum, because the true product is one above it.
TEST(Counters, SumsAndProductsStopAtTheEndsOfTheRange) {
    struct Case {
        std::int64_t a;
        std::int64_t b;
        std::int64_t sum;
        std::int64_t product;
    };
    // 2^53 + 1 is the first whole number a double cannot hold, so arithmetic done through double
    // would miss the exact rows.
    constexpr std::int64_t kPastDoubles = (std::int64_t{1} << 53) + 1;
    const Case cases[] = {
        {2, 3, 5, 6},
        {kMaximum, 1, kMaximum, kMaximum},
        {kMaximum, kMaximum, kMaximum, kMaximum},
        {kMinimum, -1, kMinimum, kMaximum},
        {kMinimum, kMaximum, -1, kMinimum},
        {kMaximum, -1, kMaximum - 1, -kMaximum},
        {kPastDoubles, 1, kPastDoubles + 1, kPastDoubles},
        {kPastDoubles, 10000, kPastDoubles + 10000, kMaximum},
        {-kPastDoubles, 10000, -kPastDoubles + 10000, kMinimum},
        {0, kMinimum, kMinimum, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counters::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(counters::saturatingAdd(c.b, c.a), c.sum) << c.b << " + " << c.a;
        EXPECT_EQ(counters::saturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}
