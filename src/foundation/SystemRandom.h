#pragma once
// The operating system's secure random source, for every draw that need not be reproduced
// (unseeded boards, room rotation, bots, the seeds themselves). Tests replace it with a seeded
// word source so that such draws become deterministic too.

#include <cstdint>
#include <functional>

#include "foundation/rules/Random.h"

struct SystemRandomSource {
    std::uint64_t next();
};

namespace SystemRandom {
// Replaces the source of every later system draw; an empty function restores the real one.
void replaceForTests(std::function<std::uint64_t()> source);
}  // namespace SystemRandom

// A bounded integer 0 ..< n from the system source; n must be at least 1.
std::uint64_t randomBelow(std::uint64_t n);
