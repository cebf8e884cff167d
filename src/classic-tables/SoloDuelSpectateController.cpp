/*
 * Runs watched hands on a table one after another and keeps the tally. start() clears any earlier
 * run and opens the first hand, then poll() looks at the table's state until it shows a winner.
 * After counting that hand it either ends the run or, after a pause, lets nextHand() open another
 * and resume polling. Polling and the pause share one task slot, so cancelling it halts the loop
 * at either stage.
 */
#include "classic-tables/SoloDuelSpectateController.h"

#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/TableSupport.h"
#include "foundation/Published.h"

SoloDuelSpectateController::SoloDuelSpectateController(QObject* parent)
    : QObject(parent), m_settings(AutoPlaySettings::shared()) {}

SoloDuelSpectateController::~SoloDuelSpectateController() {
    m_loopTask.cancel();
}

bool SoloDuelSpectateController::start(SoloDuelManager* duel, SoloGameModel* game) {
    // Step 1 to 3.
    stop();
    m_duel = duel;
    m_game = game;
    setActive(true);
    setMatchesPlayed(0);
    setWinsA(0);
    setWinsB(0);
    // Step 4 and 5.
    if (duel != nullptr) {
        duel->startSpectateMatch(game);
    }
    pollLater();
    return true;
}

void SoloDuelSpectateController::stop() {
    m_loopTask.cancel();
    setActive(false);
    // Resets the table only while it is still watching, so a game started on it since by the
    // player is left alone.
    if (m_duel && m_duel->spectating()) {
        m_duel->reset(false);
    }
    m_duel.clear();
    m_game.clear();
}

void SoloDuelSpectateController::pollLater() {
    m_loopTask =
        Scheduler::shared().after(tables::toDuration(kPollSeconds), this, [this] { poll(); });
}

void SoloDuelSpectateController::poll() {
    // Step 1. A table manager that is gone is looked for again on the next look.
    if (!m_isActive) {
        return;
    }
    const auto winner = m_duel ? m_duel->state().winner() : std::nullopt;
    if (!winner) {
        pollLater();
        return;
    }
    // Step 2. While watching, the local side is seat 0.
    setMatchesPlayed(m_matchesPlayed + 1);
    // A hand that neither side won raises only the played count: five hands with two wins each
    // leave 5, 2 and 2.
    if (*winner == duel::DuelWinner::localPlayer) {
        setWinsA(m_winsA + 1);
    } else if (*winner == duel::DuelWinner::opponent) {
        setWinsB(m_winsB + 1);
    }
    // Step 3 and 4.
    if (!m_settings.chainBoards()) {
        // The pointers are kept, so a later stop() can still reset the table.
        setActive(false);
        return;
    }
    // No poll runs during the pause; the finished state would otherwise be counted again.
    m_loopTask =
        Scheduler::shared().after(tables::toDuration(kPauseSeconds), this, [this] { nextHand(); });
}

void SoloDuelSpectateController::nextHand() {
    if (!m_isActive) {
        return;
    }
    if (m_duel) {
        m_duel->startSpectateMatch(m_game);
    }
    pollLater();
}

void SoloDuelSpectateController::setActive(bool on) {
    publishChange(*this, m_isActive, on, &SoloDuelSpectateController::isActiveChanged);
}

void SoloDuelSpectateController::setMatchesPlayed(int count) {
    publishChange(*this, m_matchesPlayed, count, &SoloDuelSpectateController::matchesPlayedChanged);
}

void SoloDuelSpectateController::setWinsA(int count) {
    publishChange(*this, m_winsA, count, &SoloDuelSpectateController::winsAChanged);
}

void SoloDuelSpectateController::setWinsB(int count) {
    publishChange(*this, m_winsB, count, &SoloDuelSpectateController::winsBChanged);
}
