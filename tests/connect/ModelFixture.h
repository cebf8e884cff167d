#pragma once
// What every Connect model test needs: its own defaults, a virtual clock, sound that is recorded
// instead of heard, a known Orb balance, and ways to play a board by its own rules.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "connect/ConnectAssets.h"
#include "connect/DivozizViewModel.h"
#include "foundation/EconomyManager.h"
#include "online/GameCenterManager.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/GameTestEnvironment.h"
#include "support/TestSupport.h"

namespace connect::testing {

class ModelEnvironment : public GameTestEnvironment {
public:
    ModelEnvironment() { GameCenterManager::shared().clearSubmissions(); }
    ~ModelEnvironment() override { ConnectAssets::replacePictureLookupForTests({}); }
};

// The faces and positions of a board in order, without the ids (which differ on every board).
inline std::vector<DivozizTile> withoutIds(std::vector<DivozizTile> tiles) {
    for (auto& tile : tiles) {
        tile.id = {};
    }
    return tiles;
}

// The first matchable pair, as the hint finds it.
inline std::optional<std::pair<DivozizTile, DivozizTile>> firstPair(const DivozizViewModel& vm) {
    const auto hint = vm.board().findHint();
    if (!hint) {
        return std::nullopt;
    }
    return std::pair{vm.allTiles()[hint->first], vm.allTiles()[hint->second]};
}

// Every matchable pair of free tiles, in list order.
inline std::vector<std::pair<DivozizTile, DivozizTile>> matchablePairs(const DivozizViewModel& vm) {
    std::vector<std::pair<DivozizTile, DivozizTile>> pairs;
    const auto free = vm.board().freeIndices();
    for (std::size_t i = 0; i < free.size(); ++i) {
        for (std::size_t k = i + 1; k < free.size(); ++k) {
            const auto& a = vm.allTiles()[free[i]];
            const auto& b = vm.allTiles()[free[k]];
            if (sameFace(a, b) && vm.board().connectionPath(a, b)) {
                pairs.emplace_back(a, b);
            }
        }
    }
    return pairs;
}

// Two clicks; true when they matched.
inline bool matchPair(DivozizViewModel& vm, const DivozizTile& a, const DivozizTile& b) {
    if (const auto selected = vm.selectedTile(); selected && *selected != a.id) {
        vm.tapTile(vm.allTiles()[vm.board().indexOf(*selected).value()]);
    }
    if (!vm.selectedTile()) {
        vm.tapTile(a);
    }
    return vm.tapTile(b);
}

// Plays the board to its end by the hint's pairs, `secondsPerMatch` apart, letting the free
// reshuffles happen; false when the board got stuck on the way.
inline bool playToWin(DivozizViewModel& vm, VirtualClock& clock, double secondsPerMatch = 0.0) {
    for (int step = 0; step < 2000 && vm.remainingTileCount() > 0; ++step) {
        if (const auto pair = firstPair(vm)) {
            clock.advanceSeconds(secondsPerMatch);
            if (!matchPair(vm, pair->first, pair->second)) {
                return false;
            }
        } else if (clock.scheduler().pendingCount() > 0) {
            clock.advanceSeconds(1.0);
        } else {
            return false;
        }
    }
    return vm.gameState() == GameState::won;
}

// Plays pairs that keep the board movable until some matchable pair would leave it without a
// move; returns that pair (none when no such pair came up).
inline std::optional<std::pair<DivozizTile, DivozizTile>> playToDeadEnd(DivozizViewModel& vm) {
    while (vm.remainingTileCount() > 2) {
        const auto pairs = matchablePairs(vm);
        if (pairs.empty()) {
            return std::nullopt;
        }
        for (const auto& pair : pairs) {
            if (!vm.keepsMovesAfterRemoving(pair.first.id, pair.second.id)) {
                return pair;
            }
        }
        matchPair(vm, pairs.front().first, pairs.front().second);
    }
    return std::nullopt;
}

// A full flat board (the easy landscape square), played up to one removal before a dead end;
// the removal is left in deadEnd.
inline std::unique_ptr<DivozizViewModel> boardBeforeADeadEnd(
    std::optional<std::pair<DivozizTile, DivozizTile>>& deadEnd) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        auto vm = std::make_unique<DivozizViewModel>();
        vm->startNewGame(seed, false, false);
        deadEnd = playToDeadEnd(*vm);
        if (deadEnd) {
            return vm;
        }
    }
    return nullptr;
}

}  // namespace connect::testing
