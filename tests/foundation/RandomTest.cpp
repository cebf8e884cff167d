// The generators must produce the same words on every machine: both duel sides deal from them.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "foundation/rules/Random.h"

namespace {

// Counts the words drawn, to check how many each operation consumes.
template <class G>
struct Counting {
    G inner;
    int words = 0;
    std::uint64_t next() {
        ++words;
        return inner.next();
    }
};

// Replays fixed words.
struct Scripted {
    std::vector<std::uint64_t> words;
    std::size_t at = 0;
    std::uint64_t next() { return words.at(at++); }
};

}  // namespace

TEST(MergeRNG, StandardSplitMix64SequenceFromZero) {
    MergeRNG rng(0);
    const std::uint64_t expected[] = {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL,
                                      0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL,
                                      0x1b39896a51a8749bULL};
    for (std::uint64_t word : expected) {
        EXPECT_EQ(rng.next(), word);
    }
}

TEST(SeededRandomNumberGenerator, StateIsFirstFourSplitMixOutputs) {
    for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        MergeRNG mix(seed);
        const auto rng = SeededRandomNumberGenerator::fromSeed(seed);
        for (std::uint64_t word : rng.state) {
            EXPECT_EQ(word, mix.next()) << "seed " << seed;
        }
    }
}

TEST(SeededRandomNumberGenerator, ReferenceSequences) {
    struct Case {
        std::uint64_t seed;
        std::vector<std::uint64_t> words;
    };
    const Case cases[] = {
        {0,
         {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL,
          0x6aa594f1262d2d2cULL, 0xbba5ad4a1f842e59ULL}},
        {42, {0x15780b2e0c2ec716ULL, 0x6104d9866d113a7eULL, 0xae17533239e499a1ULL}},
        {0xFFFFFFFFFFFFFFFFULL,
         {0x8f5520d52a7ead08ULL, 0xc476a018caa1802dULL, 0x81de31c0d260469eULL}},
    };
    for (const Case& c : cases) {
        auto rng = SeededRandomNumberGenerator::fromSeed(c.seed);
        for (std::uint64_t word : c.words) {
            EXPECT_EQ(rng.next(), word) << "seed " << c.seed;
        }
    }
}

TEST(SeededRandomNumberGenerator, XoshiroStepOnSmallState) {
    // The published xoshiro256** outputs for the state {1, 2, 3, 4}.
    SeededRandomNumberGenerator rng({1, 2, 3, 4});
    EXPECT_EQ(rng.next(), 11520u);
    EXPECT_EQ(rng.next(), 0u);
    EXPECT_EQ(rng.next(), 1509978240u);
}

TEST(SeededRandomNumberGenerator, SameSeedSameSequence) {
    auto a = SeededRandomNumberGenerator::fromSeed(987654321);
    auto b = SeededRandomNumberGenerator::fromSeed(987654321);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.next(), b.next());
    }
}

TEST(SeededRandomNumberGenerator, DuelReferenceDrawsFromSeedZero) {
    // Both sides of a duel deal from these draws; any change to them changes the boards.
    auto draws = SeededRandomNumberGenerator::fromSeed(0);
    std::vector<std::uint64_t> below10;
    for (int i = 0; i < 8; ++i) {
        below10.push_back(randomBounded(draws, 10));
    }
    EXPECT_EQ(below10, (std::vector<std::uint64_t>{6, 7, 1, 4, 7, 9, 4, 5}));

    auto shuffler = SeededRandomNumberGenerator::fromSeed(0);
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    randomShuffle(shuffler, list);
    EXPECT_EQ(list, (std::vector<int>{6, 7, 2, 5, 8, 9, 1, 4, 3, 0}));
}

TEST(SeededRandomNumberGenerator, CopyIsAnIndependentSequence) {
    auto original = SeededRandomNumberGenerator::fromSeed(5);
    const auto before = original;
    auto copy = original;
    for (int i = 0; i < 10; ++i) {
        copy.next();
    }
    EXPECT_EQ(original, before);

    // Shuffling one element draws nothing either.
    std::vector<int> one{1};
    randomShuffle(original, one);
    EXPECT_EQ(original, before);
}

