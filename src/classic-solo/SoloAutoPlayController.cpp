/*
 * Plays a Solo game as a chain of delayed steps, with the pending one held in m_loopTask.
 * playHand() deals if the game is over, playSteps() chooses one move and comes back to itself
 * after acting, and handEnded() either stops the run or schedules the next deal. A delayed step
 * asks gameOfTheRun() before it touches the game, since the run may have ended during the pause.
 * Properties are written through assign() and setFocus(), which signal only real changes.
 */
#include "classic-solo/SoloAutoPlayController.h"

#include "classic-solo/SoloQt.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/SystemRandom.h"

SoloAutoPlayController::PauseRange SoloAutoPlayController::thinkRange(
    AutoPlaySettings::Speed speed) {
    switch (speed) {
        case AutoPlaySettings::Speed::slow:
            return {1.8, 2.6};
        case AutoPlaySettings::Speed::medium:
            return {0.45, 0.75};
        case AutoPlaySettings::Speed::fast:
            return {0.18, 0.3};
    }
    // For a speed that is none of the enumerators; the same range as medium.
    return {0.45, 0.75};
}

SoloAutoPlayController::PauseRange SoloAutoPlayController::highlightRange(
    AutoPlaySettings::Speed speed) {
    switch (speed) {
        case AutoPlaySettings::Speed::slow:
            return {1.1, 1.5};
        case AutoPlaySettings::Speed::medium:
            return {0.3, 0.42};
        case AutoPlaySettings::Speed::fast:
            return {0.06, 0.09};
    }
    return {0.3, 0.42};
}

Scheduler::Duration SoloAutoPlayController::drawPause(PauseRange range) {
    SystemRandomSource source;
    const double seconds = randomClosed(source, range.min, range.max);
    // The cast drops the fraction: 0.4567 s becomes 456 ms.
    return Scheduler::Duration(static_cast<std::int64_t>(seconds * 1000.0));
}

SoloAutoPlayController::SoloAutoPlayController(QObject* parent)
    : QObject(parent), m_settings(AutoPlaySettings::shared()) {
    // The label is translated when it is read, so a change of language has to announce it although
    // no field here changed.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &SoloAutoPlayController::statusLabelChanged);
}

SoloAutoPlayController::~SoloAutoPlayController() {
    // Takes the auto-play mark off a game that outlives the controller. If the game went first,
    // the QPointer is null and that part is skipped.
    stop();
}

QString SoloAutoPlayController::focusTileIDText() const {
    return m_focusTileID ? solo::idText(*m_focusTileID) : QString();
}

QString SoloAutoPlayController::statusLabel() const {
    return m_isBetweenHands ? localizedString("NEXT HAND…") : localizedString("BOT PLAYING");
}

// ---------------------------------------------------------------------------------------------
// Start and stop

bool SoloAutoPlayController::start(SoloGameModel* game, bool chain) {
    // Step 1 to 3.
    stop();
    // An earlier run has already been stopped by now, so a call without a game leaves the bot
    // idle.
    if (!game) {
        return false;
    }
    m_game = game;
    // Set before the first step, because the model looks at this mark when it handles a draw, a
    // loss or a win.
    game->setAutoPlaying(true);
    // The setting is read once per run: switching it later has no effect until the next start,
    // whereas the speed is read for each pause.
    m_chaining = chain && m_settings.chainBoards();
    // The counters are reset here and not in stop(), so the totals of a finished run stay readable
    // until the next one.
    assign(m_handsPlayed, 0, &SoloAutoPlayController::handsPlayedChanged);
    assign(m_handsWon, 0, &SoloAutoPlayController::handsWonChanged);
    assign(m_isActive, true, &SoloAutoPlayController::isActiveChanged);
    // Step 4. The loop begins on the next turn of the event loop.
    wait(Scheduler::Duration(0), [this] { playHand(); });
    return true;
}

void SoloAutoPlayController::stop() {
    // Cancelled first, so that no pending step follows the clean-up. Calling stop() on an idle
    // controller signals nothing, since each field already has its resting value.
    m_loopTask.cancel();
    assign(m_isBetweenHands, false, &SoloAutoPlayController::isBetweenHandsChanged);
    assign(m_isActive, false, &SoloAutoPlayController::isActiveChanged);
    setFocus(std::nullopt);
    if (SoloGameModel* game = m_game.data()) {
        game->setAutoPlaying(false);
    }
    m_game.clear();
}

// ---------------------------------------------------------------------------------------------
// The loop

SoloGameModel* SoloAutoPlayController::gameOfTheRun() {
    if (!m_isActive) {
        return nullptr;
    }
    SoloGameModel* game = m_game.data();
    if (!game) {
        // The game went away with its screen: the run ends with it.
        stop();
    }
    return game;
}

