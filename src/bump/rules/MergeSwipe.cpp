#include "bump/rules/MergeSwipe.h"

#include <cmath>

void MergeSwipeTracker::resetGesture() {
    m_accX = 0;
    m_accY = 0;
    m_fired = false;
}

MergeSwipeTracker::Verdict MergeSwipeTracker::handle(const Event& event) {
    // Step 1: a mouse wheel passes on.
    if (!event.precise) {
        return {};
    }
    // Step 2: coasting is swallowed and ignored.
    if (event.momentum) {
        return {true, std::nullopt};
    }
    Phase phase = event.phase;
    if (phase == Phase::none) {
        const bool fresh = !m_lastPhaseless || event.time - *m_lastPhaseless > kPhaselessGap;
        m_lastPhaseless = event.time;
        phase = fresh ? Phase::began : Phase::changed;
    }
    Verdict verdict{true, std::nullopt};
    // Step 3: a gesture starts afresh; one that has moved already accumulates no more.
    bool accumulate = true;
    if (phase == Phase::began || phase == Phase::mayBegin) {
        resetGesture();
    } else if (m_fired) {
        accumulate = false;
    }
    // Step 4: too soon after the last move, the deltas are dropped.
    if (accumulate && m_lastFire && event.time - *m_lastFire <= kMinInterval) {
        accumulate = false;
    }
    // Step 5: accumulate the fingers' travel.
    if (accumulate) {
        const double s = event.inverted ? 1.0 : -1.0;
        m_accX += s * event.dx;
        m_accY += s * event.dy;
        if (std::abs(m_accX) > kThreshold || std::abs(m_accY) > kThreshold) {
            m_fired = true;
            m_lastFire = event.time;
            if (std::abs(m_accX) > std::abs(m_accY)) {
                verdict.move = m_accX >= 0 ? MergeDirection::right : MergeDirection::left;
            } else {
                verdict.move = m_accY < 0 ? MergeDirection::up : MergeDirection::down;
            }
        }
    }
    // Step 6: the gesture's end clears it.
    if (phase == Phase::ended || phase == Phase::cancelled) {
        resetGesture();
    }
    return verdict;
}
