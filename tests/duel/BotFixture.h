#pragma once
// What the bot and Watch Bot Play tests share: the Connect model environment, system draws made
// reproducible, and a timeline of what a board and its bot did, on the virtual clock.

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "connect/ConnectQt.h"
#include "connect/ModelFixture.h"
#include "duel/BotPlayer.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"

namespace duel::testing {

using namespace connect;
using namespace connect::testing;

// The system source as a seeded generator: the bot's choices, unseeded deals and the board
// variety repeat from run to run.
inline void seedSystemRandom(std::uint64_t seed) {
    auto rng = std::make_shared<MergeRNG>(seed);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
}

// Every draw the smallest possible: waits take the low end of their range, choices the first
// candidate, and every coin comes up below its chance (a beginner always makes a false click).
inline void lowestSystemDraws() {
    SystemRandom::replaceForTests([] { return std::uint64_t{1}; });
}

// When the board's focus, selection and matches changed, in virtual milliseconds.
struct Timeline {
    struct Entry {
        std::int64_t ms;
        QString what;
    };
    std::vector<Entry> entries;

    Timeline(DivozizViewModel& vm, VirtualClock& clock) {
        auto now = [&clock] { return clock.scheduler().nowMs(); };
        QObject::connect(&vm, &DivozizViewModel::botFocusTileIDsChanged, &vm, [this, &vm, now] {
            entries.push_back({now(), QStringLiteral("focus ") + vm.botFocusTileIDs().join(',')});
        });
        QObject::connect(&vm, &DivozizViewModel::selectedTileChanged, &vm, [this, &vm, now] {
            entries.push_back({now(), QStringLiteral("select ") + vm.selectedTileID()});
        });
        QObject::connect(&vm, &DivozizViewModel::gameEvents, &vm,
                         [this, now](const DivozizGameEvent& event) {
                             entries.push_back({now(), event.kindName()});
                         });
    }
    // The times of entries that start with the text.
    std::vector<std::int64_t> times(const QString& prefix) const {
        std::vector<std::int64_t> out;
        for (const auto& entry : entries) {
            if (entry.what.startsWith(prefix)) {
                out.push_back(entry.ms);
            }
        }
        return out;
    }
};

// Lengths of the intervals in which a bot was thinking.
struct ThinkLog {
    std::vector<std::int64_t> lengths;
    std::int64_t since = -1;
    ThinkLog(BotPlayer& bot, VirtualClock& clock) {
        QObject::connect(&bot, &BotPlayer::isThinkingChanged, &bot, [this, &bot, &clock] {
            const std::int64_t now = clock.scheduler().nowMs();
            if (bot.isThinking()) {
                since = now;
            } else if (since >= 0) {
                lengths.push_back(now - since);
                since = -1;
            }
        });
    }
};

inline QString idText(const DivozizTile& tile) {
    return tileIdText(tile.id);
}

// A flat board left without a move and without the free reshuffle it had scheduled: the dead-end
// pair is matched, and the trip to the menu and back cancels the board's own reshuffle.
inline std::unique_ptr<DivozizViewModel> boardWithoutMoves() {
    std::optional<std::pair<DivozizTile, DivozizTile>> deadEnd;
    auto vm = boardBeforeADeadEnd(deadEnd);
    if (!vm) {
        return nullptr;
    }
    vm->enterPlaying();
    matchPair(*vm, deadEnd->first, deadEnd->second);
    vm->returnToMenu();
    vm->enterPlaying();
    return vm;
}

// A stacked board just made stuck by a removal (two or more tiles left, fewer than two free). Its
// own rescue is due 0.6 s later, unless `cancelRescue` cancels it by a trip to the menu.
inline std::unique_ptr<DivozizViewModel> stuckStackedBoard(VirtualClock& clock, bool cancelRescue) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        auto vm = std::make_unique<DivozizViewModel>();
        vm->set3DMode(true);
        vm->setDifficulty(Difficulty::hard);
        vm->setLayoutType(LayoutType::turtle);
        vm->startNewGame(seed, false, false);
        vm->enterPlaying();
        for (int step = 0; step < 500 && !vm->isStuck() && vm->remainingTileCount() > 2; ++step) {
            if (const auto pair = firstPair(*vm)) {
                matchPair(*vm, pair->first, pair->second);
            } else {
                clock.advanceSeconds(1);  // the board's own reshuffle
            }
        }
        if (vm->isStuck()) {
            if (cancelRescue) {
                vm->returnToMenu();
                vm->enterPlaying();
            }
            return vm;
        }
    }
    return nullptr;
}

}  // namespace duel::testing
