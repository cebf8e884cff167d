#include "bump/MergeAutoPlayController.h"

#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/Published.h"

MergeAutoPlayController::MergeAutoPlayController(QObject* parent)
    : QObject(parent),
      m_settings(AutoPlaySettings::shared()),
      m_lastRoomChangeMs(Scheduler::shared().nowMs()),
      m_runSearch(makeBestMoveTask) {
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &MergeAutoPlayController::statusTextChanged);
}

MergeAutoPlayController::~MergeAutoPlayController() {
    stop();
}

Scheduler::Duration MergeAutoPlayController::pauseAfterMove(AutoPlaySettings::Speed speed) {
    switch (speed) {
        case AutoPlaySettings::Speed::slow:
            return Scheduler::Duration(900);
        case AutoPlaySettings::Speed::medium:
            return Scheduler::Duration(320);
        case AutoPlaySettings::Speed::fast:
            return Scheduler::Duration(140);
    }
    return Scheduler::Duration(320);
}

QString MergeAutoPlayController::statusText() const {
    return m_isBetweenGames ? localizedString("NEXT GAME…") : localizedString("BOT PLAYING");
}

// ---------------------------------------------------------------------------------------------
// Start and stop

void MergeAutoPlayController::start(MergeGameModel* model, bool chaining) {
    // Step 1 to 4.
    stop();
    if (!model) {
        return;
    }
    m_model = model;
    m_chaining = chaining;
    model->setBotDriven(true);
    setActive(true);
    setGamesPlayed(0);
    m_lastRoomChangeMs = Scheduler::shared().nowMs();
    // Step 5. The loop starts at the next turn of the event loop, with no delay of its own.
    m_loopTask = Scheduler::shared().after(Scheduler::Duration(0), this, [this] { pass(); });
}

void MergeAutoPlayController::stop() {
    m_loopTask.cancel();
    m_search.cancel();
    setActive(false);
    setBetweenGames(false);
    if (MergeGameModel* model = m_model.data()) {
        model->setBotDriven(false);
    }
    m_model.clear();
}

// ---------------------------------------------------------------------------------------------
// The loop

void MergeAutoPlayController::pass() {
    // Step 1. A model that went away ends the loop quietly.
    MergeGameModel* model = m_model.data();
    if (!m_isActive || !model) {
        return;
    }
    // Step 2. The Classic win banner stays a moment; then the game goes on.
    if (model->showWinBanner()) {
        m_loopTask = Scheduler::shared().after(kWinBannerHold, this, [this] {
            if (MergeGameModel* held = m_model.data()) {
                held->setShowWinBanner(false);
            }
            pass();
        });
        return;
    }
    // Step 3. In Classic a stuck board ends the game even before its outcome says so.
    const bool over = model->outcome() != MergeOutcome::playing ||
                      (model->mode().isClassic() && !model->game().canMove());
    if (over) {
        gameOver();
        return;
    }
    // Step 4.1. The room changes with the next move after 240 s.
    const std::int64_t now = Scheduler::shared().nowMs();
    if (now - m_lastRoomChangeMs >= kRoomChangeInterval.count()) {
        m_lastRoomChangeMs = now;
        model->callOnNewGame();
    }
    // Step 4.2.
    m_search = m_runSearch(this, model->game(),
                           [this](std::optional<MergeDirection> found) { moveFound(found); });
}

void MergeAutoPlayController::moveFound(std::optional<MergeDirection> direction) {
    // Step 4.3 to 4.5. A search that found nothing makes no move; the pause comes all the same.
    if (!m_isActive) {
        return;
    }
    if (MergeGameModel* model = m_model.data(); model && direction) {
        model->move(*direction);
    }
    m_loopTask =
        Scheduler::shared().after(pauseAfterMove(m_settings.speed()), this, [this] { pass(); });
}

void MergeAutoPlayController::gameOver() {
    // Step 3.1 to 3.3.
    setGamesPlayed(m_gamesPlayed + 1);
    if (!m_chaining) {
        stop();
        return;
    }
    setBetweenGames(true);
    m_loopTask = Scheduler::shared().after(kPauseBetweenGames, this, [this] { startNextGame(); });
}

void MergeAutoPlayController::startNextGame() {
    // Step 3.4.
    if (!m_isActive) {
        return;
    }
    setBetweenGames(false);
    m_nextSize = m_nextSize == kFirstSize ? kSecondSize : kFirstSize;
    m_lastRoomChangeMs = Scheduler::shared().nowMs();
    if (MergeGameModel* model = m_model.data()) {
        model->newGame(MergeMode::classic(m_nextSize));
    }
    pass();
}

// ---------------------------------------------------------------------------------------------
// Published state

void MergeAutoPlayController::setActive(bool active) {
    publishChange(*this, m_isActive, active, &MergeAutoPlayController::isActiveChanged);
}

void MergeAutoPlayController::setBetweenGames(bool between) {
    if (publishChange(*this, m_isBetweenGames, between,
                      &MergeAutoPlayController::isBetweenGamesChanged)) {
        Q_EMIT statusTextChanged();
    }
}

void MergeAutoPlayController::setGamesPlayed(int games) {
    publishChange(*this, m_gamesPlayed, games, &MergeAutoPlayController::gamesPlayedChanged);
}
