#pragma once
// What every Bump model test needs beyond a game test's environment: merge notes on a fake
// engine, its own stored progress, and positions put straight on the board.

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "bump/MergeAudioEngine.h"
#include "bump/MergeGameModel.h"
#include "bump/MergeProgress.h"
#include "bump/MergeSound.h"
#include "bump/rules/MergeGame.h"
#include "foundation/EconomyManager.h"
#include "foundation/Scheduler.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/GameTestEnvironment.h"
#include "support/TestSupport.h"

namespace bumptest {

// An engine that remembers what each voice was given and when, on the scheduler's clock.
class FakeMergeEngine : public MergeAudioEngine {
public:
    void setUp(int voices, float volume) override {
        events << QStringLiteral("setUp %1 %2").arg(voices).arg(double(volume));
        ++setUps;
    }
    bool isRunning() const override { return running; }
    bool start() override {
        ++starts;
        running = canStart;
        return running;
    }
    void play(int voice, std::shared_ptr<const MergeNoteBuffer> buffer) override {
        plays.push_back({voice, buffer ? buffer->note : -1, Scheduler::shared().nowMs()});
    }
    // The devices changed: the output stops until the next start.
    void changeConfiguration() {
        running = false;
        Q_EMIT configurationChanged();
    }

    struct Play {
        int voice = 0;
        int note = 0;
        std::int64_t atMs = 0;
        friend bool operator==(const Play&, const Play&) = default;
    };

    bool canStart = true;
    bool running = false;
    int starts = 0;
    int setUps = 0;
    QStringList events;
    std::vector<Play> plays;

    std::vector<int> notes() const {
        std::vector<int> out;
        for (const Play& play : plays) {
            out.push_back(play.note);
        }
        return out;
    }
};

// Puts a MergeSound over a fake engine in place of the shared one for the life of the object.
class FakeMergeSound {
public:
    FakeMergeSound() {
        auto engine = std::make_unique<FakeMergeEngine>();
        m_engine = engine.get();
        MergeSound::installShared(std::make_unique<MergeSound>(std::move(engine)));
    }
    ~FakeMergeSound() { MergeSound::installShared(nullptr); }
    FakeMergeEngine& engine() { return *m_engine; }
    MergeSound& sound() { return MergeSound::shared(); }

private:
    FakeMergeEngine* m_engine;
};

class ModelEnvironment : public GameTestEnvironment {
public:
    ModelEnvironment()
        : m_notes(std::make_unique<FakeMergeSound>()),
          m_progress(std::make_unique<MergeProgress>(EconomyManager::shared())) {}

    FakeMergeEngine& engine() { return m_notes->engine(); }
    MergeProgress& progress() { return *m_progress; }

    static qint64 humanWins() {
        return Defaults::shared().integer(QStringLiteral("LifetimeHumanWins"), 0);
    }

private:
    std::unique_ptr<FakeMergeSound> m_notes;
    std::unique_ptr<MergeProgress> m_progress;
};

// A position of n x n cells with the given counters and generator state.
inline MergeGame::Snapshot position(std::vector<std::int64_t> cells, std::int64_t moves = 0,
                                    std::int64_t score = 0, std::uint64_t rng = 1) {
    const std::int64_t best = *std::max_element(cells.begin(), cells.end());
    return MergeGame::Snapshot{std::move(cells), score, moves, best, MergeRNG(rng)};
}

// The first generator state from `from` on whose spawn after `direction` has the given level:
// positions whose outcome hangs on the new tile use it.
inline std::uint64_t rngSpawning(int n, const MergeGame::Snapshot& start, MergeDirection direction,
                                 std::int64_t level, std::uint64_t from = 1) {
    for (std::uint64_t state = from;; ++state) {
        MergeGame game(n, 0);
        MergeGame::Snapshot tried = start;
        tried.rng = MergeRNG(state);
        game.restore(tried);
        const MergeMoveResult result = game.move(direction);
        if (!result.spawned.empty() && result.spawned.front().level == level) {
            return state;
        }
    }
}

// Lets the search worker answer: the event loop runs until the condition holds.
template <class Condition>
bool waitFor(Condition condition) {
    return QTest::qWaitFor(condition, kStateWaitMs);
}

// Lets every search on the worker end, and delivers the answers still wanted.
inline void finishSearches() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace bumptest
