#pragma once
// Counters never wrap: an overflow is a programming error and ends the program.

#include <cstdint>
#include <cstdlib>

inline std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        std::abort();
    }
    return sum;
}
