/*
 * Runs watched bot duels as a chain of scheduled steps: startMatch sets up a duel and hands over
 * to poll, which re-arms itself until there is a winner or a stalled race, then leads back to
 * startMatch. The pending step sits in m_loopTask, so cancelling that one slot halts the series
 * whatever it is waiting for. Each step first calls resolve, and the chain ends by not scheduling
 * a successor. The setters signal only real changes, so the steps can call them freely.
 */
#include "duel/DuelSpectateController.h"

#include "duel/AutoPlayController.h"
#include "duel/rules/DuelRules.h"
#include "duel/rules/WatchBotRules.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/SystemRandom.h"

DuelSpectateController::DuelSpectateController(QObject* parent)
    : QObject(parent), m_settings(AutoPlaySettings::shared()) {
    // Later changes only: the bots of a new match are paced when they are made.
    connect(&m_settings, &AutoPlaySettings::speedChanged, this,
            [this] { applySpeedToBots(m_settings.speed()); });
    // The status text is translated on each read, so a signal is enough; the winner caption is
    // stored already translated and has to be rebuilt, but only while one is showing.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT statusTextChanged();
        if (m_duel && m_duel->state().winner() && !m_winnerText.isEmpty()) {
            setWinnerText(winnerCaption(*m_duel->state().winner()));
        }
    });
}

DuelSpectateController::~DuelSpectateController() {
    m_loopTask.cancel();
}

QString DuelSpectateController::statusText() const {
    return m_isBetweenMatches ? localizedString("NEXT DUEL…") : localizedString("BOT DUEL");
}

QString DuelSpectateController::winnerCaption(duel::DuelWinner winner) {
    return localizedString(duel::winnerCaptionLiteral(winner));
}

void DuelSpectateController::configureBot(BotPlayer& bot, AutoPlaySettings::Speed speed) {
    const duel::BotPacing pacing = duel::watchPacing(AutoPlayController::watchSpeed(speed));
    bot.setThinkTimeOverride(pacing.think);
    bot.setMoveSpeedOverride(pacing.move);
    bot.setPairDwellOverride(pacing.pairHold);
    bot.setAvoidsDeadEnds(true);
    bot.setHoldsPairBeforeMatch(true);
}

// Relies on the same configureBot that a new match uses, so a bot re-paced in mid-race ends up
// with the settings it would have had from the start.
void DuelSpectateController::applySpeedToBots(AutoPlaySettings::Speed speed) {
    DuelManager* duel = m_duel.data();
    if (!m_isActive || duel == nullptr || !duel->isSpectating()) {
        return;
    }
    if (BotPlayer* botA = duel->spectatorBot()) {
        configureBot(*botA, speed);
    }
    if (auto* botB = qobject_cast<BotPlayer*>(duel->opponent())) {
        configureBot(*botB, speed);
    }
}

// ---------------------------------------------------------------------------------------------
// Start and stop

bool DuelSpectateController::start(DuelManager* duel, DivozizViewModel* sourceVM) {
    // Must come before the new pointers are stored, because stop clears both and makes a running
    // series leave its old duel.
    stop();
    m_duel = duel;
    m_sourceVM = sourceVM;
    setActive(true);
    setMatchesPlayed(0);
    setWinnerText({});
    m_loopTask = Scheduler::shared().after(Scheduler::Duration(0), this, [this] { startMatch(); });
    return true;
}

void DuelSpectateController::stop() {
    m_loopTask.cancel();
    // Remembered before the flag is cleared; otherwise leaveDuel below would never be reached.
    const bool wasActive = m_isActive;
    setActive(false);
    setBetweenMatches(false);
    setWinnerText({});
    if (wasActive && m_duel) {
        m_duel->leaveDuel();
    }
    m_duel.clear();
    m_sourceVM.clear();
}

// ---------------------------------------------------------------------------------------------
// The match loop

bool DuelSpectateController::resolve(DuelManager*& duel, DivozizViewModel*& sourceVM) const {
    duel = m_duel.data();
    sourceVM = m_sourceVM.data();
    return m_isActive && duel != nullptr && sourceVM != nullptr;
}

