#pragma once
// Stored counters (the Orb balance, the visit streak, experience, win counts) are signed 64-bit
// values read back from the user's defaults, where anything may stand. Sums stop at the ends of
// the range instead of wrapping, so a near-maximum count never turns negative.

#include <cstdint>
#include <limits>

namespace counters {

inline constexpr std::int64_t kMaximum = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kMinimum = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? kMaximum : kMinimum;
    }
    return sum;
}

constexpr std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? kMinimum : kMaximum;
    }
    return product;
}

}  // namespace counters
