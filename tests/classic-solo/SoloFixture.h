#pragma once
// What the Solo model and bot tests share beyond every game test's environment: a known day,
// reproducible system draws, and games dealt from walls laid out by hand.

#include <QDateTime>
#include <QTest>
#include <memory>

#include "SoloWalls.h"
#include "classic-solo/SoloGameModel.h"
#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "platform/Defaults.h"
#include "platform/WallClock.h"
#include "support/GameTestEnvironment.h"

namespace solo::testing {

class SoloEnvironment : public GameTestEnvironment {
public:
    SoloEnvironment() {
        setDay(QDate(2026, 3, 2));
        seedSystemRandom(1);
    }
    ~SoloEnvironment() override {
        SystemRandom::replaceForTests({});
        WallClock::replaceForTests({});
    }

    // Noon of that local day.
    static void setDay(QDate day) {
        const QDateTime noon(day, QTime(12, 0));
        WallClock::replaceForTests([noon] { return noon; });
    }
    static qint64 humanWins() { return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0); }
    // The system source as a seeded generator: back styles, walls and the bot's pauses repeat.
    static void seedSystemRandom(std::uint64_t seed) {
        auto rng = std::make_shared<MergeRNG>(seed);
        SystemRandom::replaceForTests([rng] { return rng->next(); });
    }
};

// A model of that mode and difficulty, dealt from the wall.
inline std::unique_ptr<SoloGameModel> modelOn(std::vector<SoloTile> wall,
                                              SoloHandMode mode = SoloHandMode::quick,
                                              SoloDifficulty difficulty = SoloDifficulty::easy) {
    auto model = std::make_unique<SoloGameModel>();
    model->setMode(mode);
    model->setDifficulty(difficulty);
    model->newGame(std::move(wall));
    return model;
}

// The id of the first hand tile of that kind.
inline SoloHandTile::ID idOf(const SoloGameModel& model, std::string_view notation) {
    const SoloTile wanted = tile(notation);
    for (const SoloHandTile& handTile : model.game().hand()) {
        if (handTile.tile == wanted) {
            return handTile.id;
        }
    }
    throw std::logic_error("tile not in hand");
}

// Throws the tile just drawn (and so makes the next draw).
inline bool throwDrawn(SoloGameModel& model) {
    const auto& id = model.game().lastDrawnID();
    return id && model.discard(*id);
}

// A quick win of the easy hand 1-2-3, 4-5-6, 7-8-9 of characters and the pair of 1 of circles,
// made on the deal's draw.
inline std::vector<SoloTile> quickWinWall() {
    return wallFor("123m 456m 789m 1p", "1p");
}

}  // namespace solo::testing
