#pragma once
// Where a board's random draws come from: the board's own seeded generator when it was dealt from
// a seed (its state advances in place, so the board keeps the advanced state), or an outside word
// source otherwise (the system source in the game, a fixed sequence in tests).

#include <cstdint>
#include <functional>
#include <utility>

#include "connect/rules/ConnectTypes.h"
#include "foundation/rules/Random.h"

namespace connect {

class DrawSource {
public:
    explicit DrawSource(SeededRandomNumberGenerator& seeded) : m_seeded(&seeded) {}
    explicit DrawSource(std::function<std::uint64_t()> words) : m_words(std::move(words)) {}

    std::uint64_t next() { return m_seeded != nullptr ? m_seeded->next() : m_words(); }

private:
    SeededRandomNumberGenerator* m_seeded = nullptr;
    std::function<std::uint64_t()> m_words;
};

// Makes the identity of each newly dealt tile.
using TileIdSource = std::function<TileId()>;

}  // namespace connect
