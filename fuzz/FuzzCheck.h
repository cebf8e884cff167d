/*
 * Prints the failed condition with its place to stderr, then aborts, even in builds that define
 * NDEBUG.
 */
#pragma once
// A property a fuzz input broke: the fuzzer keeps the input and stops.
#include <cstdio>
#include <cstdlib>

// The do-while makes the macro one statement, so it can stand unbraced before an else.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
