#pragma once
// Splashes as a game makes them, for the frame benchmarks: before frame `index` at 120 frames a
// second, a match's two splashes every half second and a shuffle's spiral every four seconds.

#include "scenery/MaterialSimulationManager.h"

inline void feedSplashes(MaterialSimulationManager& manager, int index) {
    if (index % 60 == 0) {
        const double x = 200 + (index * 37) % 880;
        const double y = 150 + (index * 53) % 420;
        manager.addEvent(x, y, 1280, 720, 0.6);
        manager.addEvent(x + 90, y, 1280, 720, 0.6);
    }
    if (index % 480 == 0) {
        manager.burst();
    }
}
