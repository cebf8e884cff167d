#pragma once
// Two-finger trackpad swipes as Bump moves: a gesture moves once, as soon as its accumulated
// travel on one axis passes 38 points; the coasting after the fingers lift never moves; a new
// gesture moves only 0.28 s after the last move. Mouse wheels are left to whatever is under the
// pointer.
//
// Some desktops mark where a gesture begins and ends; others (X11) deliver bare scroll events.
// There a pause of more than 0.15 s between two events starts a new gesture.

#include <optional>

#include "bump/rules/LineMerge.h"

class MergeSwipeTracker {
public:
    enum class Phase { none, mayBegin, began, changed, ended, cancelled };

    struct Event {
        // A trackpad's pixel deltas; false for a mouse wheel's notches.
        bool precise = false;
        // Coasting after the fingers lifted.
        bool momentum = false;
        Phase phase = Phase::none;
        // The desktop scrolls "naturally": the deltas follow the fingers' content, not the
        // fingers' travel.
        bool inverted = false;
        double dx = 0;
        double dy = 0;
        // Seconds on a steady clock.
        double time = 0;
    };

    struct Verdict {
        // The event is swallowed (no other view sees it).
        bool consumed = false;
        std::optional<MergeDirection> move;
    };

    static constexpr double kThreshold = 38;
    static constexpr double kMinInterval = 0.28;
    static constexpr double kPhaselessGap = 0.15;

    Verdict handle(const Event& event);

    double accX() const { return m_accX; }
    double accY() const { return m_accY; }
    bool fired() const { return m_fired; }

private:
    void resetGesture();

    double m_accX = 0;
    double m_accY = 0;
    bool m_fired = false;
    std::optional<double> m_lastFire;
    std::optional<double> m_lastPhaseless;
};
