#pragma once
// What the duel manager and spectate tests share: a main board to copy settings from, the next
// seed of a duel chosen by the test, a bot that never moves, and running a race to its end on
// the virtual clock.

#include <functional>
#include <memory>

#include "duel/BotFixture.h"
#include "duel/DuelManager.h"

namespace duel::testing {

// The main Connect board whose settings a duel copies.
inline std::unique_ptr<DivozizViewModel> mainBoard(Difficulty difficulty = Difficulty::easy,
                                                   LayoutType layout = LayoutType::square,
                                                   bool stacked = false) {
    auto vm = std::make_unique<DivozizViewModel>();
    vm->setDifficulty(difficulty);
    vm->setLayoutType(layout);
    vm->set3DMode(stacked);
    return vm;
}

// The next system draw is the seed; every later one comes from a seeded generator.
inline void nextSeedIs(std::uint64_t seed) {
    auto rng = std::make_shared<MergeRNG>(seed ^ 0x5eedULL);
    auto first = std::make_shared<bool>(true);
    SystemRandom::replaceForTests([rng, first, seed] {
        if (*first) {
            *first = false;
            return seed;
        }
        return rng->next();
    });
}

inline BotPlayer* opponentBot(const DuelManager& duel) {
    return qobject_cast<BotPlayer*>(duel.opponent());
}

// The opponent thinks for ever: the race stands still unless the test plays.
inline void holdOpponent(DuelManager& duel) {
    opponentBot(duel)->setThinkTimeOverride(SecondsRange{10000, 10000});
}

// A quick bot for races that must end.
inline void paceQuickly(BotPlayer& bot) {
    bot.setThinkTimeOverride(SecondsRange{0.2, 0.3});
    bot.setMoveSpeedOverride(SecondsRange{0.05, 0.08});
    bot.setAvoidsDeadEnds(true);
}

// Clears the board by the hint's pairs at one instant, reshuffling for free where it gets stuck;
// true when it was won.
inline bool clearAtOnce(DivozizViewModel& vm) {
    for (int step = 0; step < 2000 && vm.gameState() != GameState::won; ++step) {
        if (const auto pair = firstPair(vm)) {
            matchPair(vm, pair->first, pair->second);
        } else {
            vm.shuffleBoard(true);
        }
    }
    return vm.gameState() == GameState::won;
}

// Places, faces and removed flags: what a ghost board shares with the board it mirrors.
struct TileLook {
    int x, y, z;
    std::optional<std::string> val;
    bool isEmpty;
    friend bool operator==(const TileLook&, const TileLook&) = default;
};
inline std::vector<TileLook> looks(const DivozizViewModel& vm) {
    std::vector<TileLook> out;
    for (const auto& tile : vm.allTiles()) {
        out.push_back({tile.x, tile.y, tile.z, tile.val, tile.isEmpty});
    }
    return out;
}
inline char* toString(const std::vector<TileLook>& tiles) {
    return qstrdup(QByteArray::number(qulonglong(tiles.size())) + " tiles");
}

// Advances until the duel is finished or the limit passes; true when it finished.
inline bool runToFinish(DuelManager& duel, VirtualClock& clock, double limitSeconds = 1800) {
    for (double t = 0; t < limitSeconds; t += 0.5) {
        if (duel.state().winner()) {
            return true;
        }
        clock.advanceSeconds(0.5);
    }
    return duel.state().winner().has_value();
}

}  // namespace duel::testing