TEST(RandomBounded, ReferenceDrawsAndWordCounts) {
    auto rng = SeededRandomNumberGenerator::fromSeed(42);
    const std::uint64_t bounds[] = {144, 143, 10, 2, 1, 1000000007};
    const std::uint64_t expected[] = {12, 54, 6, 1, 0, 769739465};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(randomBounded(rng, bounds[i]), expected[i]);
    }

    Counting<MergeRNG> counting{MergeRNG(3)};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(randomBounded(counting, 1), 0u);
    }
    EXPECT_EQ(counting.words, 100);  // n = 1 still consumes one word
}

TEST(RandomBounded, RejectsOnlyBelowThreshold) {
    // n = 3: threshold (2^64 - 3) mod 3 = 1. A word whose product has low half 0 is rejected.
    Scripted words{{0, 0x5555555555555556ULL}};
    EXPECT_EQ(randomBounded(words, 3), 1u);
    EXPECT_EQ(words.at, 2u);
    // Low half below n but not below the threshold is accepted at once.
    Scripted accepted{{0xAAAAAAAAAAAAAAAAULL}};  // * 3 = 0x1_FFFF...FE: low half is huge
    EXPECT_EQ(randomBounded(accepted, 3), 1u);
    EXPECT_EQ(accepted.at, 1u);
}

TEST(RandomShuffle, ForwardFisherYatesReference) {
    auto rng = SeededRandomNumberGenerator::fromSeed(7);
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    randomShuffle(rng, list);
    EXPECT_EQ(list, (std::vector<int>{7, 3, 8, 9, 1, 4, 6, 0, 2, 5}));
}

TEST(RandomShuffle, ConsumesOneDrawPerPosition) {
    struct Case {
        std::size_t size;
        int words;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{144, 143}}) {
        Counting<MergeRNG> counting{MergeRNG(11)};
        std::vector<int> list(c.size, 0);
        randomShuffle(counting, list);
        EXPECT_EQ(counting.words, c.words) << "size " << c.size;
    }
}

TEST(RandomElement, EmptyListHasNone) {
    MergeRNG rng(1);
    EXPECT_FALSE(randomElement(rng, std::vector<int>{}).has_value());
    EXPECT_EQ(rng, MergeRNG(1));  // nothing drawn
    const std::vector<int> one{5};
    EXPECT_EQ(randomElement(rng, one), 5);
}

TEST(RandomInRange, OffsetsTheBoundedDraw) {
    auto a = SeededRandomNumberGenerator::fromSeed(42);
    auto b = SeededRandomNumberGenerator::fromSeed(42);
    EXPECT_EQ(randomInRange(a, -5, 139), -5 + static_cast<int>(randomBounded(b, 144)));
}

TEST(RandomFloats, HalfOpenReferenceAndBounds) {
    MergeRNG rng(123);
    EXPECT_DOUBLE_EQ(randomHalfOpen(rng, 0.0, 1.0), 0.8940221720713785);
    EXPECT_DOUBLE_EQ(randomHalfOpen(rng, 0.0, 1.0), 0.06993576965554338);
    MergeRNG five(5);
    EXPECT_DOUBLE_EQ(randomHalfOpen(five, 2.0, 10.0), 2.8076654007753294);

    // The largest word maps just below 1; the half-open draw never returns b.
    Scripted top{{~0ULL}};
    EXPECT_LT(randomHalfOpen(top, 0.0, 1.0), 1.0);
}

TEST(RandomFloats, ClosedRangeReachesItsTop) {
    // bounded(2^53 + 1) = 2^53 needs the high half of x * (2^53 + 1) to be 2^53: x = 2^64 - 1.
    Scripted top{{~0ULL}};
    EXPECT_EQ(randomClosed(top, 2.0, 3.0), 3.0);
    // x = 2^11 - 1: the product stays below 2^64 (high half 0) with a low half above the threshold.
    Scripted bottom{{2047}};
    EXPECT_EQ(randomClosed(bottom, 2.0, 3.0), 2.0);
}
