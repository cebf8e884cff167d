#pragma once
// The game's deterministic generators and the drawing operations shared by every mode.
//
// Two machines agree on a seeded board only if they consume the same words in the same way, so
// every draw goes through the operations below and never through the standard library's
// distributions or std::shuffle (their output differs between standard libraries).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

// Anything with `std::uint64_t next()` can feed the drawing operations.
template <class G>
concept WordSource = requires(G g) {
    { g.next() } -> std::same_as<std::uint64_t>;
};

// SplitMix64's finaliser, shared by both generators.
constexpr std::uint64_t splitMixFinalize(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

// SplitMix64 over one word: Bump's spawns, the Classic table deals and the Match piles.
struct MergeRNG {
    std::uint64_t state = 0;

    constexpr MergeRNG() = default;
    constexpr explicit MergeRNG(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t next() {
        state += kGoldenGamma;
        return splitMixFinalize(state);
    }

    friend constexpr bool operator==(const MergeRNG&, const MergeRNG&) = default;
};

// xoshiro256** over four words: seeded Connect boards, identical on both sides of a duel.
struct SeededRandomNumberGenerator {
    std::array<std::uint64_t, 4> state{};

    constexpr SeededRandomNumberGenerator() = default;
    constexpr explicit SeededRandomNumberGenerator(std::array<std::uint64_t, 4> words)
        : state(words) {}

    // The state is the first four outputs of a MergeRNG started from the same seed.
    static constexpr SeededRandomNumberGenerator fromSeed(std::uint64_t seed) {
        MergeRNG mix(seed);
        std::array<std::uint64_t, 4> words{};
        for (auto& w : words) {
            w = mix.next();
        }
        return SeededRandomNumberGenerator(words);
    }

    constexpr std::uint64_t next() {
        auto& s = state;
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }

    friend constexpr bool operator==(const SeededRandomNumberGenerator&,
                                     const SeededRandomNumberGenerator&) = default;

private:
    static constexpr std::uint64_t rotl(std::uint64_t v, int k) {
        return (v << k) | (v >> (64 - k));
    }
};

// A bounded integer in 0 ..< n by multiply-and-reject (Lemire). One word is consumed unless the
// low half of the product falls below the rejection threshold. n must be at least 1.
template <WordSource G>
constexpr std::uint64_t randomBounded(G& g, std::uint64_t n) {
    unsigned __int128 m = static_cast<unsigned __int128>(g.next()) * n;
    auto low = static_cast<std::uint64_t>(m);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;  // (2^64 - n) mod n
        while (low < threshold) {
            m = static_cast<unsigned __int128>(g.next()) * n;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

// An integer in lo ..< hi; the range must not be empty.
template <WordSource G, std::integral T>
constexpr T randomInRange(G& g, T lo, T hi) {
    const auto width = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    return static_cast<T>(static_cast<std::uint64_t>(lo) + randomBounded(g, width));
}

// The index of a random element, none for an empty list.
template <WordSource G>
constexpr std::optional<std::size_t> randomIndex(G& g, std::size_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(randomBounded(g, count));
}

template <WordSource G, class List>
constexpr auto randomElement(G& g, const List& list)
    -> std::optional<std::decay_t<decltype(*std::begin(list))>> {
    const auto index = randomIndex(g, static_cast<std::size_t>(std::size(list)));
    if (!index) {
        return std::nullopt;
    }
    return *(std::begin(list) + static_cast<std::ptrdiff_t>(*index));
}

// Forward Fisher-Yates: bounds c, c - 1, ..., 2; no draw for fewer than two elements.
template <WordSource G, class List>
constexpr void randomShuffle(G& g, List& list) {
    const auto count = static_cast<std::size_t>(std::size(list));
    auto first = std::begin(list);
    for (std::size_t i = 0; count - i > 1; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(randomBounded(g, count - i));
        if (j != i) {
            using std::swap;
            swap(*(first + static_cast<std::ptrdiff_t>(i)),
                 *(first + static_cast<std::ptrdiff_t>(j)));
        }
    }
}

inline constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << 53) - 1;
inline constexpr double kUnit53 = 1.0 / 9007199254740992.0;  // 2^-53

// A double in [a, b); a < b and b - a finite. Never returns b.
template <WordSource G>
constexpr double randomHalfOpen(G& g, double a, double b) {
    for (;;) {
        const double u = static_cast<double>(g.next() & kMantissaMask) * kUnit53;
        const double v = u * (b - a) + a;
        if (v != b) {
            return v;
        }
    }
}

// A double in [a, b]; b itself is one of the 2^53 + 1 outcomes.
template <WordSource G>
constexpr double randomClosed(G& g, double a, double b) {
    const std::uint64_t k = randomBounded(g, kMantissaMask + 2);
    if (k == kMantissaMask + 1) {
        return b;
    }
    return static_cast<double>(k) * kUnit53 * (b - a) + a;
}