void SoloAutoPlayController::wait(Scheduler::Duration pause, std::function<void()> next) {
    // The delays of the loop all go through this one slot, which is why a single cancel in stop()
    // is enough to end it.
    m_loopTask = Scheduler::shared().after(pause, this, std::move(next));
}

void SoloAutoPlayController::playHand() {
    // Step 2. A finished game makes way for a new one first.
    SoloGameModel* game = gameOfTheRun();
    if (!game) {
        return;
    }
    if (game->state() != SoloGameState::playing) {
        // The deal already includes the first draw, so playSteps() finds a hand to act on, or one
        // that has ended.
        game->newGame();
        wait(kDealPause, [this] { playSteps(); });
        return;
    }
    playSteps();
}

void SoloAutoPlayController::playSteps() {
    // Step 3. One step of the hand, read afresh.
    using Kind = SoloBotMove::Kind;
    SoloGameModel* game = gameOfTheRun();
    if (!game) {
        return;
    }
    // Tested on each pass, because the draw that follows a discard or a kong may have ended the
    // hand.
    if (game->state() != SoloGameState::playing) {
        handEnded();
        return;
    }
    const SoloBotMove move = nextBotMove(game->game());
    switch (move.kind) {
        case Kind::declareWin:
            // A complete hand, such as one the player left waiting when the bot took over.
            if (game->declareWin()) {
                // Goes round again without a pause, so that the next pass sees the state the win
                // left behind.
                playSteps();
                return;
            }
            // A refused declaration falls through to the poll pause below instead of retrying at
            // once, which would recurse without end.
            break;
        case Kind::kong:
            // The tile is captured by value, as the move is gone when the pause ends. Whether the
            // kong was accepted is not checked: the next pass reads the game afresh.
            wait(drawPause(thinkRange(m_settings.speed())), [this, tile = move.tile] {
                if (SoloGameModel* g = gameOfTheRun()) {
                    g->declareKong(tile);
                    playSteps();
                }
            });
            return;
        case Kind::discard:
            // Two waits in a row: the thinking time, then the highlight. The run is checked after
            // each, and a stop during the second also clears the highlight.
            wait(drawPause(thinkRange(m_settings.speed())), [this, id = move.id] {
                if (!gameOfTheRun()) {
                    return;
                }
                setFocus(id);
                wait(drawPause(highlightRange(m_settings.speed())), [this, id] {
                    SoloGameModel* g = gameOfTheRun();
                    if (!g) {
                        return;
                    }
                    // The recommendation of this moment, or the tile shown when there is none.
                    g->discard(g->game().recommendedDiscardID().value_or(id));
                    // If an observer of the discard stopped the run, the focus is already empty
                    // and playSteps() returns at once.
                    setFocus(std::nullopt);
                    playSteps();
                });
            });
            return;
        case Kind::wait:
            break;
    }
    // Looks again after 120 ms, when there was nothing to do or a win was refused.
    wait(kPollPause, [this] { playSteps(); });
}

void SoloAutoPlayController::handEnded() {
    // Step 5 to 8.
    SoloGameModel* game = m_game.data();
    assign(m_handsPlayed, m_handsPlayed + 1, &SoloAutoPlayController::handsPlayedChanged);
    if (game && game->state() == SoloGameState::won) {
        assign(m_handsWon, m_handsWon + 1, &SoloAutoPlayController::handsWonChanged);
    }
    if (!m_chaining) {
        stop();
        return;
    }
    if (!m_isActive) {
        return;  // an observer of the counters stopped the run
    }
    assign(m_isBetweenHands, true, &SoloAutoPlayController::isBetweenHandsChanged);
    wait(kBetweenHands, [this] {
        // Cleared before the deal, so the label reads as playing again by the time the new hand is
        // published.
        assign(m_isBetweenHands, false, &SoloAutoPlayController::isBetweenHandsChanged);
        if (SoloGameModel* g = gameOfTheRun()) {
            g->newGame();
            playSteps();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// State

template <class T>
void SoloAutoPlayController::assign(T& field, T value, void (SoloAutoPlayController::*changed)()) {
    if (field == value) {
        return;
    }
    // Written before the signal, so that a handler reading the property gets the new value.
    field = value;
    Q_EMIT(this->*changed)();
    // The status label depends on this field, so it needs its own signal along with it.
    if (changed == &SoloAutoPlayController::isBetweenHandsChanged) {
        Q_EMIT statusLabelChanged();
    }
}

void SoloAutoPlayController::setFocus(std::optional<SoloHandTile::ID> id) {
    if (m_focusTileID == id) {
        return;
    }
    m_focusTileID = id;
    Q_EMIT focusTileIDChanged();
}