// Summing both boards lets a move by either bot count as progress, so one stuck bot alone does not
// make a race stalled.
double DuelSpectateController::progressOf(const DuelManager& duel) {
    return duel.playerVM()->progress() + duel.botVM()->progress();
}

void DuelSpectateController::startMatch() {
    // Step 1 to 5. Without its manager or its board the loop ends, and the published values stay.
    DuelManager* duel = nullptr;
    DivozizViewModel* sourceVM = nullptr;
    if (!resolve(duel, sourceVM)) {
        return;
    }
    // Both levels come from one source in two separate draws, so the two sides may be given the
    // same level.
    auto draws = connect::DrawSource([] { return SystemRandomSource{}.next(); });
    const int levelA = duel::drawSpectateLevel(draws);
    const int levelB = duel::drawSpectateLevel(draws);
    QPointer<DuelSpectateController> self(this);
    duel->startSpectatorDuel(sourceVM, levelA, levelB, m_settings.rotateVariety(),
                             [self](BotPlayer& bot) {
                                 // The guarded pointer makes this callback do nothing if it runs
                                 // after the controller is gone; the speed is read when the
                                 // callback runs.
                                 if (self) {
                                     configureBot(bot, self->m_settings.speed());
                                 }
                             });
    setWinnerText({});
    // The baseline is taken after the duel has been set up, so the stall clock starts with this
    // match and not with the one before.
    m_lastProgress = progressOf(*duel);
    m_lastChangeMs = Scheduler::shared().nowMs();
    pollLater();
}

void DuelSpectateController::pollLater() {
    m_loopTask = Scheduler::shared().after(Scheduler::Duration(duel::kSpectatePollMs), this,
                                           [this] { poll(); });
}

void DuelSpectateController::poll() {
    DuelManager* duel = nullptr;
    DivozizViewModel* sourceVM = nullptr;
    if (!resolve(duel, sourceVM)) {
        return;
    }
    // Step 6.1 and 7. A decided match: its caption, its count, and the pause.
    if (const auto winner = duel->state().winner()) {
        setWinnerText(winnerCaption(*winner));
        // No poll is scheduled on this path, so a decided match is counted once even though its
        // winner remains set during the pause.
        setMatchesPlayed(m_matchesPlayed + 1);
        setBetweenMatches(true);
        m_loopTask =
            Scheduler::shared().after(Scheduler::Duration(duel::kSpectatePauseMs), this, [this] {
                setBetweenMatches(false);
                startMatch();
            });
        return;
    }
    // Step 6.2 and 6.3, and 8. Only a race that stands still is abandoned, never a countdown.
    const std::int64_t now = Scheduler::shared().nowMs();
    const double progress = progressOf(*duel);
    // Any difference restarts the clock, a drop included. If the sum last changed at 10000 ms and
    // the limit is 45000 ms, a racing duel is replaced at the first poll after 55000 ms.
    if (progress != m_lastProgress) {
        m_lastProgress = progress;
        m_lastChangeMs = now;
    } else if (duel->state().is(duel::DuelState::Phase::racing) &&
               now - m_lastChangeMs > duel::kSpectateStallMs) {
        // An abandoned race skips the caption, the count and the pause.
        startMatch();
        return;
    }
    pollLater();
}

// ---------------------------------------------------------------------------------------------
// Publishing

void DuelSpectateController::setActive(bool on) {
    if (on == m_isActive) {
        return;
    }
    m_isActive = on;
    Q_EMIT isActiveChanged();
}

void DuelSpectateController::setBetweenMatches(bool on) {
    if (on == m_isBetweenMatches) {
        return;
    }
    m_isBetweenMatches = on;
    Q_EMIT isBetweenMatchesChanged();
    // The status text depends on this flag, so its signal follows once the new value is stored.
    Q_EMIT statusTextChanged();
}

void DuelSpectateController::setMatchesPlayed(int count) {
    if (count == m_matchesPlayed) {
        return;
    }
    m_matchesPlayed = count;
    Q_EMIT matchesPlayedChanged();
}

void DuelSpectateController::setWinnerText(const QString& text) {
    if (text == m_winnerText) {
        return;
    }
    m_winnerText = text;
    Q_EMIT winnerTextChanged();
}
